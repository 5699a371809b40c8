/*
 * Moves a board cell between its unplaced, laid and end-of-map states and keeps its picture, edges
 * and way-points in step with its ground and rotation. SetGround lays a tile: it stores the kind,
 * draws it, works out the points and, unless the tile is a card, ties it into the board, where it
 * may gain vegetation, a boat or a place in the road network. SetRotation derives the four border
 * codes from kind and rotation, so they hold only for the ground known at that moment. The
 * neighbour queries go by index through the shared Tiles list and count on being asked of inner
 * tiles.
 */
#include "scripts/TileAndCard/Tile_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/NameTable.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Tile_script);

namespace {

/// The kinds whose texture has another name than they have.
constexpr NamePair kBorrowedTextures[] = {{ground::kBridge, "Water"},
                                          {ground::kBoat, "Water"},
                                          {ground::kPond, "Water"},
                                          {ground::kShepherd, "Meadow"},
                                          {ground::kGrainSilo, "Building Lot"},
                                          {ground::kAppleOrchard, "Empty Orchard"},
                                          {ground::kTWell, "Well (Ground)"}};

/// The vegetation status of each kind that has one, fields aside.
constexpr NamePair kVegetation[] = {
    {ground::kMeadow, ground::kMeadow},     {ground::kShepherd, ground::kMeadow},
    {ground::kForest, ground::kForest},     {ground::kAppleOrchard, ground::kAppleOrchard},
    {ground::kMountain, ground::kMountain}, {ground::kMine, ground::kMountain}};

constexpr std::string_view kNeverTurned[] = {ground::kWater, ground::kBoat, ground::kCliffs};
// RotateWater turns the ground picture of these kinds to the view. A well is listed here but not
// among the kinds never turned, since AutoRotation still has to set its rotation and edges.
constexpr std::string_view kTurnedWithTheView[] = {ground::kWater, ground::kWell, ground::kPond,
                                                   ground::kBoat, ground::kCliffs};
// A pond is left out, so it adds nothing to a lobster catch.
constexpr std::string_view kWaterKinds[] = {ground::kWater, ground::kBridge, ground::kBoat, ground::kCliffs};

/// A pond lies close on its water; a bridge stands higher, so that boats pass under it.
constexpr float kPondDepth = -0.1f;

bool IsField(std::string_view kind) { return kind.starts_with(ground::kField); }

/// Roads are drawn from above and turn with their tile; all other grounds have an "up".
bool StandsUpright(std::string_view kind) {
  // Wells and bridges stand upright whatever their edges. For other kinds one road side is enough
  // to lie flat, and as only its presence counts, the edges at rotation 0 will do.
  return kind == ground::kWell || kind == ground::kBridge || !Contains(EdgesOf(kind, 0), edge::kRoad);
}

}  // namespace

// Opens all four sides, so that no edge code of an earlier state lingers on a tile without a laid
// card.
void Tile_script::SetUnplaced(const char* content, Color color) {
  Content = content;
  for (int side = 0; side < kSideCount; ++side) Border(side) = edge::kFree;
  GroundSprite().color = color;
}

void Tile_script::Activate() { SetUnplaced(state::kFree, kWhite.WithAlpha(Board_script::FaintAlpha())); }

void Tile_script::ActivateHalf() { SetUnplaced(state::kLocked, kWhite.WithAlpha(0.05f)); }

// Keeps the present colour and takes only its opacity away.
void Tile_script::Deactivate() { SetUnplaced(state::kLocked, GroundSprite().color.WithAlpha(0)); }

void Tile_script::MarkAsEndOfFile() {
  Content = state::kEndOfMap;
  GroundSprite().sprite = nullptr;
  Self().Child(kOutlineChild).Sprite().sprite = nullptr;
  Self().Child(kBuildingHolderChild).SetActive(false);
  // The ring takes neither taps nor the board's ray.
  Self().Box().enabled = false;
  Self().Child(kRayTargetChild).Box().enabled = false;
}

void Tile_script::ActivateSurroundings() {
  for (int side = 0; side < kSideCount; ++side) {
    const Ref<Tile_script> neighbour = Neighbour(side);
    // Laid tiles and the ring have other states and so stay as they are.
    if (neighbour->Content == state::kLocked) neighbour->Activate();
  }
}

void Tile_script::Clear() {
  // Must run before GroundString is emptied below, as the kind decides whether there are trees to
  // fell.
  if (TilePlusScript && GroundString == ground::kForest) {
    for (const Ref<Tree_script>& tree : TilePlusScript->Trees) {
      if (tree) tree->Self().Destroy();
    }
    TilePlusScript->TilePlusStatus.clear();
  }
  // With the reference gone, JoinBoard gives the next ground that has vegetation a component of
  // its own.
  TilePlusScript = nullptr;
  DestroyAllChildren(Self().Child(kBuildingHolderChild));
  BuildingScript = nullptr;
  GroundString = BuildingString = BonusString = "";
  SetGroundTexture(FindGroundTextureInt("White Square With Corners"));
  // Follows SetGroundTexture, which resets the colour to white.
  GroundSprite().color = kBlack;
  Self().Child(kOutlineChild).Sprite().enabled = false;
}

bool Tile_script::IsGroundKind(std::string_view kind) {
  // A kind is known if its texture is found, under a borrowed name or else its own; a negative
  // index means there is none.
  return FindGroundTextureInt(LookUp(kBorrowedTextures, kind, kind)) >= 0;
}

void Tile_script::SetGround(std::string setString) {
  if (setString.empty()) {
    Deactivate();
  } else {
    GroundString = std::move(setString);
    Content = state::kSet;
    ShowGround();
  }
  DetermineStaticPoints();
  DetermineRotatedPoints();

  const bool turnsWithView = Contains(kTurnedWithTheView, GroundString);
  if (turnsWithView) RotateWater();
  const bool standsUpright = GroundString == ground::kBridge;
  // The tag tells how the ground follows a turn of the view. The empty one matters too: it removes
  // what an earlier ground has left.
  Self().Child(kGroundChild).SetTag(turnsWithView ? kToBeRotated : standsUpright ? kStandsWithView : "");
  if (!isCard) JoinBoard();
}

void Tile_script::ShowGround() {
  if (GroundString == ground::kBridge) ShowOverlay(BridgeSprite, false);
  if (GroundString == ground::kPond) {
    ShowOverlay(PondSprite, true);
    Self().Child(kOverlayChild).SetLocalZ(kPondDepth);
    // Only now does GroundString say pond, so a rotation set earlier has not reached the overlay
    // yet.
    SetRotation(RotationInt);
  }
  // On the board a well takes the texture of its ground alone, on a card the one named after the
  // kind.
  const bool wellOnBoard = GroundString == ground::kWell && !isCard;
  const std::string_view texture =
      wellOnBoard ? "Well (Ground)" : LookUp(kBorrowedTextures, GroundString, GroundString);
  SetGroundTexture(FindGroundTextureInt(texture));
  if (GroundString == ground::kTWell) GroundSprite().sprite = Resources::LoadSprite("Sprites/Grounds/TWell");
  GroundSprite().upright = StandsUpright(GroundString);
  Self().Child(kOutlineChild).Sprite().enabled = true;
}

void Tile_script::JoinBoard() {
  GameScript->LastTilePlaced = this;
  const std::string_view status = IsField(GroundString) ? ground::kField : LookUp(kVegetation, GroundString);
  // A component that is already there is kept, so laying the ground again does not set up the
  // vegetation twice.
  if (!status.empty() && !TilePlusScript) {
    TilePlusScript = Self().Add<TilePlus_script>();
    TilePlusScript->MyTileScript = this;
    TilePlusScript->TilePlusStatus = status;
    TilePlusScript->Init();
  }
  if (GroundString == ground::kBoat) GameScript->SpawnBoat(MyInt);

  const bool newRoad = IsRoadPiece(GroundString) || GroundString == ground::kBridge;
  // A new road can shorten remembered routes, so those that might gain are forgotten. While
  // gameStart is set or a LoadPrefix is present, the cache stays as it is.
  if (newRoad && !gameStart && LoadPrefix.empty()) GlobalNavigationController->CleanUpPathList();
}

void Tile_script::SetGroundTexture(int tex) {
  // The index goes straight into the list, so it must not be the negative one of an unknown kind;
  // IsGroundKind tells beforehand.
  GroundSprite().sprite = GroundTextures[tex];
  GroundSprite().color = kWhite;
}

void Tile_script::ShowOverlay(const Sprite* sprite, bool upright) {
  Object& overlay = Self().Child(kOverlayChild);
  // An overlay turned with the tile no longer turns with the view.
  if (overlay.Tag() == kStandsWithView) overlay.SetTag("");
  ExtraSprite = overlay.Sprite();
  ExtraSpriteShadow = overlay.Child(1).Sprite();
  ExtraSprite->sprite = sprite;
  ExtraSprite->upright = upright;
  ExtraSpriteShadow->sprite = nullptr;
  overlay.SetLocalScale(1);
}

void Tile_script::SetExtraSprite(const Sprite* spriteToSet, bool withShadow, float shrinkFactor) {
  // Comes first because ShowOverlay removes the shadow and sets the scale back to 1, which the
  // lines below then replace.
  ShowOverlay(spriteToSet, true);
  if (withShadow) ExtraSpriteShadow->sprite = spriteToSet;
  StandUpright(ExtraSprite->Self());
  ExtraSprite->Self().SetLocalScale(shrinkFactor);
}

void Tile_script::SetRotation(int rot) {
  if (Contains(kNeverTurned, GroundString)) return;
  const float degrees = -90.0f * rot;
  Object& holder = Self().Child(kBuildingHolderChild);
  // Bridge and pond are overlays on water: the water stays square to the view and the overlay
  // alone carries the rotation.
  if (GroundString == ground::kBridge || GroundString == ground::kPond) {
    StandUpright(Self().Child(kGroundChild));
    Self().Child(kOverlayChild).SetRotation(degrees);
  } else {
    Self().Child(kGroundChild).SetRotation(degrees);
    holder.SetRotation(degrees);
  }
  if (!BuildingString.empty()) holder.Child(0).SetLocalRotation(0);

  RotationInt = rot;
  // One quarter turn gives -90 degrees, so up (0, 1) becomes (1, 0) and right (1, 0) becomes (0,
  // -1).
  RotationVectorUp = Rotated({0, 1}, degrees);
  RotationVectorRight = Rotated({1, 0}, degrees);
  DeterminEdgeInfo();
  DetermineRotatedPoints();
}

void Tile_script::RandomizeRotation() {
  RotationInt = Random::Below(0, kSideCount);
  SetRotation(RotationInt);
}

void Tile_script::AutoRotation() {
  if (IsField(GroundString) || GroundString == ground::kWell) RotateDown();
}

void Tile_script::FollowView() {
  AutoRotation();
  DetermineRotatedPoints();
}

void Tile_script::RotateDown() { SetRotation(landscape ? 3 : 0); }

void Tile_script::RotateWater() {
  AutoRotation();
  // Has to follow AutoRotation, which for a well turns this same child to the tile's rotation.
  if (Contains(kTurnedWithTheView, GroundString)) Self().Child(kGroundChild).SetRotation(CurrentQuaternion);
}

void Tile_script::DeterminEdgeInfo() {
  const Edges edges = EdgesOf(GroundString, RotationInt);
  for (int side = 0; side < kSideCount; ++side) Border(side) = edges[side];
}

std::string& Tile_script::Border(int side) {
  // The order is that of the side numbers, clockwise from the north, and not that in which the
  // fields are declared. A side outside 0 to 3 throws.
  const std::array borders{&BorderNothString, &BorderEastString, &BorderSouthString, &BorderWestString};
  return *borders.at(side);
}

void Tile_script::ReplaceBorders(std::string_view from, std::string_view to) {
  for (int side = 0; side < kSideCount; ++side) {
    if (Border(side) == from) Border(side) = to;
  }
}

Ref<Tile_script> Tile_script::Neighbour(int side) const {
  // A row is BoardSizeX long. With rows of 10, tile 34 has 24 to the north, 35 to the east, 44 to
  // the south and 33 to the west. Row ends are not looked at, so a tile at the rim would get one
  // from another row.
  const std::array steps{-BoardSizeX, 1, BoardSizeX, -1};
  const int index = MyInt + steps.at(side);
  return index < Tiles.Count() ? Tiles[index] : nullptr;
}

Ref<Tile_script> Tile_script::RotatedNeighbour(int side) const {
  if (RotationInt < 0 || RotationInt >= kSideCount) return nullptr;
  // After one quarter turn the tile's own north side looks to the board's east, so side 0 is
  // answered with the neighbour on side 1.
  return Neighbour(Turned(side, RotationInt));
}

Edges Tile_script::FacingEdges() const {
  Edges facing;
  // Two quarter turns lead to the opposite side: the northern neighbour is asked for its southern
  // border.
  for (int side = 0; side < kSideCount; ++side) facing[side] = Neighbour(side)->Border(Turned(side, 2));
  return facing;
}

std::string Tile_script::NeighbouringBonus() const {
  for (int side = 0; side < kSideCount; ++side) {
    if (!Neighbour(side)->BonusString.empty()) return Neighbour(side)->BonusString;
  }
  return "";
}

bool Tile_script::isWaterTile() const { return Contains(kWaterKinds, GroundString); }

bool Tile_script::isMountainTile() const {
  return GroundString == ground::kMountain || GroundString == ground::kMine;
}

// Starts at 1 for the tile itself. Open water all around gives 1 + 4 sides + 4 corners = 9; a
// straight river running north to south gives 3.
int Tile_script::FishingChanceLobster() const {
  if (!isWaterTile()) return 0;
  int chance = 1;
  for (int side = 0; side < kSideCount; ++side) {
    if (!Neighbour(side)->isWaterTile()) continue;
    ++chance;
    const int next = Turned(side, 1);
    // A corner counts only if both sides next to it are water. Pairing each side with the next one
    // clockwise visits every corner once.
    if (Neighbour(next)->isWaterTile() && Neighbour(side)->Neighbour(next)->isWaterTile()) ++chance;
  }
  return chance;
}

}  // namespace hearthmere
