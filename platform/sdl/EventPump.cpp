/*
 * Empties SDL's queue and turns each event it knows into a call on the engine or the window.
 * Pointer positions pass through the window's ToScreen before they reach the engine's input, and
 * window events adopt a new shape or pause the game. The directional pad and the left stick both
 * set the axes "Horizontal" and "Vertical", so the latest event decides their value.
 */
#include "platform/sdl/EventPump.h"

#include <cmath>

namespace platform {
namespace {

constexpr std::pair<Uint8, const char*> kFireButtons[] = {{SDL_CONTROLLER_BUTTON_A, "Fire1"},
                                                          {SDL_CONTROLLER_BUTTON_B, "Fire2"},
                                                          {SDL_CONTROLLER_BUTTON_X, "Fire3"},
                                                          {SDL_CONTROLLER_BUTTON_Y, "Fire4"},
                                                          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Fire5"},
                                                          {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Fire6"}};

struct PadDirection {
  Uint8 button;
  const char* axis;
  float value;
};
constexpr PadDirection kPadDirections[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, "Vertical", 1},
                                           {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Vertical", -1},
                                           {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Horizontal", -1},
                                           {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Horizontal", 1}};

/// Real sticks do not come to rest at zero, nor move along one axis alone.
constexpr float kDeadZone = 0.35f;

}  // namespace

void EventPump::Drain() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Raises a flag and no more, so the events still queued behind it are handled too.
      engine_.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_MOUSEMOTION:
      engine_.input.MovePointer(window_.ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_KEYDOWN:
      // A held key sends repeats, which are dropped so that it counts as one press.
      if (!event.key.repeat) engine_.input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal event it is an instance ID. The map is
      // keyed by the ID, so that removal finds the entry.
      controllers_[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].reset(
          SDL_GameControllerOpen(event.cdevice.which));
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      controllers_.erase(event.cdevice.which);
      // A stick or direction held while the controller goes away would otherwise leave its axis
      // set.
      for (const char* axis : {"Horizontal", "Vertical"}) engine_.input.SetAxis(axis, 0);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      HandleControllerButton(event.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      HandleStick(event.caxis);
      break;
    default:
      break;
  }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
  // The engine sees the new screen in its next frame and lays the game out anew.
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.AdoptShape();
  if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
    engine_.Pause(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
    engine_.Pause(false);
}

void EventPump::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  // Without a window manager a click brings no focus, and must still wake the game.
  if (event.state == SDL_PRESSED) engine_.Pause(false);
  // The pointer moves before the button changes, so that the press counts at the place of the
  // click, even if no motion came first.
  engine_.input.MovePointer(window_.ToScreen(event.x, event.y));
  engine_.input.SetButton(event.button == SDL_BUTTON_RIGHT, event.state == SDL_PRESSED,
                          event.which == SDL_TOUCH_MOUSEID);
}

// Fire buttons act on the press alone. Directions also act on the release, which puts their axis
// back to 0.
void EventPump::HandleControllerButton(const SDL_ControllerButtonEvent& event) {
  const bool pressed = event.state == SDL_PRESSED;
  for (const auto& [button, name] : kFireButtons) {
    if (button == event.button && pressed) engine_.input.PressKey(name);
  }
  for (const auto& [button, axis, value] : kPadDirections) {
    if (button == event.button) engine_.input.SetAxis(axis, pressed ? value : 0);
  }
}

void EventPump::HandleStick(const SDL_ControllerAxisEvent& event) {
  // The range is -32768 to 32767. A reading of 11000 gives 0.34 and becomes 0, while 12000 gives
  // 0.37 and is passed on unscaled.
  float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  if (std::abs(value) < kDeadZone) value = 0;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) engine_.input.SetAxis("Horizontal", value);
  // SDL counts a stick's vertical axis downward, but the engine's axis is 1 for up, as in the
  // table above.
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) engine_.input.SetAxis("Vertical", -value);
}

}  // namespace platform
