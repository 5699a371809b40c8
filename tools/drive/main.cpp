// hearthmere-drive: plays the real game without a display, by commands on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/Report.h"
#include "tools/drive/Session.h"
#include "tools/drive/Shortcuts.h"
#include "tools/drive/TemporaryFolder.h"

namespace {

// The text is printed at the end of the help, so it has to be kept in step with the commands that
// a session takes.
constexpr char kCommands[] = R"(Commands, one a line, each answered by one line of JSON:
  wait SECONDS
  tap NAME             press and release on the object of that name
  tap-tile COL ROW     grid coordinates, ring included
  drag COL ROW NAME    drag that object to the tile and release
  key NAME             Escape, S, ...
  resize W H           the window's new size, as dragging its edges gives it
  shot FILE
  state
  play TURNS
  monkey EVENTS        random input; fails on a script error, a text without its Korean,
                       a negative stock or a dead end)";

}  // namespace

// The try block spans the whole function, so an exception from the set-up, a report or a session
// ends in the handler below. By then the locals are destroyed, the temporary folder included.
int main(int argc, char** argv) try {
  using namespace hearthmere;

  DriverOptions options;
  // Starting from the defaults keeps them when the option is left out. Otherwise 450x800 is split
  // at the x into a width of 450 and a height of 800.
  std::vector<int> size{options.width, options.height};
  CLI::App command("Plays Hearthmere without a display", "hearthmere-drive");
  command.add_option("--data", options.data, "The data folder; by default a new temporary one")
      ->type_name("DIR");
  command.add_option("--seed", options.seed, "The seed of the game's random source");
  command.add_option("--size", size, "The screen in portrait; landscape swaps the two")
      ->delimiter('x')
      ->expected(2)
      ->type_name("WxH")
      ->check(CLI::Range(100, 8192));
  command.add_option("--system-language", options.systemLanguage)
      ->check(CLI::IsMember({language::kEnglish, language::kGerman, language::kKorean}));
  std::pair<unsigned, unsigned> seeds;
  ReportOptions report;
  CLI::Option* const reporting =
      command
          .add_option("--report", seeds, "Plays the campaign's levels on these seeds and counts the stars")
          ->type_name("FIRST LAST");
  command.add_option("--level", report.level, "Reports on this level alone")
      ->check(CLI::Range(1, kCampaignLevels))
      ->needs(reporting);
  command.add_flag("--scores", report.scores, "Adds every game's score to the report")->needs(reporting);
  command.add_option("--jobs", report.jobs, "Plays this many games at once; by default one on each core")
      ->check(CLI::PositiveNumber)
      ->needs(reporting);
  command.footer(kCommands);
  // The macro returns from main after a faulty command line or a request for help.
  CLI11_PARSE(command, argc, argv);
  options.width = size[0];
  options.height = size[1];

  // The option converts to true when it was given. A report ends here, before a data folder is
  // chosen or made.
  if (*reporting) {
    std::tie(report.firstSeed, report.lastSeed) = seeds;
    return Report(report, std::cout) ? 0 : 1;
  }

  // The folder is declared outside the branch so that it outlives the session, which is destroyed
  // at the end of its return statement. A folder that the user named leaves this empty and is not
  // removed.
  std::optional<TemporaryFolder> temporary;
  if (options.data.empty()) options.data = temporary.emplace().Path();
  return Session(options).Run(std::cin, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
  // Errors go to the error stream, apart from the JSON answers on standard output.
  std::cerr << "hearthmere-drive: " << error.what() << "\n";
  return 1;
}
