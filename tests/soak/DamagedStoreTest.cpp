// Whatever has happened to the store, the game starts, plays and keeps the progress that is left.
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "scripts/Board/Board_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "tests/soak/Rounds.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Player.h"
#include "tools/drive/Watchdog.h"

namespace hearthmere {
namespace {

namespace fs = std::filesystem;
using Hub = Global_script;
using Progress = std::map<std::string, int>;

constexpr char kFile[] = "hearthmere.db";
/// A sound store takes far longer to make than to damage, so many rounds share one.
constexpr unsigned kRoundsPerStore = 200;
constexpr int kOddNumbers[] = {INT_MIN, -1000, -1, 0, 1, 2, 3, 4, 7, 30, 99, 1000, 99'999'999, INT_MAX};
constexpr const char* kOddTexts[] = {"", "Volcano", "_", "<size=", "{}", "\xff\xfe", "-1", "Castle", "Field"};

/// Deletes and changes keys. Each family of keys that differ only in their digits is as likely as any other.
class Vandal {
 public:
  Vandal(const fs::path& folder, std::mt19937& random) : store_(folder), random_(random) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / kFile).c_str(), &database);
    sqlite3_exec(database, "SELECT key FROM entries ORDER BY key", AddKey, &families_, nullptr);
    sqlite3_close(database);
  }
  ~Vandal() { store_.Save(); }

  /// Returns the key that it has damaged.
  std::string Strike() {
    const List<std::string>& family = std::next(families_.begin(), random_() % families_.size())->second;
    const std::string key = AnyOf(family);
    const bool isText = store_.GetString(key, "?") == store_.GetString(key, "!");
    if (random_() % 4 == 0) {
      store_.DeleteKey(key);
    } else if (isText == (random_() % 8 > 0)) {
      store_.SetString(key, OtherText(store_.GetString(key), family));
    } else {
      store_.SetInt(key, random_() % 4 == 0 ? store_.GetInt(key) ^ 1 : AnyOf(kOddNumbers));
    }
    fmt::print("{} = {}\n", key, store_.GetString(key, std::to_string(store_.GetInt(key))));
    return key;
  }

 private:
  using Families = std::map<std::string, List<std::string>>;

  static int AddKey(void* families, int, char** row, char**) {
    std::string family = row[0];
    std::erase_if(family, [](unsigned char letter) { return std::isdigit(letter); });
    // There are dozens of keys for each good, which would otherwise crowd out all the rest.
    if (family.find('_') != std::string::npos) family = std::to_string(family.size() % 8);
    (*static_cast<Families*>(families))[family].push_back(row[0]);
    return 0;
  }

  std::string OtherText(std::string text, const List<std::string>& family) {
    const size_t place = random_() % (text.size() + 1);
    const std::string others[] = {AnyOf(kOddTexts), text.substr(0, place), store_.GetString(AnyOf(family)),
                                  store_.GetString(AnyOf(family)),
                                  text.replace(place, 1, 1, static_cast<char>(' ' + random_() % 95))};
    return AnyOf(others);
  }

  template <class Choices>
  std::ranges::range_value_t<Choices> AnyOf(const Choices& choices) {
    return std::data(choices)[random_() % std::size(choices)];
  }

  Store store_;
  std::mt19937& random_;
  Families families_;
};

class DamagedStoreTest : public GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  struct SoundStore {
    TemporaryFolder folder;
    Progress progress;
  };

  /// Copies a store with scores, achievements and a game in each slot into the test's folder.
  Progress TakeSoundStore() {
    static std::map<unsigned, SoundStore> stores;
    const unsigned seed = 1 + GetParam() / kRoundsPerStore;
    SoundStore& sound = stores[seed];
    if (sound.progress.empty()) {
      sound.progress = PlayBothModes(seed);
      fs::rename(Folder() / kFile, sound.folder.Path() / kFile);
    }
    fs::copy(sound.folder.Path() / kFile, Folder());
    return sound.progress;
  }

  Progress PlayBothModes(unsigned seed) {
    Launch({.seed = seed, .onDisk = true});
    Progress progress;
    for (const auto& level : Hub::GameScript->LevelList) {
      if (!level->IsBlank())
        progress[level->LevelInfo->LevelName + "HighScore"] = level->LevelInfo->StarTarget[1];
    }
    for (int i = 0; i < 30; i += 2) progress[fmt::format("Achievement{}", i)] = 1;
    Hub::ScrollsManager->DoNotShowAgainList = {"Treasury", "Glossary"};

    // Any number of rounds cycles through the later levels and the maps.
    EnterLevel(13 + static_cast<int>(seed % 12));
    PlayInPlenty(15);
    EnterSandbox(4 + static_cast<int>(seed % (Hub::MapCreator->AllLevels.Count() - 4)));
    Hub::RegencyMenu->PairingListBuilding = {building::kWoodcutter};
    Hub::RegencyMenu->PairingListGood = {good::kPotato};
    PlayInPlenty(45);
    Quit();

    Store store(Folder());
    for (const auto& [key, value] : progress) store.SetInt(key, value);
    store.Save();
    return progress;
  }

  void PlayInPlenty(int turns) {
    Hub::InventoryAndStatistics->IncreaseStorage("All", 1000);
    for (int& count : Hub::InventoryAndStatistics->InventoryCount) count += 500;
    PlayAimlessly(*game, turns);
    Hub::BoardScript->SaveMainMenuMapString();
    Leave();
  }

  void Leave() {
    Hub::GameScript->OnPause(true);
    Hub::MenuScript->GoToMainMenu();
    WaitForMenu(*game, "Main Menu");
  }

  /// Both of these take out of `progress` what the damage has made unreadable.
  void CutShort(Progress& progress) {
    fs::resize_file(Folder() / kFile, random_() % fs::file_size(Folder() / kFile));
    const TemporaryFolder copy;
    fs::copy(Folder() / kFile, copy.Path());
    const Store rest(copy.Path());
    std::erase_if(progress, [&](const auto& entry) { return !rest.HasKey(entry.first); });
  }

  /// A column more, as another program might have made it: every entry can still be read.
  void ReshapeTable() {
    sqlite3* database = nullptr;
    sqlite3_open((Folder() / kFile).c_str(), &database);
    sqlite3_exec(database, "ALTER TABLE entries ADD COLUMN extra", nullptr, nullptr, nullptr);
    sqlite3_close(database);
  }

  /// A file in the store's place that cannot be opened: nothing is readable, and nothing may change it.
  std::string MakeUnopenable(Progress& progress) {
    const std::string bytes = ReadBytes(Folder() / kFile);
    fs::rename(Folder() / kFile, Folder() / "kept");
    fs::create_directory(Folder() / kFile);
    fs::rename(Folder() / "kept", Folder() / kFile / kFile);
    progress.clear();
    return bytes;
  }

  static std::string ReadBytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
  }

  void DamageKeys(Progress& progress) {
    Vandal vandal(Folder(), random_);
    for (int keys = 1 << random_() % 7; keys > 0; --keys) progress.erase(vandal.Strike());
  }

  /// A slot that the game agrees to load must be playable.
  void TrySlot(const std::string& slot, const char* modeButton, const char* loadButton) {
    if (Storage().GetInt(slot + "gameExists") == 0) return;
    TapAll(*game, {modeButton, loadButton});
    if (Hub::MenuScript->OpenMenuString == "Main Menu") return;
    fmt::print("loaded a slot\n");
    PlayAimlessly(*game, 2);
    for (const char* menu : {"CastleButtonInv", "TreasuryButton", "CrownButton"}) {
      if (game->CanTap(menu)) game->Tap(menu);
      PlayAimlessly(*game, 0);
    }
    CheckSoundness(*game);
    Leave();
  }

  std::mt19937 random_{GetParam()};
};

TEST_P(DamagedStoreTest, TheGamePlaysAndKeepsWhatIsReadable) {
  Progress progress = TakeSoundStore();
  std::string unopenable;
  if (const unsigned kind = GetParam() % 10; kind == 0 || kind == 5) {
    CutShort(progress);
  } else if (kind == 3) {
    ReshapeTable();
  } else if (kind == 7) {
    unopenable = MakeUnopenable(progress);
  } else {
    DamageKeys(progress);
  }

  Launch({.seed = GetParam(), .landscape = GetParam() % 3 == 0, .onDisk = true});
  TrySlot("Quicksave", "Campaign_Button", "LoadQuicksaveButton");
  TrySlot("Sandbox", "CreateMap_Button", "LoadSandboxButton");
  for (const auto& [key, value] : progress) EXPECT_GE(Storage().GetInt(key), value) << key;

  Monkey monkey(game, {.data = Folder(), .seed = GetParam()});
  monkey.checksSlots = false;
  monkey.Run(30);
  if (!unopenable.empty()) {
    EXPECT_TRUE(ReadBytes(Folder() / kFile / kFile) == unopenable);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedStoreTest, Rounds(8));

}  // namespace
}  // namespace hearthmere
