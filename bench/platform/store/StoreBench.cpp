// The floor under a save: the played map's slot inserted into an empty table with bare SQLite.
#include "bench/support/Cases.h"
#include "bench/support/PlayedMap.h"
#include "bench/support/StoreFile.h"
#include "tools/drive/TemporaryFolder.h"

namespace hearthmere {

void SaveFloor(benchmark::State& state) {
  PlayedMap();
  const std::vector<StoreRow> rows = StoreFile(DataFolder() / kStoreFile).Rows(kSlotKeys);
  const TemporaryFolder folder;
  StoreFile target(folder.Path() / kStoreFile);
  for (auto _ : state) {
    state.PauseTiming();
    target.Clear();
    state.ResumeTiming();
    target.Insert(rows);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}

}  // namespace hearthmere
