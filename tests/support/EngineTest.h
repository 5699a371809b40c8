// The fixture of tests that need the engine but not the game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Platform.h"
#include "platform/content/Content.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenHost.h"
#include "tools/drive/TemporaryFolder.h"

namespace platform {

/// An empty scene with a camera at depth -100, on the baked art and otherwise the test's own files.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { camera.Self().SetZ(-100); }

  void Frames(int count) {
    while (count-- > 0) engine.Frame(1.0f / 30);
  }

  void WriteFile(const std::string& path, std::string_view text) {
    create_directories((folder.Path() / path).parent_path());
    std::ofstream(folder.Path() / path) << text;
  }

  hearthmere::TemporaryFolder folder;
  Content content{WithBakedArt(folder.Path())};
  OffscreenHost host{content.atlas()};
  Store store;
  Engine engine{host, content, store, 1};
  /// Goes with the first scene that the test loads.
  Camera& camera = NewObject("Camera").Add<Camera>();

 private:
  static std::filesystem::path WithBakedArt(const std::filesystem::path& assets) {
    create_directory_symlink(Content::Locate("") / "baked", assets / "baked");
    return assets;
  }
};

}  // namespace platform
