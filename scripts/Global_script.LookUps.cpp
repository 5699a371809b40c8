// The hub's look-ups: sprites and templates by name, tiles by place, depths by height on the screen.
#include "scripts/Global_script.h"
#include "scripts/NameTable.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

// The atlases hold their sprites in these orders.
// clang-format off
constexpr std::string_view kGroundTextureNames[] = {
    "Card Outline", "White Square With Corners", "Meadow", "Forest", "Mountain",
    "Road (Straight)", "Road (Bend)", "Road (T-Junction)", "Road (Junction)", "Building Lot",
    "Well", "Well (Ground)", "Empty Orchard", "Pond", "Cliffs", "Grazed Meadow", "Field",
    "Prospector's Building Lot", "Mine",
    "FieldPotato00", "FieldPotato01", "FieldPotato02", "FieldPotato03",
    "FieldWheat00", "FieldWheat01", "FieldWheat02", "FieldWheat03",
    "Extra Bridge", "Extra Crook", "Extra Pond", "Water"};

/// The pictures in the buildings' atlas that are no building's own, at their places.
constexpr std::pair<std::string_view, int> kBuildingPartSprites[] = {
    {"MillLowerPart", 20}, {"MillWings", 21}, {"Boat", 22}};

/// The same for the villagers' atlas, whose other pictures are the villagers' of the buildings' records.
constexpr std::pair<std::string_view, int> kVillagerPartSprites[] = {{"Fisherman Back", 12}};
// clang-format on

constexpr NamePair kOpposites[] = {
    {"North", "South"}, {"East", "West"}, {"South", "North"}, {"West", "East"}};

// Compares whole names and returns the first match's place in the span, so the order of the names
// is the result: a name inserted in the middle shifts every later index away from its sprite.
int PositionOf(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Returns the number stored beside the name, not the pair's own position: "Fisherman Back" is
// entry 0 of its table but yields 12.
int PlaceIn(std::span<const std::pair<std::string_view, int>> places, std::string_view name) {
  const auto found = std::ranges::find(places, name, &std::pair<std::string_view, int>::first);
  return found == places.end() ? -1 : found->second;
}

// Takes the first asset in load order whose name begins with the text. A result of 0 means either
// a match on the first asset or no match, and an empty list gives 0 as well, so a caller cannot
// detect a miss.
template <class Asset>
int FirstBeginningWith(const List<const Asset*>& assets, std::string_view beginning) {
  for (int i = 0; i < assets.Count(); ++i) {
    // Where one name begins another, such as "Jam" and "Jam Kitchen", the shorter text matches
    // both and the one loaded earlier wins. An empty text matches the first asset.
    if (assets[i]->name.starts_with(beginning)) return i;
  }
  return 0;
}

}  // namespace

// Brackets, blanks and case count: "Road (Bend)" gives 6, while "Road" gives -1.
int Global_script::FindGroundTextureInt(std::string_view textureToFind) {
  return PositionOf(kGroundTextureNames, textureToFind);
}

// A building's record takes precedence; the table of parts is tried only when no record has the
// name.
int Global_script::FindBuildingSpriteInt(std::string_view buildingToFind) {
  if (const building::Record* record = building::Find(buildingToFind)) return record->sprite;
  const auto part =
      std::ranges::find(kBuildingPartSprites, buildingToFind, &std::pair<std::string_view, int>::first);
  return part == std::end(kBuildingPartSprites) ? -1 : part->second;
}

// Searches the records by their worker, not by the building's name, and then falls back on the
// pictures that belong to no record.
int Global_script::FindSpriteInt(std::string_view type) {
  if (const building::Record* record = building::WithWorker(type)) return record->workerSprite;
  return PlaceIn(kVillagerPartSprites, type);
}

int Global_script::FindIconInt(std::string_view iconToFind) {
  return FirstBeginningWith(IconsResources, iconToFind);
}

int Global_script::FindUIIconInt(std::string_view iconToFind) {
  return FirstBeginningWith(UIIcons, iconToFind);
}

int Global_script::FindBuildingChildInt(std::string_view buildingToFind) {
  return FirstBeginningWith(BuildingChilds, buildingToFind);
}

int Global_script::FindToolInt(std::string_view toolToFind) { return FirstBeginningWith(Tools, toolToFind); }

// Searches the loaded sprites, not the Tools templates that FindToolInt searches, and demands the
// whole name, so a miss is visible as null.
const Sprite* Global_script::GetToolSprite(std::string_view toolString) {
  const auto found = std::ranges::find(ToolSprites, toolString, &Sprite::name);
  return found == ToolSprites.end() ? nullptr : *found;
}

// An unknown building and one whose record has no main good both give "", so the result does not
// tell them apart.
std::string Global_script::BuildingsItem(std::string_view building) {
  const building::Record* record = building::Find(building);
  return record && record->mainGood ? std::string(record->product) : "";
}

// The type must be one that FindBuildingSpriteInt knows, because its result is used as an index
// without a test for -1.
std::string Global_script::BuildingTypeToLanguageString(std::string_view type) {
  return BuildingSprites[FindBuildingSpriteInt(type)]->name;
}

// Inverse of GetTileInt: with 8 columns, tile 19 gives row floor(2.375) = 2 and column 19 - 16 =
// 3. BoardSizeX must be set first, as it is the divisor.
Vec2 Global_script::GetTileVector(int tileInt) {
  const float row = std::floor(static_cast<float>(tileInt) / BoardSizeX);
  return {tileInt - row * BoardSizeX, row};
}

// Both coordinates must lie on the grid: a column equal to BoardSizeX would address the first tile
// of the next row.
Ref<Tile_script> Global_script::GetTileFromVector(Vec2 myVector) {
  return Tiles[GetTileInt(static_cast<int>(myVector.x), static_cast<int>(myVector.y))];
}

Vec2 Global_script::PointBetween(int tileA, int tileB) {
  return (Tiles[tileA]->Self().XY() + Tiles[tileB]->Self().XY()) * 0.5f;
}

// Scales first and then shifts: a board at (10, 0) with scale 2 puts point (3, 1) at (16, 2). No
// rotation of the board is applied.
Vec3 Global_script::BoardPointToWorldPoint(Vec2 point) {
  return Vec3(BoardGO->LocalXY() + point * BoardGO->LocalScale(), -1);
}

std::string Global_script::OppositeCardinal(std::string_view cardinal) {
  return std::string(LookUp(kOpposites, cardinal, "NotACardinal"));
}

// The ray hits a child of the tile, hence the step to the parent. A blocker that catches the ray
// counts as no tile.
int Global_script::OnTile(Vec2 point) {
  const Ref<Object> hit = RayCast(point, "BoardTile");
  if (!hit || hit->Name() == "BoardRayBlocker") return -1;
  return hit->Parent()->Get<Tile_script>()->MyInt;
}

// Projects the position on the screen's up direction and scales it so that a board centred on the
// origin runs from 0 at the bottom to 1 at the top. In portrait with 10 rows, y = -5 gives depth
// -50 and y = 5 gives -10. Mill wings get -70 to -65, in front of that whole range.
float Global_script::NewYToZ(Vec2 position, std::string_view layer) {
  const Vec2 up = Rotated({0, 1}, CurrentQuaternion);
  // The absolute value keeps the extent positive when the turned up vector points along a negative
  // axis.
  const float boardHeight = glm::dot(glm::abs(up), Vec2(BoardSizeX, BoardSizeY));
  const float height = glm::dot(position, up) / boardHeight + 0.5f;
  return layer == "MillWings" ? -70 + 5 * height : -50 + 40 * height;
}

}  // namespace hearthmere
