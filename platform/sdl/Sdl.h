// Ownership and error checks for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Takes what SDL made, or throws with what failed and SDL's reason.
template <class T>
Owned<T> Own(T* made, const std::string& failure) {
  if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
  return Owned<T>(made);
}

/// Keeps a part of SDL running for as long as it lives.
class SdlSystem {
 public:
  explicit SdlSystem(Uint32 part) : part_(part), running_(SDL_InitSubSystem(part) == 0) {}
  ~SdlSystem() {
    if (running_) SDL_QuitSubSystem(part_);
  }
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  bool Running() const { return running_; }

 private:
  Uint32 part_;
  bool running_;
};

}  // namespace platform
