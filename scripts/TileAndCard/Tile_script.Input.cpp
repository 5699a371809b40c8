// What a tile does with the pointer, and its queue of rising icons.
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Interface/UpAndDissolve_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

constexpr float kDoubleTapSeconds = 0.4f;
constexpr float kSecondsBetweenIcons = 0.85f;
constexpr float kRisingIconDepth = -79;

}  // namespace

// A board has hundreds of tiles, so each sleeps once both of its timers have run out.
void Tile_script::Update() {
  DoubleTapTimer = std::min(DoubleTapTimer + Time::Delta(), 1.0f);
  IconReleasedTimer = std::min(IconReleasedTimer + Time::Delta(), 1.0f);
  if (!IconsToReleaseList.empty() && IconReleasedTimer > kSecondsBetweenIcons) {
    ReleaseIconNow(IconsToReleaseList.front(), IconToReleaseValue.front());
    IconReleasedTimer = 0;
  }
  SetUpdating(DoubleTapTimer < 1 || IconReleasedTimer < 1);
}

void Tile_script::ReleaseFreeInventoryIcon(const std::string& content, int count) {
  const Vec3 waitingPlace(Self().XY(), depth::kHidden);
  Object& icon = content == "Blank" ? NewObject("Blank")
                                    : IconReleaser_script::MakeRisingIcon(content, count, waitingPlace);
  // On the tile it goes with the board, should the game end before its turn comes.
  icon.SetParent(Self());
  icon.SetActive(false);
  IconsToReleaseList.push_back(icon);
  IconToReleaseValue.push_back(content == "Blank" ? 0 : count);
  SetUpdating(true);
}

void Tile_script::ReleaseIconNow(Ref<Object> iconGO, int value) {
  iconGO->SetZ(kRisingIconDepth);
  iconGO->SetActive(true);
  if (!iconGO->Get<UpAndDissolve_script>()) iconGO->Add<UpAndDissolve_script>();
  iconGO->SetParent(BoardGO->Child(Board_script::kIconLayer));
  IconsToReleaseList.Remove(iconGO);
  IconToReleaseValue.Remove(value);
}

void Tile_script::CancelAllIcons() {
  IconsToReleaseList.clear();
  IconToReleaseValue.clear();
}

void Tile_script::Mark() {
  doNotShowCardSelectorOnUnmark = true;
  UnMarkMarkedObject();
  doNotShowCardSelectorOnUnmark = false;

  MarkedTile = this;
  MarkedObject = Self();
  MarkedObjectIsType = isCard ? "Card" : "Tile";
  marked = true;
  GameMarkerScript->Self().SetPosition(Self().Position());
  GameMarkerScript->BlinkOn();
}

Vec2 Tile_script::PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

Vec2 Tile_script::PointerTravel() const {
  return PointerInWorld() - Camera::Main()->ScreenToWorld(pressPoint_);
}

void Tile_script::OnPress() {
  if (MarkedObjectIsType == "Worker") return;
  pressPoint_ = Input::PointerPosition();
  DragPositionAlpha = Vec3(PointerInWorld(), 0);
  CardHolderScript->DisableAllQuestionmarks();
}

void Tile_script::OnDrag() {
  if (MarkedObjectIsType == "Worker") return;
  DragDistance = glm::length(PointerTravel());
  if (DragDistance <= kDragThreshold) return;
  dragAttempt = true;
  if (!GameScript->mapView) CameraScript->StartDrag();
}

void Tile_script::OnRelease() {
  if (MarkedObjectIsType == "Worker" || std::exchange(dragAttempt, false)) return;
  // The board behind the main menu is only scenery.
  if (!GameScript->gameInProgress) return;
  if (GameScript->mapView) {
    CameraScript->ZoomInToDefaultOnTransform(Self());
    CameraScript->ShowUIElements();
  } else if (!SnappedCard) {
    OnTap();
  }
}

void Tile_script::OnTap() {
  const bool doubleTap = std::exchange(DoubleTapTimer, 0.0f) < kDoubleTapSeconds;
  SetUpdating(true);
  if (doubleTap) {
    Log("Double Tap!");
    if (HasFollowable()) {
      MarkedTile = this;
      MenuScript->ShowWorker();
    }
    return;
  }
  // A tap beside an open menu or scroll is not meant for the board.
  if (!MenuScript->OpenMenuString.empty() || ScrollsManager->InfoScroll->shown) return;
  // An empty lot and the land not yet laid have nothing to tell, so they only put the marker away.
  const bool emptyLot = GroundString == ground::kBuildingLot && BuildingString.empty();
  if (Content == state::kSet && !emptyLot) {
    Mark();
  } else if (MarkedObjectIsType == "Tile") {
    UnMarkMarkedObject();
  }
}

bool Tile_script::HasFollowable() const {
  return MyWorker || GroundString == ground::kBoat || GroundString == ground::kShepherd;
}

}  // namespace hearthmere
