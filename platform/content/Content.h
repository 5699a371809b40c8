// Scenes, templates and resources, read from the assets folder.
#pragma once

#include <filesystem>
#include <map>

#include "platform/content/Atlas.h"
#include "platform/scene/Assets.h"

namespace platform {

/// Reads each file when it is first asked for and keeps it. It can serve one engine after another.
class Content final : public Assets {
 public:
  explicit Content(std::filesystem::path folder);

  /// The assets beside the running program, or where they are installed.
  static std::filesystem::path Locate(const std::filesystem::path& installedRelativeToProgram);

  const Sprite& SpriteById(std::string_view id) override;
  const List<const Sprite*>& Sprites(std::string_view path) override;
  const List<const Template*>& Templates(std::string_view path) override;
  const Node& Data(std::string_view path) override;
  const ScenePlan& Plan(std::string_view scene) override;
  TemplatePairs Rekind(std::string_view scene, glm::ivec2 from, glm::ivec2 to) override;
  float ClipLength(std::string_view clip) override;

  /// Makes every template once in the empty scene, so that a wrong one shows before a game needs it.
  void CheckTemplates(Scene& scene);

  bool HasData(std::string_view path) const;
  /// The paths of the data files in a folder, in the order of their names.
  List<std::string> DataIn(const std::string& folder, bool withSubfolders = false) const;
  std::filesystem::path ClipFile(std::string_view clip) const;
  const std::filesystem::path& Folder() const { return folder_; }
  const Atlas& atlas() const { return atlas_; }

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  /// Entries with the list of their addresses, which is what scripts are given.
  template <class T>
  struct ResourceFolder {
    explicit ResourceFolder(std::vector<T> all) : entries(std::move(all)) {
      for (const T& entry : entries) list.push_back(&entry);
    }
    std::vector<T> entries;
    List<const T*> list;
  };

  void ReadSpriteFolders(const Node& file);
  const ScenePlan& PlanFor(std::string_view scene, const List<std::string>& kinds);
  const List<const Template*>& TemplatesFor(std::string_view path, const List<std::string>& kinds);

  std::filesystem::path folder_;
  Atlas atlas_;
  ByName<Node> data_;
  ByName<Sprite> spritesById_;
  ByName<ResourceFolder<Sprite>> sprites_;
  ByName<float> clipLengths_;
  // These two are kept for each kind of screen.
  ByName<ResourceFolder<Template>> templates_;
  ByName<ScenePlan> plans_;
};

}  // namespace platform
