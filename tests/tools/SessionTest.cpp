// The driver's command language.
#include "tools/drive/Session.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using nlohmann::json;

struct Transcript {
  bool succeeded;
  List<json> answers;
};

// Runs a script through a new session and splits the output into one answer per line. Output that
// is not JSON makes json::parse throw, which fails the test.
Transcript Converse(const std::string& commands, unsigned seed = 1) {
  std::istringstream input(commands);
  std::stringstream output;
  Transcript transcript{Session({.seed = seed}).Run(input, output)};
  for (std::string line; std::getline(output, line);) transcript.answers.push_back(json::parse(line));
  return transcript;
}

TEST(SessionTest, ShowsTheLoadingSceneAndAnswersEveryLine) {
  const Transcript transcript =
      Converse("wait 0.3\nstate\nwait 12\ntap Level001\nwait soon\ndance\ntap Campaign_Button\nstate\n");
  ASSERT_EQ(transcript.answers.Count(), 8);
  EXPECT_EQ(transcript.answers[1]["texts"], json::array({"loading..."}));
  for (const int refused : {3, 4, 5}) {
    EXPECT_EQ(transcript.answers[refused]["ok"], false);
    EXPECT_TRUE(transcript.answers[refused].contains("error"));
  }
  EXPECT_EQ(transcript.answers[7]["menu"], "Campaign Menu");
  EXPECT_FALSE(transcript.succeeded);
}

TEST(SessionTest, TheSameSeedAndInputGiveTheSameGame) {
  const std::string commands = "wait 12\ntap Campaign_Button\ntap Level001\nplay 10\nstate\n";
  const Transcript first = Converse(commands, 7);
  // Two runs that failed alike would also compare equal, so success is checked by itself.
  EXPECT_TRUE(first.succeeded);
  EXPECT_EQ(first.answers.back()["turn"], 10);
  EXPECT_EQ(first.answers, Converse(commands, 7).answers);
  EXPECT_NE(first.answers, Converse(commands, 8).answers);
}

}  // namespace
}  // namespace hearthmere
