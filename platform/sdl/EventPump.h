// Passes SDL's events on to the engine.
#pragma once

#include <map>

#include "platform/scene/Engine.h"
#include "platform/sdl/Window.h"

namespace platform {

/// SDL reports the first finger as a mouse, and SIGINT and SIGTERM as a request to quit.
class EventPump {
 public:
  EventPump(Window& window, Engine& engine) : window_(window), engine_(engine) {}

  /// Handles all events that have come in.
  void Drain();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleControllerButton(const SDL_ControllerButtonEvent& event);
  void HandleStick(const SDL_ControllerAxisEvent& event);

  Window& window_;
  Engine& engine_;
  SdlSystem controllerSystem_{SDL_INIT_GAMECONTROLLER};
  std::map<SDL_JoystickID, Owned<SDL_GameController>> controllers_;
};

}  // namespace platform
