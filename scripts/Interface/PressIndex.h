// Who acts on a press: each owner of presses keeps one index from a press's name to its handler.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hearthmere {

class PressIndex {
 public:
  using Handler = std::function<void()>;
  /// Presses that begin alike, such as "Build" and a building; the handler takes the rest.
  struct Family {
    std::string prefix;
    std::function<void(const std::string& rest)> run;
    /// Whether the rest names something that the handler knows. None takes any rest.
    std::function<bool(std::string_view rest)> accepts = {};
  };

  explicit PressIndex(std::vector<std::pair<std::string, Handler>> presses,
                      std::vector<Family> families = {});
  PressIndex(std::initializer_list<std::pair<std::string, Handler>> presses,
             std::vector<Family> families = {})
      : PressIndex(std::vector(presses), std::move(families)) {}
  ~PressIndex();
  PressIndex(const PressIndex&) = delete;
  PressIndex& operator=(const PressIndex&) = delete;

  /// Runs the press's handler; false when this owner has none for it.
  bool Run(const std::string& press) const;
  bool Handles(std::string_view press) const;
  /// Offered: whether some index that exists now handles the press, for the check that every button of
  /// the scene has an owner.
  static bool Anyone(std::string_view press);

 private:
  const Family* FamilyOf(std::string_view press) const;

  std::map<std::string, Handler, std::less<>> presses_;
  std::vector<Family> families_;
};

}  // namespace hearthmere
