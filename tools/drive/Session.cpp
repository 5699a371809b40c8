/*
 * Reads commands line by line, carries them out on one running game and answers each with a line
 * of JSON. Answer takes the first word off the line and turns failures into an answer, while
 * Execute reads the arguments from what is left in the same stream. The game and the planning
 * player last for the whole session, so each command starts from where the one before it ended.
 * The monkey works on the session's own pointer, so a game that it restarts is the one later
 * commands use.
 */
#include "tools/drive/Session.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/drive/Monkey.h"
#include "tools/drive/Player.h"
#include "tools/drive/State.h"

namespace hearthmere {
namespace {

// Leaves the rest of the line for the next read. As an int, "2.5" gives 2 and leaves ".5", on
// which a second int fails.
template <class Number>
Number ReadNumber(std::istream& arguments) {
  Number number{};
  if (!(arguments >> number) || number < 0) throw DriveError("expected a number from 0 up");
  return number;
}

// Takes everything up to the end of the line, so names may contain spaces. Blanks alone count as
// no name.
std::string ReadRest(std::istream& arguments) {
  std::string rest;
  if (!std::getline(arguments >> std::ws, rest)) throw DriveError("expected a name");
  return rest;
}

}  // namespace

Session::Session(DriverOptions options)
    : options_(std::move(options)), game_(std::make_unique<Driver>(options_)) {
  // Standard output is for the answers alone.
  if (const std::string& notice = Storage().OpeningNotice(); !notice.empty()) std::cerr << notice << "\n";
}

bool Session::Run(std::istream& commands, std::ostream& answers) {
  bool allOk = true;
  for (std::string line; std::getline(commands, line);) {
    const nlohmann::json answer = Answer(line);
    // A failed command is remembered but does not keep the later ones from running.
    allOk &= answer["ok"].get<bool>();
    // Invalid UTF-8 is replaced, as dump would otherwise throw. The flush lets a program at the
    // other end of a pipe wait for each answer.
    answers << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
  game_->Quit();
  // Looked at after Quit, so that errors raised while quitting count too.
  return allOk && game_->Errors().empty();
}

nlohmann::json Session::Answer(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  try {
    nlohmann::json answer = Execute(command, words);
    // Most commands return null, which this assignment turns into an object.
    answer["ok"] = true;
    return answer;
  } catch (const ContentError&) {
    // Ends the session instead of becoming an answer.
    throw;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

nlohmann::json Session::Execute(const std::string& command, std::istream& arguments) {
  // Stands before the check below, so that the state can still be asked for after the game has
  // quit.
  if (command == "state") return DescribeState(*game_);
  if (game_->HasQuit()) throw DriveError("the game has quit");

  if (command == "wait") {
    game_->Wait(ReadNumber<float>(arguments));
  } else if (command == "tap") {
    game_->Tap(ReadRest(arguments));
  } else if (command == "tap-tile") {
    // Read into variables first, because the order in which function arguments are evaluated is
    // not fixed and could swap the two.
    const int column = ReadNumber<int>(arguments), row = ReadNumber<int>(arguments);
    game_->TapTile(column, row);
  } else if (command == "drag") {
    const int column = ReadNumber<int>(arguments), row = ReadNumber<int>(arguments);
    game_->Drag(column, row, ReadRest(arguments));
  } else if (command == "key") {
    game_->Key(ReadRest(arguments));
  } else if (command == "resize") {
    const int width = ReadNumber<int>(arguments), height = ReadNumber<int>(arguments);
    game_->Reshape(width, height);
  } else if (command == "shot") {
    game_->Shot(ReadRest(arguments));
  } else if (command == "play") {
    Play(*game_, ReadNumber<int>(arguments), player_);
  } else if (command == "monkey") {
    Monkey monkey(game_, options_);
    monkey.Run(ReadNumber<int>(arguments));
    const auto& [events, places, maps, buttons, milestones] = monkey.Tally();
    return {{"events", events},
            {"places", places},
            {"maps", maps},
            {"buttons", buttons},
            {"milestones", milestones}};
  } else {
    throw DriveError(fmt::format("there is no command \"{}\"", command));
  }
  return {};
}

}  // namespace hearthmere
