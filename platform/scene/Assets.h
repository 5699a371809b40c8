// What can be loaded by resource path: sprites, templates and plain data.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace platform {

/// A drawing in the atlas.
struct Picture {
  /// Where one copy lies on the page, in pixels.
  struct Copy {
    int x, y, width, height;
  };

  std::string id;
  int page = 0;
  /// The extent around the pivot, in world units.
  Rect box;
  /// The nine-slice borders in world units: left and bottom, right and top.
  Vec2 sliceMin{0}, sliceMax{0};
  /// The drawing at full size and then halved again and again.
  std::vector<Copy> copies;
};

/// A picture under the name that a resource folder gives it.
struct Sprite {
  std::string name;
  const Picture* picture = nullptr;
};

/// The plan of an object with its components and children.
struct Template {
  struct Piece {
    const ComponentType* type;
    Node fields;
  };

  std::string name, tag, layer;
  Vec3 position{0};
  float rotation = 0;
  Vec2 scale{1};
  bool active = true;
  std::vector<Piece> components;
  std::vector<Template> children;
};

/// The plan of a scene, with the classes whose start steps come first and last, in their order.
/// Between them, children start before their parents.
struct ScenePlan {
  std::vector<Template> objects;
  List<std::string> startFirst, startLast;
};

/// How the plans read so far change when the screen becomes another kind of screen (portrait or
/// landscape, narrow, wide).
struct TemplatePairs {
  /// Each template with the one that stands in its place for the new screen, or null where none does.
  std::unordered_map<const Template*, const Template*> counterpart;
  /// Children that only the new screen has, by the template of their parent for the old one.
  std::unordered_multimap<const Template*, const Template*> added;
};

/// The source of all content. What it hands out lives as long as it does; what is missing throws.
class Assets {
 public:
  virtual ~Assets() = default;
  virtual const Sprite& SpriteById(std::string_view id) = 0;
  virtual const List<const Sprite*>& Sprites(std::string_view path) = 0;
  virtual const List<const Template*>& Templates(std::string_view path) = 0;
  virtual const Node& Data(std::string_view path) = 0;
  virtual const ScenePlan& Plan(std::string_view scene) = 0;
  /// Pairs the plan of the scene and the templates read so far for a screen of the size `from` with
  /// those for one of the size `to`. Empty where both sizes are the same kind of screen.
  virtual TemplatePairs Rekind(std::string_view scene, glm::ivec2 from, glm::ivec2 to) = 0;
  /// The length of a sound clip in seconds.
  virtual float ClipLength(std::string_view clip) = 0;
};

namespace Resources {
const Sprite* LoadSprite(std::string_view path);
/// A whole resource folder, in its order.
const List<const Sprite*>& LoadSprites(std::string_view path);
/// A picture by its id in assets/art.
const Sprite* LoadPicture(std::string_view id);
/// "Prefabs/Card" is assets/templates/Prefabs/Card.yaml.
const Template* LoadTemplate(std::string_view path);
/// "Tools" is the list in assets/templates/Tools.yaml.
const List<const Template*>& LoadTemplates(std::string_view path);
/// "texts/korean" is assets/texts/korean.yaml.
const Node& LoadData(std::string_view path);
}  // namespace Resources

/// Makes a root object named after the template with "(Clone)" added, placed as the template says.
Object& Instantiate(const Template* plan);
/// The same at a place and rotation in the world.
Object& Instantiate(const Template* plan, Vec3 position, float rotation);

}  // namespace platform
