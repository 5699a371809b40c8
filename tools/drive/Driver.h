// Runs the real game without a display and works it as a player does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "scripts/Prelude.h"

namespace platform {
class Engine;
class OffscreenHost;
}  // namespace platform

namespace hearthmere {

/// Something that a player could not have done, or that never came about.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  /// The data folder. Empty keeps the store in memory.
  std::filesystem::path data = {};
  unsigned seed = 1;
  /// The screen in portrait; landscape swaps the two.
  int width = 540, height = 960;
  std::string systemLanguage = language::kEnglish;
  /// Fills the store before the first scene loads.
  std::function<void(Store&)> prepare = {};
};

/// One run of the program at a fixed 1/30 s a frame. There is one at a time; ending it quits the game.
/// It acts through pointer and key events alone, and throws a DriveError when it cannot.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Ends the game as closing the window does.
  void Quit();

  void Frames(int count);
  void Wait(float seconds);
  /// Runs frames until the condition holds; `what` names it in the error.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float atMostSeconds = 60);

  /// Presses and releases on the object, then runs three frames.
  void Tap(std::string_view name);
  void Tap(Object& object);
  /// The same at a screen point, whatever lies there.
  void TapAt(Vec2 screenPoint);
  /// Tiles go by grid coordinates, ring included. These pan the board first if need be.
  void TapTile(int column, int row);
  void Drag(int column, int row, std::string_view name);
  void Drag(int column, int row, Object& object);
  /// Drags the board until the pointer can reach the tile.
  void PanTo(int column, int row);
  /// A key such as "Escape" or "S", or a controller button such as "Fire1", then three frames.
  void Key(std::string_view name);

  // Single events, each followed by one frame.
  void PressAt(Vec2 screenPoint);
  void MoveTo(Vec2 screenPoint);
  void Release();
  void SetAxis(std::string_view axis, float value);
  void Pause(bool paused);
  /// Scales the screen as resizing the window does.
  void Resize(int width, int height);
  /// Gives the window exactly this size, as dragging its edges does: wider than high is landscape.
  void Reshape(int width, int height);

  /// A screen point at which the pointer reaches the object, if there is one.
  std::optional<Vec2> Reach(Object& object) const;
  /// Why the pointer does not reach the object, in a few words.
  std::string OutOfReach(Object& object) const;
  bool CanTap(std::string_view name) const;
  /// The names that a tap can reach now, tiles aside.
  List<std::string> Buttons() const;
  /// The texts in view, without markup.
  List<std::string> Texts() const;
  /// The texts in view that leave the screen, had to shrink below 75 % or lack a glyph, and what Covered
  /// finds.
  List<std::string> Cramped() const;
  /// Each plate, button or message that stands over another button, a card, or a tile of a board that is
  /// wholly in view, as "A covers B".
  List<std::string> Covered() const;
  /// The script errors so far.
  const List<std::string>& Errors() const;
  /// Whether one of the latest log lines begins with the text.
  bool Logged(std::string_view beginning) const;
  /// The first of the latest log lines that begins with the text, or "".
  std::string LoggedLine(std::string_view beginning) const;
  /// The links that the game asked to open.
  const List<std::string>& Links() const;
  /// The clips begun lately, oldest first.
  const List<std::string>& Clips() const;
  /// Whether the game has asked to end.
  bool HasQuit() const;
  /// Draws the frame into a PNG file.
  void Shot(const std::filesystem::path& file);

  Engine& engine() const;
  OffscreenHost& host() const;

 private:
  struct Run;

  void DragBoard(Vec2 from, Vec2 by);

  std::unique_ptr<Run> run_;
  bool ended_ = false;
};

}  // namespace hearthmere
