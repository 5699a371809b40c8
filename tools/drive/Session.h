// The driver's command language: one command a line, one line of JSON in answer.
#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

#include "tools/drive/Driver.h"
#include "tools/drive/planner/PlanningStrategy.h"

namespace hearthmere {

class Session {
 public:
  explicit Session(DriverOptions options);

  /// Answers every line and then quits the game. Tells whether all went without failure or error.
  bool Run(std::istream& commands, std::ostream& answers);

 private:
  nlohmann::json Answer(const std::string& line);
  nlohmann::json Execute(const std::string& command, std::istream& arguments);

  DriverOptions options_;
  std::unique_ptr<Driver> game_;
  PlanningStrategy player_;
};

}  // namespace hearthmere
