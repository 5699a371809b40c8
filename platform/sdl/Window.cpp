#include "platform/sdl/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kUsualSlenderness = 9.0f / 16;
constexpr float kMostSlender = 0.45f;
constexpr float kLeastSlender = 0.75f;
/// How much of the usable desktop a new window takes at most.
constexpr float kDesktopShare = 0.9f;
constexpr int kSmallestSide = 200;

/// SDL falls back on drivers that show nothing; those count only when they were asked for.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}  // namespace

Window::Window(const std::string& title, const std::filesystem::path& icon)
    : slenderness_(kUsualSlenderness) {
  if (!video_.Running() || !HasDisplay()) throw std::runtime_error("there is no display to open a window on");
  const SDL_Rect place = PlaceOnDesktop(0);
  window_ = Own(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "cannot open a window");
  SDL_SetWindowMinimumSize(Sdl(), kSmallestSide, kSmallestSide);
  if (const Owned<SDL_Surface> picture{IMG_Load(icon.c_str())}) SDL_SetWindowIcon(Sdl(), picture.get());
}

void Window::Show() {
  if (SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_HIDDEN && !Minimised()) SDL_ShowWindow(Sdl());
}

void Window::SetOrientation(Orientation orientation) {
  if (std::exchange(orientation_, orientation) == orientation) return;
  const SDL_Rect place = PlaceOnDesktop(std::max(SDL_GetWindowDisplayIndex(Sdl()), 0));
  slenderness_ = kUsualSlenderness;
  if (SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(Sdl());
  SDL_SetWindowSize(Sdl(), place.w, place.h);
  // SDL forgets the place of a window that is moved while hidden.
  Show();
  SDL_SetWindowPosition(Sdl(), place.x, place.y);
}

SDL_Rect Window::PlaceOnDesktop(int display) const {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(display, &desktop);
  const Vec2 room = Vec2(AsPortrait({desktop.w, desktop.h})) * kDesktopShare;
  // Whole multiples of 9 by 16, so that the screen fills the window to the pixel.
  const int unit = static_cast<int>(std::min(room.x / 9, room.y / 16));
  const glm::ivec2 size = AsPortrait({9 * unit, 16 * unit});
  return {desktop.x + (desktop.w - size.x) / 2, desktop.y + (desktop.h - size.y) / 2, size.x, size.y};
}

void Window::AdoptShape() {
  // A window that is dragged wider than high turns the screen, as a turned phone does.
  const glm::ivec2 pixels = Pixels();
  orientation_ = pixels.x > pixels.y ? Orientation::kLandscape : Orientation::kPortrait;
  const Vec2 sides = AsPortrait(pixels);
  slenderness_ = std::clamp(sides.x / sides.y, kMostSlender, kLeastSlender);
}

bool Window::Minimised() const { return SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_MINIMIZED; }

glm::ivec2 Window::ScreenSize() const {
  const Vec2 room = AsPortrait(Pixels());
  const float longSide = std::min(room.y, room.x / slenderness_);
  return AsPortrait(glm::round(Vec2(longSide * slenderness_, longSide)));
}

Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(Sdl(), &size.x, &size.y);
  const Vec2 pixel = (Vec2(x, y) + 0.5f) * Vec2(Pixels()) / Vec2(size) - Vec2(ScreenCorner());
  return {pixel.x, static_cast<float>(ScreenSize().y) - pixel.y};
}

glm::ivec2 Window::Pixels() const {
  glm::ivec2 size;
  SDL_GetWindowSizeInPixels(Sdl(), &size.x, &size.y);
  return glm::max(size, kSmallestSide);
}

glm::ivec2 Window::AsPortrait(glm::ivec2 size) const {
  return orientation_ == Orientation::kLandscape ? glm::ivec2(size.y, size.x) : size;
}

}  // namespace platform
