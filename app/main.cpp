// Starts Hearthmere in a window.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/content/Content.h"
#include "platform/sdl/Application.h"

int main(int argc, char** argv) try {
  CLI::App command("Hearthmere, a tile-laying and economy game", "hearthmere");
  std::string data;
  command.add_option("--data", data, "The folder for saved games, screenshots and the log")->type_name("DIR");
  command.set_version_flag("--version", "Hearthmere " HEARTHMERE_VERSION);
  // On --help, --version or a bad argument this macro returns from main itself with the parser's
  // exit code, so no window is opened.
  CLI11_PARSE(command, argc, argv);

  // Without --data the string is still empty here, and the user data folder takes its place. A
  // throw from the start or the run ends in the handler below.
  platform::RunApplication({
      .title = "Hearthmere",
      .version = HEARTHMERE_VERSION,
      .firstScene = "Preload",
      .assets = platform::Content::Locate(HEARTHMERE_INSTALLED_ASSETS),
      .data = data.empty() ? platform::UserDataFolder("hearthmere") : std::filesystem::path(data),
      .logName = "hearthmere.log",
      .pagesAtStart = {"interface", "ground", "world"},
  });
} catch (const std::exception& error) {
  fmt::print(stderr, "hearthmere: {}\n", error.what());
  return 1;
}
