// A sheep's hopping walk and its rests.
#include "scripts/Landscape/Sheep_script.h"

#include "scripts/Game_script.h"
#include "scripts/Landscape/Roaming.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Sheep_script);

namespace {

constexpr Vec3 kOnGround{0, 0.296f, -0.1f};
constexpr Vec3 kInAir{0, 0.346f, -0.1f};
constexpr float kSheepHalfHop = 0.15f;
constexpr float kHopAtOnce = 10;
constexpr float kAmble = 0.2f;

/// The sheep's quarters around the tile's centre, in the order of the flock's children.
constexpr std::array<Rect, 4> kQuarters = {{{{-0.3f, 0.05f}, {-0.05f, 0.3f}},
                                            {{0.05f, 0.05f}, {0.3f, 0.3f}},
                                            {{-0.3f, -0.3f}, {-0.05f, -0.05f}},
                                            {{0.05f, -0.3f}, {0.3f, -0.05f}}}};

}  // namespace

void Sheep_script::Start() {
  DefaultSprite = Self().Child(0).Sprite();
  GrazingSprite = Self().Child(1).Sprite();
  ShowGrazing(false);
  PlaceAt(RandomPointInQuarter(OnTile(Self().XY())));
}

void Sheep_script::Update() {
  if (GameScript->autocompleting) return;
  if (moving) Walk();
  // Tested after Walk, which may have just ended the walk, so the rest begins in the same update.
  // The flag keeps a running rest from being started anew each frame.
  if (!moving && !idleActionInProgress) StartRoutine(routine::kIdleActionCoroutine, IdleActionCoroutine());
}

void Sheep_script::Walk() {
  MoveTimer += Time::Delta();
  if (Arrived<Vec2>(MyPosition, Destination)) {
    // The flock reads switchingTiles to learn whether any sheep is still on its way to a new tile.
    moving = switchingTiles = false;
    DefaultSprite->Self().SetLocalPosition(kOnGround);
    MoveTimer = 0;
    return;
  }
  const Vec2 facing(Rightward(MyPosition, Destination) >= 0 ? -1 : 1, 1);
  DefaultSprite->Self().SetLocalScale(facing);
  GrazingSprite->Self().SetLocalScale(facing);
  PlaceAt(MoveToward<Vec2>(MyPosition, Destination, MoveSpeed * Time::Delta()));
  if (MoveTimer <= kSheepHalfHop) return;
  HopBoolInt = -HopBoolInt;
  DefaultSprite->Self().SetLocalPosition(HopBoolInt > 0 ? kInAir : kOnGround);
  MoveTimer = 0;
}

Routine Sheep_script::IdleActionCoroutine() {
  idleActionInProgress = true;
  // Three rests in four are spent grazing, but only on grown grass.
  ShowGrazing(Random::Below(0, 4) > 0 && MyMeadow->RegrowthInt >= MyMeadow->GrassGrowthLength);
  co_await Seconds(Random::Float(0.1f, 10));
  SetOff(OnTile(Self().XY()));
  MoveSpeed = kAmble;
}

void Sheep_script::MoveToTile(int DestInt) {
  // A rest left running would end later by sending the sheep to a point on the tile where it
  // stands, at ambling speed.
  StopRoutine(routine::kIdleActionCoroutine);
  SetOff(DestInt);
  // Each sheep draws its own speed, so the flock strings out on the way.
  MoveSpeed = Random::Float(0.25f, 0.45f);
  switchingTiles = true;
}

void Sheep_script::SetOff(int tile) {
  ShowGrazing(false);
  Destination = RandomPointInQuarter(tile);
  if (!moving) {
    // Ten seconds is well past the half hop of 0.15, so a resting sheep leaves the ground on its
    // first step. One already walking keeps its rhythm.
    MoveTimer = kHopAtOnce;
    HopBoolInt = -1;
  }
  moving = true;
  // MoveToTile may have cut the rest short, and with the flag still up Update would never begin
  // another.
  idleActionInProgress = false;
}

void Sheep_script::Settle() {
  StopRoutine(routine::kIdleActionCoroutine);
  moving = idleActionInProgress = switchingTiles = false;
  DefaultSprite->Self().SetLocalPosition(kOnGround);
  // It jumped with the flock from where it stood, which lies in its quarter only if it had arrived there:
  // one still on its way, or left behind by the last move, comes down at the nearest point of its quarter.
  const Vec2 centre = MyMeadow->MyTileScript->Self().XY();
  const Rect quarter = Quarter();
  // In the first quarter, an offset of -0.5 across and 0.1 up becomes -0.3 and 0.1.
  PlaceAt(centre + glm::clamp(Self().XY() - centre, quarter.min, quarter.max));
}

void Sheep_script::ResetMyPostion() { MyPosition = Vec3(Self().XY(), NewYToZ(Self().XY(), "Worker")); }

void Sheep_script::PlaceAt(Vec2 point) {
  // MyPosition holds the depth relative to the board, while the object itself gets the board's
  // depth added.
  MyPosition = Vec3(point, NewYToZ(point, "Worker"));
  Self().SetPosition(point, BoardGO->Z() + MyPosition.z);
}

void Sheep_script::ShowGrazing(bool grazing) {
  DefaultSprite->enabled = !grazing;
  GrazingSprite->enabled = grazing;
}

Rect Sheep_script::Quarter() const {
  const std::size_t index = Self().SiblingIndex();
  // A fifth child has no entry and gets a default Rect, which avoids reading past the array.
  return index < kQuarters.size() ? kQuarters[index] : Rect{};
}

Vec3 Sheep_script::RandomPointInQuarter(int tile) const {
  const Rect quarter = Quarter();
  return Tiles[tile]->Self().Position() +
         Vec3{Random::Float(quarter.min.x, quarter.max.x), Random::Float(quarter.min.y, quarter.max.y), 0};
}

}  // namespace hearthmere
