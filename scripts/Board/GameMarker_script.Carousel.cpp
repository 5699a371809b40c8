// The carousel in which the player pages through the level's buildings.
#include "scripts/Board/GameMarker_script.h"

#include "platform/scene/SceneNumbers.h"
#include "scripts/Board/GameMarkerTile_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/SinusScaler_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

constexpr float kPanelDepth = -85;
// At this speed a page turn takes about 0.31 seconds, 5 units out and 6 back in.
constexpr float kCarouselSpeed = 35;
/// How far the panel slides out to the left, and from how far to the right it comes back.
constexpr float kSlideOut = 5, kSlideIn = 6;
constexpr float kDotSpacing = 0.2f;
constexpr float kDotScale = 0.02f, kSelectedDotScale = 0.04f;
constexpr Color kTooDear{0.75f, 0, 0, 1};

// The carousel needs at least one entry here, since SelectedBuildingInt indexes the list and Slide
// takes a remainder by its length.
const List<std::string>& Offered() { return Game_script::LoadedInfo().UnlockedBuildings; }

/// A dot for each building that a level can offer on a lot.
REGISTER_SCENE_NUMBER(carouselDots, static_cast<int>(std::ranges::count(building::kRecords, true,
                                                                        &building::Record::onLot)));

// The dot keeps its own alpha, and only the hue changes.
void Tint(Object& dot, Color color) { dot.Sprite().color = color.WithAlpha(dot.Sprite().color.a); }

}  // namespace

// Opens the carousel, or refreshes it if it is open already; the zoom and side buttons are set up
// only on opening. The selection index is kept from the last time.
void GameMarker_script::GoToBuildingSelect() {
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kFlip);
  // A slide still under way would go on moving the panel and could put another building on it.
  StopSlides();
  if (!buildingSelectionShown) OpenCarousel();
  buildingSelectionShown = true;

  SelectedBuilding = Offered()[SelectedBuildingInt];
  InfoPanel->Self().SetActive(true);
  // Set comes before Offer, which is given the costOK that belongs to this building.
  InfoPanel->Set(SelectedBuilding);
  InfoPanelOn();
  Offer(SelectedBuilding, InfoPanel->costOK);

  SelectionDotsSetMax(Offered().Count());
  SelectionDotsColor();
  SelectionDotsSelct(SelectedBuildingInt);
  SelectionDotsOn();
  ShowInventoryForSelection();
}

void GameMarker_script::OpenCarousel() {
  CameraScript->ZoomInOnTransform(ViewBox());
  AllOff();
  SetSideButton(kLeftButton, "PreviousBuilding", 0);
  SetSideButton(kRightButton, "NextBuilding", 0);
  GMTiles[kLeftButton]->ItemTransparencyOn();
  GMTiles[kRightButton]->ItemTransparencyOn();
  // A tap beside the building's picture must buy it too, and not lay the bare lot.
  GMTiles[kCentreButton]->Self().Box().size = SnappedCard->Self().Box().size;
  // On a wide screen the counters hang just where the tag would.
  const bool covered = landscape && (ScorePanel->InView() || FaithPointsPanel->InView());
  covered ? NameTagOff() : NameTagOn();
}

// Does nothing while the carousel is open or the camera is not at a tile. The inventory is put
// back only if its status is the one that ShowInventoryForSelection sets.
void GameMarker_script::LeaveCloseUp() {
  if (buildingSelectionShown || CameraScript->TargetZoomString != "tilezoom") return;
  if (InventoryMenuScript->Status == "Custom") InventoryMenuScript->Revert();
  CameraScript->ZoomToDefault();
}

void GameMarker_script::Offer(const std::string& building, bool affordable) {
  GameMarkerTile_script& button = *GMTiles[kCentreButton];
  if (!affordable) GMTiles0SinusScaler->SinusScaleOff();
  button.Set("Build" + building);
  if (affordable) {
    // Pulsing that already runs is left alone, so paging between two affordable buildings does not
    // start it over.
    if (!GMTiles0SinusScaler->sinusScaling) GMTiles0SinusScaler->SinusScaleOn();
    button.BackToDefault();
  } else {
    button.IconSprite->color = kWhite.WithAlpha(0.5f);
    button.IconShadow->color = kBlack.WithAlpha(0.1f);
    // The name is replaced only after Set, which needs the "Build" name to find the picture. A
    // press on the greyed button then sends this name instead of an order to build.
    button.Self().SetName("Cost not Ok");
  }
}

void GameMarker_script::NextBuilding() { Page(routine::kNextBuildingCoroutine, NextBuildingCoroutine()); }

void GameMarker_script::PreviousBuilding() {
  Page(routine::kPreviousBuildingCoroutine, PreviousBuildingCoroutine());
}

Routine GameMarker_script::NextBuildingCoroutine() { return Slide(1); }

Routine GameMarker_script::PreviousBuildingCoroutine() { return Slide(-1); }

// Both directions come through here, so a quick second tap replaces the slide in progress instead
// of running beside it.
void GameMarker_script::Page(std::string_view routineName, Routine routine) {
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kCrunchyClick);
  StopSlides();
  StartRoutine(routineName, std::move(routine));
  // This follows the start of the routine because Slide moves the selection on before its first
  // wait, and the goods shown are those of the new building.
  ShowInventoryForSelection();
  // Shortage warnings given for the last building must not silence those for the next.
  MenuScript->WoodWarningIssued = MenuScript->StoneWarningIssued = MenuScript->PlanksWarningIssued = false;
  // The message of a lost game is meant to stay, so paging does not remove it.
  if (!GameScript->gameOver) MessageToPlayerSystem->DeleteMessage();
}

void GameMarker_script::StopSlides() {
  StopRoutine(routine::kNextBuildingCoroutine);
  StopRoutine(routine::kPreviousBuildingCoroutine);
}

// The selection, centre button and dots change at once, and only the panel lags behind. A slide
// that is stopped halfway therefore loses nothing, and the next one goes on from the new
// selection.
Routine GameMarker_script::Slide(int step) {
  const std::string leaving = Offered()[SelectedBuildingInt];
  // Adding the count keeps the remainder from going negative: with 5 buildings, stepping back from
  // 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 0.
  SelectedBuildingInt = (SelectedBuildingInt + step + Offered().Count()) % Offered().Count();
  const std::string coming = Offered()[SelectedBuildingInt];

  // The panel takes the new building briefly to work out its cost, and returns to the old one
  // below before the first wait, so the change is not seen early.
  InfoPanel->Set(coming);
  selectionCostOK = InfoPanel->costOK;
  Offer(coming, selectionCostOK);
  SelectionDotsSelct(SelectedBuildingInt);

  // The marker turns with the view, so its own x runs to the screen's right.
  const Vec2 home = InfoPanelDefaultLocalPosition;
  InfoPanel->Set(leaving);
  // Brings the panel home first, as an interrupted slide may have left it off to one side.
  InfoPanelOn();
  co_await MovePanel(home - Vec2(kSlideOut, 0));
  InfoPanel->Set(coming);
  // The panel jumps from the left end to the right with its new content, then slides home.
  InfoPanel->Self().SetLocalXY(home + Vec2(kSlideIn, 0));
  co_await MovePanel(home);
}

Routine GameMarker_script::MovePanel(Vec2 target) {
  while (true) {
    Object& panel = InfoPanel->Self();
    panel.SetLocalXY(MoveToward(panel.LocalXY(), target, kCarouselSpeed * Time::Delta()));
    // Checked right after the move, so the routine goes on in the very frame of arrival.
    if (Arrived(panel.LocalXY(), target)) co_return;
    co_await EndOfFrame();
  }
}

bool GameMarker_script::costOKForBuilding(const std::string& buildingString) {
  return InfoPanel_script::CostCheck(buildingString);
}

void GameMarker_script::ShowInventoryForSelection() {
  List<std::string> goods;
  // Only the goods that the selected building costs are listed.
  for (const Cost& cost : InfoPanel_script::CostsOf(Offered()[SelectedBuildingInt]))
    goods.push_back(cost.good);
  InventoryMenuScript->CloseAll();
  InventoryMenuScript->showInfoPart = false;
  InventoryMenuScript->ShowList(goods);
  // LeaveCloseUp looks for this status to know that the list has to be reverted.
  InventoryMenuScript->Status = "Custom";
}

void GameMarker_script::InfoPanelOn() {
  InfoPanel->Self().SetLocalPosition(Vec3(Vec2(InfoPanelDefaultLocalPosition), kPanelDepth));
}

// Only the depth changes, so InfoPanelOn has to restore it, and sets the place as well.
void GameMarker_script::InfoPanelOff() { InfoPanel->Self().SetLocalZ(depth::kHiddenMenu); }

void GameMarker_script::SelectionDotsOn() { dotRow_->SetLocalZ(0); }

void GameMarker_script::SelectionDotsOff() { dotRow_->SetLocalZ(depth::kHidden); }

void GameMarker_script::SelectionDotsSetMax(int max) {
  for (int i = 0; i < SelectionDots.Count(); ++i) {
    // Centres the row on 0: four dots stand at -0.3, -0.1, 0.1 and 0.3, on a backing 4.5 * 0.2 =
    // 0.9 wide. Dots beyond the maximum are moved out of sight.
    const Vec3 inRow((i - (max - 1) * 0.5f) * kDotSpacing, 0, 0);
    SelectionDots[i]->SetLocalPosition(i < max ? inRow : Vec3(50, 50, depth::kHidden));
  }
  dotRow_->Sprite().size.x = (max + 0.5f) * kDotSpacing;
}

void GameMarker_script::SelectionDotsSelct(int selection) {
  for (int i = 0; i < SelectionDots.Count(); ++i) {
    SelectionDots[i]->SetLocalScale(i == selection ? kSelectedDotScale : kDotScale);
  }
}

void GameMarker_script::SelectionDotsColor() {
  // Runs over the buildings and not the dots, so there must be at least as many dots as the level
  // offers buildings.
  for (int i = 0; i < Offered().Count(); ++i) {
    if (costOKForBuilding(Offered()[i])) {
      SelectionDotToDefault(i);
    } else {
      SelectionDotMarkRed(i);
    }
  }
}

void GameMarker_script::SelectionDotToDefault(int dotInt) { Tint(*SelectionDots[dotInt], kWhite); }

void GameMarker_script::SelectionDotMarkRed(int dotInt) { Tint(*SelectionDots[dotInt], kTooDear); }

}  // namespace hearthmere
