// The fixture of every test that plays the real scene.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/drive/Driver.h"
#include "tools/drive/TemporaryFolder.h"

namespace hearthmere {

/// The settings with which a test's game starts.
struct Profile {
  unsigned seed = 1;
  bool landscape = false;
  std::string language = "EN";
  /// Keeps the store in the test's own folder, so that a later Launch finds it again.
  bool onDisk = false;
  int width = 540, height = 960;
  std::function<void(Store&)> prepare = {};
};

/// Any script error fails the test.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override;

  /// Quits the game if one runs, starts it without the intro and waits for the main menu.
  void Launch(Profile profile = {});
  /// Quits the game as closing the window does.
  void Quit();
  /// From the main menu into a campaign level, opened for the test if need be, up to its first move.
  void EnterLevel(int number);
  /// From the main menu into a sandbox map (0 to 23), up to its first move.
  void EnterSandbox(int map);
  /// A folder that goes with the test.
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  std::unique_ptr<Driver> game;

 private:
  TemporaryFolder folder_;
};

}  // namespace hearthmere
