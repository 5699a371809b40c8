// Routines are named by the names that the game declares once.
#include "scripts/Game_script.h"
#include "scripts/Routines.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using RoutinesTest = GameTest;

TEST_F(RoutinesTest, ANameThatTheGameDoesNotDeclareIsAScriptErrorThatNamesIt) {
  Launch();
  Game_script& game = *Global_script::GameScript;
  EXPECT_FALSE(game.IsRunning(routine::kGameStartCoroutine2));
  EXPECT_THAT([&] { game.StopRoutine("GameStartCoroutine3"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"GameStartCoroutine3\"")));
  EXPECT_THROW(game.IsRunning("gamestartcoroutine2"), std::runtime_error);
}

}  // namespace
}  // namespace hearthmere
