/*
 * Starts and quits the real game for a test, one game at a time, and checks the script errors of
 * each as it ends.
 */
#include "tests/support/GameTest.h"

#include "tools/drive/Shortcuts.h"

namespace hearthmere {

GameTest::~GameTest() { Quit(); }

void GameTest::Launch(Profile profile) {
  Quit();
  const auto prepare = [&](Store& store) {
    store.SetInt("skipIntroBoolInt", 1);
    store.SetInt("ScreenOrientationLandscape", profile.landscape);
    // The profile's own step runs last, so it can override the two settings above.
    if (profile.prepare) profile.prepare(store);
  };
  game = std::make_unique<Driver>(DriverOptions{profile.onDisk ? Folder() : "", profile.seed, profile.width,
                                                profile.height, profile.language, prepare});
  AwaitMainMenu(*game);
}

void GameTest::Quit() {
  if (!game) return;
  game->Quit();
  // Read after quitting, so that errors raised on the way out count too.
  EXPECT_THAT(game->Errors(), testing::IsEmpty());
  game.reset();
}

}  // namespace hearthmere
