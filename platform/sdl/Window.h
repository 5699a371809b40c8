// The desktop window, and the screen that the game sees inside it.
#pragma once

#include <filesystem>

#include "platform/scene/Services.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// The screen is the largest rectangle of a fixed aspect that fits the window.
class Window {
 public:
  /// Throws if there is no display. The window stays hidden until Show.
  Window(const std::string& title, const std::filesystem::path& icon);

  void Show();
  /// Reshapes the window unless it has that orientation already.
  void SetOrientation(Orientation orientation);
  /// Takes the window's present shape as the screen's orientation and aspect, as far as the interface
  /// can follow.
  void AdoptShape();
  bool Minimised() const;

  /// In real pixels.
  glm::ivec2 ScreenSize() const;
  glm::ivec2 ScreenCorner() const { return (Pixels() - ScreenSize()) / 2; }
  /// The screen point of a point in the window's own coordinates.
  Vec2 ToScreen(int x, int y) const;
  SDL_Window* Sdl() const { return window_.get(); }

 private:
  glm::ivec2 Pixels() const;
  /// Swaps the two in landscape, so that x is the short side.
  glm::ivec2 AsPortrait(glm::ivec2 size) const;
  /// Where a window of the present orientation fits a display.
  SDL_Rect PlaceOnDesktop(int display) const;

  SdlSystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window> window_;
  Orientation orientation_ = Orientation::kPortrait;
  /// The short side over the long one.
  float slenderness_;
};

}  // namespace platform
