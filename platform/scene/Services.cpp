/*
 * Passes calls from scripts on to the current engine, so that scripts need no reference to it.
 * Lookups and input are answered at once from the engine's scene, assets and input state. Other
 * calls only leave a request on the engine, such as a scene name, a file name or a flag, and the
 * caller runs on before anything comes of it. Random numbers come from the engine's one generator,
 * so each draw moves it on for whoever draws next.
 */
#include "platform/scene/Services.h"

#include <cmath>
#include <ctime>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

Engine& Running() { return Engine::Current(); }

// An empty list throws just as one with several entries does, so a caller gets the one resource or
// an exception.
template <class T>
const T* Only(const List<const T*>& folder, std::string_view path) {
  if (folder.Count() != 1) throw ContentError(fmt::format("\"{}\" is a folder, not a single resource", path));
  return folder[0];
}

}  // namespace

Object& NewObject(std::string name) { return Running().scene.NewObject(std::move(name)); }

Ref<Object> Find(std::string_view name) { return Running().scene.Find(name); }

Object& Require(std::string_view name) {
  const Ref<Object> object = Find(name);
  if (!object) throw std::runtime_error(fmt::format("the scene has no object \"{}\"", name));
  return *object;
}

List<Object*> FindAllWithTag(std::string_view tag) { return Running().scene.FindAllWithTag(tag); }

Ref<Object> RayCast(Vec2 point, std::string_view layer) { return Running().scene.RayCast(point, layer); }

Object& Instantiate(const Template* plan) {
  if (!plan) ThrowNone(typeid(Template*));
  return Running().scene.Instantiate(*plan);
}

// Position and rotation are set only after the plain overload returns, so whatever runs inside
// that call does not see them yet. Both are local, thus relative to a parent if there is one.
Object& Instantiate(const Template* plan, Vec3 position, float rotation) {
  Object& object = Instantiate(plan);
  object.SetLocalPosition(position);
  object.SetLocalRotation(rotation);
  return object;
}

Store& Storage() { return Running().store; }

void ReleaseFreeMemory() { Running().releaseFreeMemory = true; }

void WriteLog(std::string_view line) { Running().host.WriteLog(line); }

const Sprite* Resources::LoadSprite(std::string_view path) { return Only(LoadSprites(path), path); }
const List<const Sprite*>& Resources::LoadSprites(std::string_view path) {
  return Running().assets.Sprites(path);
}
const Sprite* Resources::LoadPicture(std::string_view id) { return &Running().assets.SpriteById(id); }
const Template* Resources::LoadTemplate(std::string_view path) { return Only(LoadTemplates(path), path); }
const List<const Template*>& Resources::LoadTemplates(std::string_view path) {
  return Running().assets.Templates(path);
}
const Node& Resources::LoadData(std::string_view path) { return Running().assets.Data(path); }

float Time::Delta() { return Running().Delta(); }
float Time::Elapsed() { return static_cast<float>(Running().Elapsed()); }

std::string Time::Today(std::string_view pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  const std::pair<std::string_view, int> fields[] = {
      {"yyyy", date.tm_year + 1900}, {"MM", date.tm_mon + 1}, {"dd", date.tm_mday}};
  std::string text(pattern);
  for (const auto& [mark, value] : fields) {
    const std::size_t at = text.find(mark);
    // Only the first occurrence of each mark is replaced, padded with zeros to the mark's length:
    // on 5 March 2024, "dd.MM.yyyy" becomes "05.03.2024". The digits put in cannot match a later
    // mark.
    if (at != std::string::npos) text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
  }
  return text;
}

// The standard distributions differ between libraries; a seed must give the same game everywhere.
int Random::Below(int low, int high) {
  // An empty range returns without a draw, so it leaves the generator's sequence as it was.
  if (high <= low) return low;
  // Widened before subtracting, because the distance between two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // Scales a 32-bit draw to the span and keeps the whole part, which stays below the span. From 1
  // to 7, a draw of 2147483648 gives 2147483648 * 6 >> 32 = 3, and so 4.
  return static_cast<int>(low + static_cast<std::int64_t>(Running().random() * span >> 32));
}

float Random::Float(float low, float high) {
  return std::lerp(low, high,
                   static_cast<float>(static_cast<double>(Running().random()) / std::mt19937::max()));
}

Vec2 Random::InUnitCircle() {
  // The square root spreads the points evenly over the area. A quarter of the draws lie below 0.25
  // and land within radius 0.5, which is a quarter of the circle; without the root, points would
  // crowd at the centre.
  const float radius = std::sqrt(Float(0, 1));
  return Rotated({radius, 0}, Float(0, 360));
}

Vec2 Input::PointerPosition() { return Running().input.Now().pointer; }
// Gives 0 or 1, however many fingers there are, and still 1 in the frame in which the finger
// lifts.
int Input::TouchCount() { return Running().input.Now().touch && (PointerHeld() || PointerUp()); }
bool Input::PointerDown(int button) { return Running().input.Now().down.at(button); }
bool Input::PointerHeld(int button) { return Running().input.Now().held.at(button); }
bool Input::PointerUp(int button) { return Running().input.Now().up.at(button); }
bool Input::KeyDown(std::string_view key) { return Running().input.Now().keys.Contains(key); }
// The comparison serves as the index: 1 for "Vertical", 0 for every other name.
float Input::Axis(std::string_view axis) { return Running().input.Now().stick[axis == "Vertical"]; }
bool Input::ControllerUsed() { return Running().input.Now().controllerUsed; }

int Screen::Width() { return Running().ScreenSize().x; }
int Screen::Height() { return Running().ScreenSize().y; }
void Screen::SetOrientation(Orientation orientation) { Running().host.SetOrientation(orientation); }
// The frame loop divides a second by this number, so it must be above zero. At 60, a frame is due
// every 16666666 nanoseconds.
void Screen::SetTargetFrameRate(int framesPerSecond) { Running().targetFrameRate = framesPerSecond; }
void Screen::SetVerticalSync(bool on) { Running().host.SetVerticalSync(on); }
void Screen::Capture(std::string fileName) { Running().captures.push_back(std::move(fileName)); }
bool Screen::CaptureExists(std::string_view fileName) { return Running().host.CaptureExists(fileName); }

std::string App::Version() { return Running().host.Version(); }
std::string App::SystemLanguage() { return Running().host.SystemLanguage(); }
void App::OpenLink(const std::string& address) { Running().host.OpenLink(address); }
// Only the name is kept, so a second call before the change replaces the first.
void App::LoadScene(std::string name) { Running().nextScene = std::move(name); }
void App::Quit() { Running().quitRequested = true; }

}  // namespace platform
