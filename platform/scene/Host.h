// What the engine needs of the machine it runs on.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Services.h"
#include "platform/scene/TextLayout.h"

namespace platform {

class Scene;

/// A window with sound for players; none of either for the driver and the tests.
class Host {
 public:
  virtual ~Host() = default;

  /// The size in pixels of the screen that the game sees.
  virtual glm::ivec2 ScreenSize() = 0;
  virtual void SetOrientation(Orientation orientation) = 0;
  /// A scene is about to be built: the only moment at which the screen may change its aspect.
  virtual void BeforeScene() {}
  virtual void SetVerticalSync(bool /*on*/) {}
  virtual void Draw(const Scene&) {}
  /// Writes the scene as a PNG of that name into the data folder.
  virtual void Capture(const Scene& scene, const std::string& fileName) = 0;
  virtual bool CaptureExists(std::string_view fileName) = 0;
  virtual FontMetrics& Fonts() = 0;

  /// `source` tells the sounds apart; each plays one clip at a time.
  virtual void PlayClip(const void* source, const std::string& clip, float volume, bool loop) = 0;
  virtual void StopClip(const void* /*source*/) {}

  virtual std::string Version() = 0;
  virtual std::string SystemLanguage() = 0;
  virtual void OpenLink(const std::string& address) = 0;
  virtual void WriteLog(std::string_view line) = 0;
};

}  // namespace platform
