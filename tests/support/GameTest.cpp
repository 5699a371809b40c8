#include "tests/support/GameTest.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"

namespace hearthmere {

GameTest::~GameTest() { Quit(); }

void GameTest::Launch(Profile profile) {
  Quit();
  const auto prepare = [&](Store& store) {
    store.SetInt("skipIntroBoolInt", 1);
    store.SetInt("ScreenOrientationLandscape", profile.landscape);
    if (profile.prepare) profile.prepare(store);
  };
  game = std::make_unique<Driver>(DriverOptions{profile.onDisk ? Folder() : "", profile.seed, profile.width,
                                                profile.height, profile.language, prepare});
  game->WaitUntil("the main menu", [] {
    return Global_script::GameScript && !Global_script::GameScript->appStarting &&
           !Global_script::MenuBackgroundAndAnimation->fading;
  });
}

void GameTest::Quit() {
  if (!game) return;
  game->Quit();
  EXPECT_THAT(game->Errors(), testing::IsEmpty());
  game.reset();
}

}  // namespace hearthmere
