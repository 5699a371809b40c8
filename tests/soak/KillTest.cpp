// A game that is killed while it plays or saves leaves its last save or the one before, whole.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "tests/soak/Rounds.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"
#include "tools/drive/Shortcuts.h"
#include "tools/drive/State.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kMostTurns = 12;
constexpr char kSaving = '(', kSaved = ')';

class KillTest : public GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  bool Campaign() const { return GetParam() % 4 < 2; }
  std::filesystem::path StateFile(int save) const { return Folder() / fmt::format("state-{}.json", save); }

  /// Saves after every turn, and tells the pipe when each save begins and ends.
  void PlayAndSave(int pipe) {
    Launch({.seed = GetParam(), .onDisk = true});
    Campaign() ? EnterLevel(1 + GetParam() % kCampaignLevels) : EnterSandbox(GetParam() % 11);
    // With wood for the treasury, the game cannot be lost, which would clear its slot.
    Hub::InventoryAndStatistics->IncreaseStorage("All", 1000);
    for (int& count : Hub::InventoryAndStatistics->InventoryCount) count += 1000;
    for (int save = 1; save <= kMostTurns; ++save) {
      PlayAimlessly(*game, 1);
      std::ofstream(StateFile(save)) << Lasting(DescribeState(*game));
      std::ignore = write(pipe, &kSaving, 1);
      game->Pause(true);
      std::ignore = write(pipe, &kSaved, 1);
      game->Pause(false);
    }
  }

  /// Starts a process that plays, kills it, and returns all that it has told.
  std::string KillAPlayer() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t player = fork();
    if (player == 0)
      [&]() noexcept {
        PlayAndSave(ends[1]);
        pause();
      }();
    close(ends[1]);

    std::string told;
    const auto listen = [&](int signs) {
      const Clock::time_point begin = Clock::now();
      for (char sign; signs > 0 && read(ends[0], &sign, 1) == 1; --signs) told += sign;
      return Clock::now() - begin;
    };
    std::mt19937 random(GetParam());
    listen(1 + 2 * (random() % (kMostTurns - 3)));
    const auto saveTime = listen(1);
    const auto playTime = listen(1);
    // The next save has just begun. Three kills in four are aimed at it, the rest at the turn after it.
    const auto span = random() % 4 > 0 ? saveTime : saveTime + playTime;
    std::this_thread::sleep_for(span * std::uniform_real_distribution(0.0, 1.0)(random));
    kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    listen(2 * kMostTurns);
    close(ends[0]);
    return told;
  }
};

TEST_P(KillTest, LeavesTheLastSaveOrTheOneBefore) {
  const std::string told = KillAPlayer();
  const int begun = std::ranges::count(told, kSaving), ended = std::ranges::count(told, kSaved);
  const bool midWrite = exists(Folder() / "hearthmere.db-journal");
  fmt::print("killed {}\n", midWrite ? "in a write" : begun > ended ? "in a save" : "in play");

  Launch({.onDisk = true});
  EXPECT_EQ(Storage().OpeningNotice(), "");
  ContinueSavedGame(*game, Campaign());
  const int turn = Hub::GameScript->TurnsCounter;
  ASSERT_THAT(turn, testing::AnyOf(begun, ended));
  const json saved = json::parse(std::ifstream(StateFile(turn)));
  EXPECT_EQ(json::diff(saved, Lasting(DescribeState(*game))), json::array());
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, Rounds(4));

}  // namespace
}  // namespace hearthmere
