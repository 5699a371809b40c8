/*
 * Reads a source file line by line and collects its string literals with a regular expression,
 * joining neighbours as the C++ compiler does. Of the escapes, \n alone is turned into its
 * character.
 */
#include "tests/support/SourceLiterals.h"

#include <fstream>
#include <regex>

namespace hearthmere {

List<std::string> LiteralsOf(const std::filesystem::path& file) {
  static const std::regex kCommentOrLiteral(R"re(//.*|#include.*|'\\?.'|"((?:[^"\\]|\\.)*)"|\S)re");
  static const std::regex kLineBreak(R"(\\n)");
  List<std::string> literals;
  bool continued = false;
  std::ifstream source(file);
  for (std::string line; std::getline(source, line);) {
    // A line without quotes is still read after a literal, as it may end the run.
    if (!continued && line.find('"') == std::string::npos) continue;
    for (std::sregex_iterator token(line.begin(), line.end(), kCommentOrLiteral), end; token != end;
         ++token) {
      const auto& literal = (*token)[1];
      if (literal.matched && !continued) literals.emplace_back();
      if (literal.matched) literals.back() += std::regex_replace(literal.str(), kLineBreak, "\n");
      // Another token ends the run: "a" "b" gives ab, while "a", "b" gives two entries.
      continued = literal.matched;
    }
  }
  return literals;
}

}  // namespace hearthmere
