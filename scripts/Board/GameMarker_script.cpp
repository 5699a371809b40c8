#include "scripts/Board/GameMarker_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarkerTile_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Interface/SinusScaler_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(GameMarker_script);

namespace {

constexpr int kCheckMarkChild = 9, kPanelChild = 11;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kCheckMarkDepth = -66;
constexpr float kNameTagDepth = -65.5f, kInstantNameTagDepth = -65, kHiddenNameTagDepth = -265;
/// The share of its width from which the name tag grows, and its growth in widths a second.
constexpr float kNameTagGrowsFrom = 0.7f, kNameTagGrowth = 2;
/// The turn buttons stand low beside the card, clear of the roads that it has to meet.
constexpr float kTurnButtonsY = -0.52f;
/// Signs are kept small and aside, so that the card's roads stay in sight.
constexpr Vec2 kBadgePlace{0.35f, -0.35f};
constexpr float kBadgeScale = 0.28f, kBuildMenuScale = 0.4f;

/// The build button leaves only the rim of its card to the tap that lays a bare lot.
constexpr float kBuildMenuReach = 0.84f;

/// The bilingual name under which a tile is tagged, or "" for an empty lot.
std::string TagOf(const Tile_script& tile) {
  if (IsRoadPiece(tile.GroundString)) return "Road_Straße";
  if (tile.GroundString == ground::kBridge) return "Bridge_Brücke";
  if (tile.GroundString != ground::kBuildingLot) {
    return tile.Self().Child(Tile_script::kGroundChild).Sprite().sprite->name;
  }
  return tile.BuildingString.empty() ? "" : Global_script::BuildingTypeToLanguageString(tile.BuildingString);
}

using Hub = Global_script;

void PlayMarkerClick(const char* folder, const char* sound) {
  Hub::SoundMaker->PlaySoundByString(folder, sound);
}

/// Offers the buildings for the snapped lot. Escape may have put the card back in the frame of the press.
void ChooseBuilding() {
  if (Hub::SnappedCard) Hub::GameMarkerScript->GoToBuildingSelect();
}

/// Rests the marked building, or wakes it if it rests.
void ToggleRest() {
  const Ref<Tile_script> tile = Hub::MarkedTile;
  if (tile && tile->BuildingScript) {
    tile->BuildingScript->Rest(!tile->BuildingScript->resting);
    Hub::GameMarkerScript->ShowRestButton(*tile);
  }
  PlayMarkerClick(sound::kClicks, sound::kCrunchyClick);
}

/// Follows the marked tile's villager, boat or flock, as a double tap does.
void FollowMarked() {
  if (Hub::MarkedTile) Hub::MenuScript->ShowWorker();
  PlayMarkerClick("", sound::kClick);
}

void Turn(int quarters) {
  Hub::MenuScript->RotateCard(quarters);
  PlayMarkerClick(sound::kClicks, sound::kCrunchyClick);
}

/// The presses of the buttons around a card or a tile, and of the carousel.
const PressIndex kMarkerPresses{
    {"BuildMenu", ChooseBuilding},
    {"Disable", ToggleRest},
    {"MagnifyingGlass", FollowMarked},
    {"BackToBuildingSelect", [] { Hub::GameMarkerScript->BlinkOn(); }},
    {"NextBuilding", [] { Hub::GameMarkerScript->NextBuilding(); }},
    {"PreviousBuilding", [] { Hub::GameMarkerScript->PreviousBuilding(); }},
    {"RotateLeft", [] { Turn(-1); }},
    {"RotateRight", [] { Turn(1); }},
};

}  // namespace

bool GameMarker_script::RunPress(const std::string& press) { return kMarkerPresses.Run(press); }

void GameMarker_script::Start() {
  for (int i = 0; i < GMTiles.Count(); ++i) GMTiles[i] = Self().Child(i).Get<GameMarkerTile_script>();
  GMTiles0SinusScaler = GMTiles[kCentreButton]->IconSprite->Self().Get<SinusScaler_script>();
  DefaultAlpha = GMTiles[kCentreButton]->IconSprite->color;
  CheckMark = Self().Child(kCheckMarkChild);
  NameTagLocalX = NameTag->LocalScale().x;
  InfoPanel = Self().Child(kPanelChild).Get<InfoPanel_script>();
  InfoPanelDefaultLocalPosition = InfoPanel->Self().LocalPosition();
  dotRow_ = Require("SelectionDots");
  for (Object* dot : dotRow_->Children()) SelectionDots.push_back(dot);
  Hide();
}

void GameMarker_script::InstantOn(bool keepInView) {
  // The card has not left its tile, or the carousel would be closed.
  if (buildingSelectionShown) return;
  AllOff();
  ChooseTiles();
  if (keepInView) KeepInView();
}

// A button of the interface that lay over the marker would take the tap that was meant for it, so the
// marker's buttons are brought into the room that the interface leaves free.
void GameMarker_script::KeepInView() { CameraScript->KeepInPlayRoom(ViewBox()); }

void GameMarker_script::BlinkOn() { StartRoutine(routine::kBlinkOnCoroutine, BlinkOnCoroutine()); }

Routine GameMarker_script::BlinkOnCoroutine() {
  AllOff();
  MainBracketsOn();
  co_await Seconds(kBlinkSeconds);
  MainBracketsOff();
  co_await Seconds(kBlinkSeconds);
  MainBracketsOn();
  co_await EndOfFrame();

  ChooseTiles();
  KeepInView();
  CardHolderScript->Hide();
  co_await Seconds(kBlinkSeconds);
  CameraScript->ShowDeselector();
}

void GameMarker_script::Hide() {
  StopRoutine(routine::kBlinkOnCoroutine);
  StopSlides();
  Self().SetPosition({0, 0, depth::kHidden});
  AllOff();
  buildingSelectionShown = false;
}

void GameMarker_script::AllOff() {
  for (const Ref<GameMarkerTile_script>& button : GMTiles) button->Off();
  GMTiles0SinusScaler->SinusScaleOff();
  Uncheck();
  NameTagOff();
  InfoPanelOff();
  SelectionDotsOff();
}

void GameMarker_script::ChooseTiles() {
  GMTiles[kCentreButton]->BackToDefault();
  ScaleFullTransformBig();
  if (SnappedCard) {
    ChooseForCard(*SnappedCard);
  } else if (MarkedTile) {
    ChooseForTile(*MarkedTile);
  }
}

void GameMarker_script::ChooseForCard(Card_script& card) {
  if (IsTurnable(card.GroundString)) {
    SetSideButton(kLeftButton, "RotateLeft", kTurnButtonsY);
    SetSideButton(kRightButton, "RotateRight", kTurnButtonsY);
    ScaleFullTransformWide();
  } else {
    ScaleFullTransformSmall();
  }

  GameMarkerTile_script& centre = *GMTiles[kCentreButton];
  if (card.markedGreen && card.GroundString == ground::kBuildingLot) {
    centre.Set("BuildMenu");
    centre.PlaceIcon(Vec2(0), kBuildMenuScale);
    centre.Self().Box().size = Vec2(kBuildMenuReach);
  } else {
    // Only a sign: the tap goes through to the card.
    const bool special = card.markedGreen && !card.SpecialIcon.empty();
    centre.Set(special ? card.SpecialIcon : card.markedGreen ? "Confirm" : "DisabledIcon");
    centre.Self().Box().enabled = false;
    if (!special) centre.PlaceIcon(kBadgePlace, kBadgeScale);
  }
  if (card.markedGreen) GMTiles0SinusScaler->SinusScaleOn();
}

void GameMarker_script::ChooseForTile(Tile_script& tile) {
  if (const std::string tag = TagOf(tile); !tag.empty()) {
    NameTagText->text = Game_script::LanguageCutout(tag);
    NameTagOn();
  }
  const std::string& name = tile.BuildingString;
  // The storehouse and a bonus tile's silo neither work nor house anyone, so resting would change
  // nothing there.
  const bool canBeDisabled = !name.empty() && name != building::kCastle && name != building::kStorehouse &&
                             name != building::kWheatSilo;
  if (tile.GroundString == ground::kBuildingLot && canBeDisabled && tile.BuildingScript) {
    SetSideButton(kRightButton, "Disable", 0);
    ShowRestButton(tile);
  }
  if (tile.HasFollowable()) SetSideButton(kLeftButton, "MagnifyingGlass", 0);
}

void GameMarker_script::ShowRestButton(const Tile_script& tile) {
  GameMarkerTile_script& button = *GMTiles[kRightButton];
  const Sprite* picture = UIIcon(tile.BuildingScript->resting ? "Wake" : "Disable");
  button.IconSprite->sprite = picture;
  button.IconShadow->sprite = picture;
}

void GameMarker_script::SetSideButton(Button button, const std::string& name, float y) {
  GMTiles[button]->Set(name);
  GMTiles[button]->BackToDefault();
  GMTiles[button]->Self().SetLocalY(y);
}

void GameMarker_script::MainBracketsOn() { GMTiles[kCentreButton]->MainBracketsOn(); }

void GameMarker_script::MainBracketsOff() { GMTiles[kCentreButton]->MainBracketsOff(); }

void GameMarker_script::Check(int gmTile) {
  CheckMark->SetLocalPosition(Vec3(GMTiles[gmTile]->Self().LocalXY(), kCheckMarkDepth));
}

void GameMarker_script::Uncheck() { CheckMark->SetLocalPosition({0, 0, depth::kHidden}); }

void GameMarker_script::SetViewBox(float y, Vec2 size) {
  ViewBox().SetLocalPosition({0, y, 0});
  ViewBox().SetLocalScale(size);
}

void GameMarker_script::ScaleFullTransformBig() { SetViewBox(0, {3, 3}); }

void GameMarker_script::ScaleFullTransformWide() { SetViewBox(-0.5f, {3, 2}); }

void GameMarker_script::ScaleFullTransformSmall() { SetViewBox(-0.5f, {1, 2}); }

void GameMarker_script::NameTagOn() {
  nameTagOn = true;
  NameTag->SetLocalScale(NameTag->LocalScale() * Vec2(kNameTagGrowsFrom, 1));
  NameTag->SetLocalZ(kNameTagDepth);
  StartRoutine(routine::kNameTagOnCoroutine, NameTagOnCoroutine());
}

Routine GameMarker_script::NameTagOnCoroutine() {
  while (NameTag->LocalScale().x < NameTagLocalX) {
    const Vec2 scale = NameTag->LocalScale();
    NameTag->SetLocalScale(
        {std::min(scale.x + Time::Delta() * NameTagLocalX * kNameTagGrowth, NameTagLocalX), scale.y});
    co_await EndOfFrame();
  }
}

void GameMarker_script::NameTagOnInstant() {
  nameTagOn = true;
  NameTag->SetLocalZ(kInstantNameTagDepth);
}

void GameMarker_script::NameTagOff() {
  nameTagOn = false;
  NameTag->SetLocalZ(kHiddenNameTagDepth);
}

}  // namespace hearthmere
