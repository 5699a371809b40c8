// The way of a card from its slot onto a free tile and back, and the verdict that it gets there.
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/FaithPriceTag_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

constexpr float kDraggedScale = 1.8f;
constexpr float kReturnSpeed = 20;
constexpr float kSnappedDepth = -1;
constexpr float kLiftedDepth = -91;

/// How a card lies in its slot.
struct Rest {
  // Both are relative to the slot, as Settle applies them after making it the parent.
  float depth, scale;
};
constexpr Rest kInTray{-1, 1}, kInTreasury{-0.1f, 0.9f};
/// The children of the treasury's panel that hold its slots.
constexpr int kShopPlaces = 0, kFreePlaces = 1;

/// The tints of a snapped card's frame.
constexpr Color kFitTint{0.62f, 1, 0.5f, 1};
constexpr Color kMisfitTint{1, 0.4f, 0.36f, 1};

bool ScrollShown() { return Global_script::ScrollsManager->InfoScroll->shown; }

bool BoardIsOpen() { return !ScrollShown() && Global_script::MenuScript->OpenMenuString.empty(); }

// Once the game is over the message stays, even when a card goes home.
void ClearMessage() {
  if (!Global_script::GameScript->gameOver) Global_script::MessageToPlayerSystem->DeleteMessage();
}

}  // namespace

void Card_script::Update() {
  if (draggingFree) {
    // A snapped card stays on its tile instead of following, while SnapUnderPointer goes on
    // testing the pointer and releases the card when it leaves that tile.
    if (!snapped) FollowPointer();
    SnapUnderPointer();
  } else {
    HoveringOverTile = nullptr;
    if (returning) GlideBack();
  }
}

void Card_script::OnPress() {
  pressPoint_ = Input::PointerPosition();
  DragPositionAlphaCard = Vec3(PointerInWorld(), 0);
  // Keeps the grabbed spot under the pointer. A card at (5, 2) pressed at (4.5, 2) has the offset
  // (0.5, 0), so FollowPointer puts it at (7.5, 3) for a MousePoint of (7, 3).
  CardOffset = Vec3(Self().XY() - PointerInWorld(), 0);
  if (MarkedObject != &Self()) UnMarkMarkedObject();
}

void Card_script::OnDrag() {
  if (dragDisabled) return;
  DragVector = Vec3(PointerTravel(), 0);
  // Travel up to the threshold still counts as a tap, which OnRelease passes to OnSecondTap or
  // OnTapInSlot.
  if (!draggingFree && glm::length(DragVector) > kDragThreshold) BeginDrag();
}

void Card_script::OnRelease() {
  if (draggingFree) {
    Drop();
  } else if (snapped) {
    OnSecondTap();
  } else {
    OnTapInSlot();
  }
}

void Card_script::BeginDrag() {
  CardHolderScript->DisableAllQuestionmarks();
  // Taken before the card is detached, and only from a card in its slot. One picked up from the
  // board has the tile's scale, and one caught gliding home may still be enlarged; GlideBack would
  // then aim for the wrong size.
  if (Self().Parent()) DefaultScale = Self().Scale();
  Self().SetParent(nullptr);
  // The slot may have turned with the screen since the card was made.
  SetRotation(RotationInt);

  if (!ScrollShown()) MenuScript->CloseAllMenusAndInfoScroll();
  if (FromTreasury()) {
    ScorePanel->Show();
    FaithPointsPanel->Show();
  }
  if (MyFaithPriceTag) BibleMenu->DoClose();
  CameraScript->ShowFreeMenuIcons();
  CardHolderScript->Hide();
  draggingFree = true;
  // A card can be caught on its way home. If this stayed set, GlideBack would pull it off its new
  // tile once the drag was over.
  returning = false;
  // A snapped card lies flat without a shadow until Unsnap gives it one.
  if (!snapped) EnableShadow();
}

void Card_script::FollowPointer() {
  Self().SetPosition(Vec2(MousePoint + CardOffset), depth::kDraggedCard);
  CameraScript->KeepTransformInView(Self());
  ScaleToward(Vec2(kDraggedScale));
}

void Card_script::ScaleToward(Vec2 scale) {
  Self().SetLocalScale(MoveToward(Self().LocalScale(), scale, ScaleSpeed * Time::Delta()));
}

// Letting go comes before snapping, so one call can move the card between tiles. Snapped to 12
// with the pointer over free tile 13, it unsnaps and then snaps to 13; over an occupied tile it
// only unsnaps. An open menu or scroll prevents a new snap but does not undo an existing one.
void Card_script::SnapUnderPointer() {
  MousePoint.z = Self().Z() + 10;
  HoveringOverTile = RayCastToBoard(MousePoint);
  const bool overFreeTile = HoveringOverTile && HoveringOverTile->Content == state::kFree;
  if (snapped && (!overFreeTile || HoveringOverTile->MyInt != SnappedToInt)) Unsnap();
  if (!snapped && overFreeTile && BoardIsOpen()) SnapToTile(HoveringOverTile->MyInt);
}

void Card_script::Drop() {
  // A quick flick ends before the frame's steps have seen where it went.
  MousePoint = Vec3(PointerInWorld(), 0);
  SnapUnderPointer();
  EndDrag();
  // On a free tile the card only waits, whether it fits or not; the tap handled by OnSecondTap
  // places it or sends it home.
  if (snapped) {
    GameMarkerScript->InstantOn(true);
  } else {
    ReturnToHolder();
  }
  GameMarkerScript->LeaveCloseUp();
}

void Card_script::OnSecondTap() {
  GameMarkerScript->InstantOn(true);
  if (!markedGreen) {
    ReturnToHolder();
    SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollAway);
    return;
  }
  // While a turn is still running the tap does nothing and the card stays snapped, so it can be
  // tapped again later.
  if (!GameScript->turnDone) return;
  if (isShopCardToBuy && MenuScript->IssueWarning(GroundString)) return;
  if (BoardIsOpen()) StampToTile(SnappedToInt);
}

// Outside the open BibleMenu the first tap shows the question mark and the next one the card's
// info. Inside it, a card with a price tag is drawn instead, unless the tag is red, when the tap
// has no effect. A question mark that is already on takes precedence over both.
void Card_script::OnTapInSlot() {
  if (questionmarkOn) {
    ShowCardInfo();
    DisableQuestionmark();
  } else if (!MyFaithPriceTag || !BibleMenu->open) {
    EnableQuestionmark();
    SoundMaker->PlaySoundByString(sound::kClicks, sound::kCrunchyClick);
  } else if (!MyFaithPriceTag->red) {
    BibleMenu->DrawCard(CardHolderInt);
  }
}

Ref<Tile_script> Card_script::RayCastToBoard(Vec2 point) const {
  const int tile = OnTile(point);
  return tile < 0 ? nullptr : Tiles[tile];
}

void Card_script::SnapToTile(int tileInt) {
  MarkedObject = Self();
  MarkedObjectIsType = "Card";
  SnappedCard = this;
  // This and the tile's number must be set before CheckPosition, which judges the card by them.
  snapped = true;
  SnappedToInt = tileInt;
  SnappedToTile = Tiles[tileInt];

  ClearSpecialIcon();
  DisableShadow();
  Self().SetPosition(SnappedToTile->Self().XY(), kSnappedDepth);
  Self().SetLocalScale(SnappedToTile->Self().Scale());
  Self().Child(kCardTreesChild).SetZ(kForestDepth);
  CheckPosition();

  GameMarkerScript->Self().SetPosition(Self().Position());
  GameMarkerScript->InstantOn(false);
  CameraScript->ShowDeselector();
}

// Leaves SnappedToInt and the results of the last verdict untouched, because StampToTile unsnaps
// the card first and its later steps still read them.
void Card_script::Unsnap() {
  snapped = false;
  SnappedCard = nullptr;
  Self().SetParent(nullptr);
  Self().SetZ(kLiftedDepth);
  Self().Child(kCardTreesChild).SetLocalZ(0);
  Self().Child(kOutlineChild).Sprite().color = kWhite;
  EnableShadow();
  EnableSpecialIcon();
  GameMarkerScript->Hide();
}

Object& Card_script::Home() const {
  if (!FromTreasury()) return CardHolderScript->CardHolder[CardHolderInt]->Self();
  return TreasuryScript->MenuTransform->Child(isFreeShopCard ? kFreePlaces : kShopPlaces).Child(ShopIndex);
}

void Card_script::ReturnToHolder() {
  ClearMessage();
  CardHolderScript->Show();
  Unsnap();
  // Only starts the way home; Update then calls GlideBack each frame until Settle puts the card
  // into its slot.
  returning = true;
  CameraScript->HideDeselector();
  if (FromTreasury()) {
    if (!ScrollShown()) MenuScript->skipTreasuryTutorial = true;
    TreasuryScript->DoOpen();
  }
}

void Card_script::GlideBack() {
  // Looked up anew each frame, so the card still arrives if its slot moves meanwhile. At a speed
  // of 20, a frame of 0.02 seconds covers 0.4 units.
  const Vec2 target = Home().XY();
  const Vec2 place = MoveToward(Self().XY(), target, kReturnSpeed * Time::Delta());
  Self().SetXY(place);
  ScaleToward(DefaultScale);
  if (Arrived(place, target)) Settle();
}

// Skips the glide, and neither shows the hand, opens the treasury nor hides the deselector as
// ReturnToHolder does.
void Card_script::ReturnToHolderFast() {
  ClearMessage();
  Unsnap();
  Settle();
}

// Leaves the marker alone: by the time one card has glided home, the next may be on the board.
void Card_script::Settle() {
  draggingFree = returning = false;
  DisableShadow();
  // The parent comes first, since the position and scale below are local to it.
  Self().SetParent(Home());
  const Rest rest = FromTreasury() ? kInTreasury : kInTray;
  Self().SetLocalPosition({0, 0, rest.depth});
  Self().SetLocalScale(rest.scale);
}

void Card_script::UnmarkCard() {
  if (snapped) ReturnToHolder();
  marked = false;
}

// Off the board the verdict is an empty one, which resets the three results, while markedGreen
// keeps its last value.
void Card_script::CheckPosition() {
  const Verdict verdict =
      snapped ? JudgePlacement(GroundString, RotationInt, BoardScript->SiteAt(SnappedToInt)) : Verdict();
  bonusRoadConnected = verdict.bonusRoadConnected;
  OpenEndsChange = verdict.openEndsChange;
  BonusEndsClosed = verdict.bonusEndsClosed;
  if (!snapped) return;
  if (verdict.strandsBonusRoads) Log("bla blub");
  MarkWithColor(verdict.fits ? "Green" : "Red");
  Self().Child(kOutlineChild).Sprite().color = markedGreen ? kFitTint : kMisfitTint;
}

// Adds to the totals instead of replacing them, so calls for several sides sum up until
// CheckPosition overwrites both.
bool Card_script::CheckConnection(const std::string& edgeStringA, const std::string& edgeStringB) {
  const SideMatch match = MatchSides(edgeStringA, edgeStringB);
  OpenEndsChange += match.openEndsChange;
  BonusEndsClosed += match.bonusEndsClosed;
  if (edgeStringA == edge::kFree && edgeStringB.starts_with(edge::kRoad)) Log("does this even happen?");
  return match.passes;
}

std::string Card_script::FindNeighboringBonusTile() const {
  const std::string bonus = Tiles[SnappedToInt]->NeighbouringBonus();
  return bonus.empty() ? "no bonus" : bonus;
}

// Any other word leaves the mark as it was.
void Card_script::MarkWithColor(const std::string& col) {
  if (col == "Green") markedGreen = true;
  if (col == "Red") markedGreen = false;
}

}  // namespace hearthmere
