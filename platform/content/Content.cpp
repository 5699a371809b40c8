/*
 * Loads pictures, sprites, data files, templates and scene plans from the assets folder and caches
 * them by name. The constructor ties the atlas's picture ids to the sprite names in the art files;
 * the rest is read on request, YAML coming through Data and then, for templates and plans, through
 * an Expander. Plans and templates depend on the kind of screen, so their cache keys carry it and
 * one path can have several readings side by side. Rekind matches two such readings by name when
 * the screen changes its shape.
 */
#include "platform/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>

#include "platform/content/Expander.h"
#include "platform/content/YamlFile.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The width over the height below which a screen is more slender than 16:9.
constexpr float kNarrowPortrait = 0.56f;
// A 1920x1080 screen is 1.78 and stays below this; 2400x1080 is 2.22 and counts as narrow.
constexpr float kNarrowLandscape = 1.8f;
/// The width over the height above which a portrait screen is wider than what is laid out for 16:9
/// reaches, as a tablet's is.
constexpr float kWidePortrait = 0.63f;

List<std::string> ScreenKinds(glm::ivec2 size) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  List<std::string> kinds{aspect > 1 ? "landscape" : "portrait"};
  if (aspect < kNarrowPortrait || aspect > kNarrowLandscape) kinds.push_back("narrow");
  if (aspect > kWidePortrait && aspect < 1 / kWidePortrait) kinds.push_back("wide");
  return kinds;
}

List<std::string> ScreenKinds() { return ScreenKinds({Screen::Width(), Screen::Height()}); }

// Builds a cache key such as "Prefabs/Card portrait narrow". The order of the kinds is part of the
// key, so the lists have to keep the order that ScreenKinds gives them.
std::string ForScreen(std::string_view path, const List<std::string>& kinds) {
  return fmt::format("{} {}", path, fmt::join(kinds, " "));
}

/// Pairs two lists of siblings by their names, the first of a name with the first, and so on.
void PairSiblings(const Template* parent, std::span<const Template* const> before,
                  std::span<const Template* const> after, TemplatePairs& pairs);

/// A resize sets again only what the new reading states, so a field that one reading sets and the other
/// leaves to its default would keep the old reading's value.
void RequireSameFields(const Template& before, const Template& after) {
  const std::size_t count = std::min(before.components.size(), after.components.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Components are matched by position, so after the first difference in type the remaining ones
    // no longer correspond and are not compared.
    if (before.components[i].type != after.components[i].type) break;
    const Node& kept = after.components[i].fields;
    for (const Node& field : before.components[i].fields.items) {
      if (!kept.Find(field.key)) {
        field.Fail(
            fmt::format("\"{}\" is set on \"{}\" for one shape of screen alone; state it for every shape",
                        field.key, before.name));
      }
    }
  }
}

void PairTemplates(const Template& before, const Template& after, TemplatePairs& pairs) {
  // One call finds only the fields that its second argument lacks, hence both directions.
  RequireSameFields(before, after);
  RequireSameFields(after, before);
  pairs.counterpart.emplace(&before, &after);
  std::vector<const Template*> oldChildren, newChildren;
  for (const Template& child : before.children) oldChildren.push_back(&child);
  for (const Template& child : after.children) newChildren.push_back(&child);
  PairSiblings(&before, oldChildren, newChildren, pairs);
}

void PairSiblings(const Template* parent, std::span<const Template* const> before,
                  std::span<const Template* const> after, TemplatePairs& pairs) {
  std::vector<bool> taken(before.size());
  // With A, B, A before and A, A, C after, the two A pair in order, C is added under the parent,
  // and B gets a null counterpart. The subtraction below turns the address of the candidate into
  // its index in `taken`.
  for (const Template* next : after) {
    const auto match = std::ranges::find_if(before, [&](const Template* const& old) {
      return !taken[&old - before.data()] && old->name == next->name;
    });
    if (match == before.end()) {
      // Roots have no parent to be filed under, so a new root without a match is left out of the
      // result.
      if (parent) pairs.added.emplace(parent, next);
      continue;
    }
    taken[match - before.begin()] = true;
    PairTemplates(**match, *next, pairs);
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Only the top of a dropped branch is entered; its children get no entry of their own.
    if (!taken[i]) pairs.counterpart.emplace(before[i], nullptr);
  }
}

/// An Ogg Vorbis file states its sample rate in its first packet and its sample count on its last page.
float ReadOggLength(const fs::path& file) {
  constexpr std::size_t kRateInHeader = 12, kSamplesInPage = 6;
  std::ostringstream stream;
  stream << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string_view bytes = stream.view();
  // The rate lies 12 bytes into the identification packet, after the 7 bytes of this mark, a
  // 4-byte version and a channel count. The sample count lies 6 bytes into a page. Searching from
  // the end finds the page that holds the total.
  const std::size_t header = bytes.find("\x01vorbis"), lastPage = bytes.rfind("OggS");
  std::uint32_t rate = 0;
  std::int64_t samples = 0;
  // The header lies before the last page, so 24 bytes of room after the page's start cover both
  // reads. A file that could not be opened gives no bytes, fails here and leaves the rate at zero,
  // which throws below.
  if (header < lastPage && lastPage != std::string_view::npos &&
      lastPage + 2 * kRateInHeader < bytes.size()) {
    std::memcpy(&rate, &bytes[header + kRateInHeader], sizeof rate);
    std::memcpy(&samples, &bytes[lastPage + kSamplesInPage], sizeof samples);
  }
  if (rate == 0 || samples <= 0)
    throw ContentError(fmt::format("{} is missing or is no sound", file.string()));
  // 88200 samples at a rate of 44100 make 2 seconds.
  return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

// folder_ is declared before atlas_ and so is ready when the atlas path is built from it. The
// sprites point into atlas_.pictures, which must therefore stay unchanged, and spritesById_ has to
// be full before the art files are read against it.
Content::Content(fs::path folder) : folder_(std::move(folder)), atlas_(folder_ / "baked") {
  for (const auto& [id, picture] : atlas_.pictures) spritesById_[id] = {id, &picture};
  for (const std::string& file : DataIn("art")) ReadSpriteFolders(Data(file));
}

fs::path Content::Locate(const fs::path& installedRelativeToProgram) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  // Normalizing resolves the ".." in the text of the path: a program in /usr/bin with
  // "../share/game" gives /usr/share/game.
  return exists(program / "assets") ? program / "assets"
                                    : (program / installedRelativeToProgram).lexically_normal();
}

void Content::ReadSpriteFolders(const Node& file) {
  for (const Node& folder : file.items) {
    std::vector<Sprite> entries;
    for (const Node& entry : folder.items) {
      if (entry.items.size() != 1) entry.Fail("expected \"sprite name: picture id\"");
      const Node& id = entry.items[0];
      // Checked ahead of SpriteById so that the error comes from the node that names the picture.
      if (!spritesById_.contains(id.scalar)) id.Fail(fmt::format("there is no picture \"{}\"", id.scalar));
      entries.push_back({id.key, SpriteById(id.scalar).picture});
    }
    // The YAML reader already refuses a key that stands twice in one file, so a clash here comes
    // from a different file.
    if (!sprites_.try_emplace(folder.key, std::move(entries)).second)
      folder.Fail("another file has this folder too");
  }
}

const Sprite& Content::SpriteById(std::string_view id) {
  const auto found = spritesById_.find(id);
  if (found == spritesById_.end()) throw ContentError(fmt::format("there is no picture \"{}\"", id));
  return found->second;
}

const List<const Sprite*>& Content::Sprites(std::string_view path) {
  const auto found = sprites_.find(path);
  if (found == sprites_.end())
    throw ContentError(fmt::format("assets/art: no file lists the sprites \"{}\"", path));
  return found->second.list;
}

const List<const Template*>& Content::Templates(std::string_view path) {
  return TemplatesFor(path, ScreenKinds());
}

const List<const Template*>& Content::TemplatesFor(std::string_view path, const List<std::string>& kinds) {
  const std::string key = ForScreen(path, kinds);
  if (!templates_.contains(key)) {
    // Built in place because a ResourceFolder lists the addresses of its own entries, and a copy's
    // list would still point into the original.
    templates_.try_emplace(key, Expander(*this, kinds).Expand(Data(fmt::format("templates/{}", path))));
  }
  return templates_.at(key).list;
}

const Node& Content::Data(std::string_view path) {
  if (const auto found = data_.find(path); found != data_.end()) return found->second;
  const std::string file = fmt::format("{}.yaml", path);
  // Map nodes do not move, so references handed out earlier survive later reads, which the
  // Expander relies on while it loads further files. When reading throws, nothing is stored and
  // the next call tries again.
  return data_.emplace(path, ReadYamlFile(folder_ / file, "assets/" + file)).first->second;
}

const ScenePlan& Content::Plan(std::string_view scene) { return PlanFor(scene, ScreenKinds()); }

const ScenePlan& Content::PlanFor(std::string_view scene, const List<std::string>& kinds) {
  const std::string key = ForScreen(scene, kinds);
  if (const auto found = plans_.find(key); found != plans_.end()) return found->second;
  const Node& file = Data(fmt::format("scenes/{}", scene));
  // The expansion may throw, so the plan is finished before it enters the cache.
  ScenePlan plan{Expander(*this, kinds).Expand(file["objects"])};
  if (const Node* start = file.Find("start")) {
    (*start)["first"].Into(plan.startFirst);
    (*start)["last"].Into(plan.startLast);
  }
  return plans_.emplace(key, std::move(plan)).first->second;
}

TemplatePairs Content::Rekind(std::string_view scene, glm::ivec2 from, glm::ivec2 to) {
  const List<std::string> before = ScreenKinds(from), after = ScreenKinds(to);
  TemplatePairs pairs;
  if (before == after) return pairs;
  std::vector<const Template*> oldObjects, newObjects;
  for (const Template& object : PlanFor(scene, before).objects) oldObjects.push_back(&object);
  for (const Template& object : PlanFor(scene, after).objects) newObjects.push_back(&object);
  PairSiblings(nullptr, oldObjects, newObjects, pairs);

  // Objects made from a template file while the game ran take the file's other reading.
  const std::string suffix = ForScreen("", before);
  // TemplatesFor adds to templates_, so the paths are gathered before it is called.
  List<std::string> paths;
  for (const auto& [key, folder] : templates_) {
    if (key.ends_with(suffix)) paths.push_back(key.substr(0, key.size() - suffix.size()));
  }
  for (const std::string& path : paths) {
    PairSiblings(nullptr, TemplatesFor(path, before), TemplatesFor(path, after), pairs);
  }
  return pairs;
}

float Content::ClipLength(std::string_view clip) {
  if (const auto found = clipLengths_.find(clip); found != clipLengths_.end()) return found->second;
  return clipLengths_.emplace(clip, ReadOggLength(ClipFile(clip))).first->second;
}

void Content::CheckTemplates(Scene& scene) {
  constexpr std::string_view kFolder = "templates/";
  for (const std::string& file : DataIn("templates", /*withSubfolders=*/true)) {
    // One with values to fill in is checked where it is used.
    if (Data(file).Find("with")) continue;
    // Templates puts "templates/" in front again, so it is cut off here. Only the reading for the
    // current kind of screen is tried.
    for (const Template* plan : Templates(file.substr(kFolder.size()))) scene.Instantiate(*plan);
  }
  scene.Clear();
}

bool Content::HasData(std::string_view path) const {
  return data_.contains(path) || exists(folder_ / fmt::format("{}.yaml", path));
}

List<std::string> Content::DataIn(const std::string& folder, bool withSubfolders) const {
  List<std::string> paths;
  std::error_code missing;
  // With an error code, a folder that does not exist gives an empty list instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / folder, missing)) {
    // The extension is dropped because Data adds it: art/cards.yaml is listed as "art/cards".
    const std::string path = folder + "/" + entry.path().stem().string();
    if (entry.path().extension() == ".yaml") paths.push_back(path);
    if (withSubfolders && entry.is_directory()) paths.Append(DataIn(path, true));
  }
  std::ranges::sort(paths);
  return paths;
}

fs::path Content::ClipFile(std::string_view clip) const {
  return folder_ / "baked/sound" / fmt::format("{}.ogg", clip);
}

}  // namespace platform
