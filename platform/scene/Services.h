// What the running engine offers to scripts.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace platform {

class Store;

/// Makes an empty root object.
Object& NewObject(std::string name);
/// The oldest object of that name, active or not, that is not about to go; or none.
Ref<Object> Find(std::string_view name);
/// The same for an object that the scene must have: a missing one throws with its name.
Object& Require(std::string_view name);
/// The component of an object that the scene must have.
template <class T>
Ref<T> Require(std::string_view name) {
  return *Require(name).Get<T>();
}
List<Object*> FindAllWithTag(std::string_view tag);
/// The object of the nearest collider on the layer that covers the point, or none.
Ref<Object> RayCast(Vec2 point, std::string_view layer);

/// The key-value store.
Store& Storage();
/// For when a whole game has been let go: at the end of the frame, its memory goes back to the system.
void ReleaseFreeMemory();

void WriteLog(std::string_view line);
/// Writes one line to the log; pass a text that is not a literal as Log("{}", text).
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(fmt::format(format, std::forward<Args>(args)...));
}

namespace Time {
/// The seconds that this frame stands for.
float Delta();
/// The seconds since the program began.
float Elapsed();
/// The local date by a pattern of "dd", "MM" and "yyyy".
std::string Today(std::string_view pattern);
}  // namespace Time

namespace Random {
/// From `low` up to but not including `high`; `low` when there is nothing between.
int Below(int low, int high);
/// From `low` to `high`, both included.
inline int Between(int low, int high) { return Below(low, high + 1); }
float Float(float low, float high);
Vec2 InUnitCircle();
}  // namespace Random

namespace Input {
/// The mouse or the first finger, in pixels from the screen's bottom left corner.
Vec2 PointerPosition();
int TouchCount();
/// Button 0 is the primary one, or a finger. Down and up hold for the one frame of the change.
bool PointerDown(int button = 0);
bool PointerHeld(int button = 0);
bool PointerUp(int button = 0);
/// Whether a key ("Escape", "S") or a controller button ("Fire1" to "Fire6") went down in this frame.
bool KeyDown(std::string_view key);
/// "Horizontal" or "Vertical", from -1 to 1, positive to the right and up.
float Axis(std::string_view axis);
/// Whether a controller was touched in this frame.
bool ControllerUsed();
}  // namespace Input

enum class Orientation { kPortrait, kLandscape };

namespace Screen {
int Width();
int Height();
void SetOrientation(Orientation orientation);
void SetTargetFrameRate(int framesPerSecond);
void SetVerticalSync(bool on);
/// Writes the frame as a PNG of that name into the data folder, once it is drawn.
void Capture(std::string fileName);
/// Whether the data folder holds a file of that name.
bool CaptureExists(std::string_view fileName);
}  // namespace Screen

namespace App {
std::string Version();
/// The user's language as two capital letters, such as "DE".
std::string SystemLanguage();
void OpenLink(const std::string& address);
/// Replaces the scene before the next frame.
void LoadScene(std::string name);
/// Ends the program after this frame.
void Quit();
}  // namespace App

}  // namespace platform
