// Runs a game in a window, in real time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ApplicationOptions {
  std::string title;
  std::string version;
  std::string firstScene;
  std::filesystem::path assets;
  /// Where the store, the log and screenshots go.
  std::filesystem::path data;
  std::string logName;
  /// The atlas pages that the first frames draw, read before the window shows. The others are read when
  /// first drawn.
  std::vector<std::string> pagesAtStart;
};

/// The user's own data folder for a program of that name.
std::filesystem::path UserDataFolder(const std::string& name);
/// Returns once the game has quit and saved. Throws, with one clear line, if it cannot run.
void RunApplication(const ApplicationOptions& options);

}  // namespace platform
