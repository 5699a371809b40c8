// A host without display or sound, for tools and tests.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/content/Atlas.h"
#include "platform/scene/Host.h"

namespace platform {

class Fonts;
class Renderer;

/// Draws only when asked to, or every frame, with the renderer that players see, and remembers what the game
/// did.
class OffscreenHost : public Host {
 public:
  explicit OffscreenHost(const Atlas& atlas);
  ~OffscreenHost() override;

  glm::ivec2 ScreenSize() override;
  void SetOrientation(Orientation orientation) override { orientation_ = orientation; }
  void Capture(const Scene& scene, const std::string& fileName) override;
  bool CaptureExists(std::string_view fileName) override;
  FontMetrics& Fonts() override;
  void PlayClip(const void* source, const std::string& clip, float volume, bool loop) override;
  std::string Version() override { return version; }
  std::string SystemLanguage() override { return systemLanguage; }
  void OpenLink(const std::string& address) override { links.push_back(address); }
  void WriteLog(std::string_view line) override;
  void Draw(const Scene& scene) override;

  /// Draws the scene into a PNG file.
  void Save(const Scene& scene, const std::filesystem::path& file);
  /// Made at the first call, for a screen of the present size.
  Renderer& renderer();

  /// The screen in portrait; landscape swaps the two.
  glm::ivec2 portraitSize{540, 960};
  /// Where captures go. Without a folder they are dropped.
  std::filesystem::path data;
  std::string version, systemLanguage = "EN";
  /// Draws each frame as a window would, for measuring what that needs.
  bool drawsEveryFrame = false;
  /// The latest log lines and clips, and every link.
  List<std::string> log, clips, links;

 private:
  struct Display;

  const Atlas& atlas_;
  Orientation orientation_ = Orientation::kPortrait;
  std::unique_ptr<platform::Fonts> fonts_;
  std::unique_ptr<Display> display_;
};

}  // namespace platform
