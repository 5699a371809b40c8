/*
 * Drives one button of the marker, whose object name decides both its picture and the press it
 * sends. Set gives it a name, an icon and a live touch box, and Off takes these away. A press
 * enlarges the button, leaving it cancels the press, and a release that was not cancelled
 * publishes the name. The centre button also hands its touches to the snapped card, and once that
 * card is dragged free the touch no longer counts as a click.
 */
#include "scripts/Board/GameMarkerTile_script.h"

#include "scripts/Board/GameMarker_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Button_script.h"
#include "scripts/NameTable.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(GameMarkerTile_script);

namespace {

constexpr std::string_view kBuildPrefix = "Build";
constexpr NamePair kPagingIcons[] = {{"NextBuilding", "Next"}, {"PreviousBuilding", "Previous"}};

constexpr float kIconScale = 0.5f, kBuildingScale = 0.8f;
/// How far the shadow falls from an icon of the usual size or larger.
constexpr float kShadowOffset = 0.1f;
constexpr float kPressedScale = 1.15f;

}  // namespace

void GameMarkerTile_script::Start() {
  // The parts are found by their place among the children, so the order in the scene matters.
  BracketsSprite = Self().Sprite();
  BracketsShadow = Self().Child(0).Sprite();
  IconSprite = Self().Child(1).Sprite();
  IconShadow = Self().Child(2).Sprite();
  TextMesha = Self().Child(3).Text();
  TextShadow = Self().Child(3).Child(0).Text();
  DefaultScale = Self().LocalScale();
  DefaultColor = IconSprite->color;
  DefaultShadowColor = IconShadow->color;
  Off();
}

void GameMarkerTile_script::Set(const std::string& buttonName) {
  isSet = animateOnTouch = true;
  Self().SetName(buttonName);
  Self().Box().enabled = IconSprite->enabled = IconShadow->enabled = true;

  // What follows the prefix is taken as a building's name, so the bare prefix and the menu's own
  // button must not pass.
  const bool buysBuilding = buttonName.size() > kBuildPrefix.size() && buttonName.starts_with(kBuildPrefix) &&
                            buttonName != "BuildMenu";
  if (buysBuilding) {
    IconSprite->sprite = BuildingSprites[FindBuildingSpriteInt(buttonName.substr(kBuildPrefix.size()))];
    NameTagText->text = Game_script::LanguageCutout("Choose Building_Gebäude wählen");
  } else {
    // A name without an entry in the table serves as the icon's name itself.
    IconSprite->sprite = UIIcon(LookUp(kPagingIcons, buttonName, buttonName));
  }
  IconShadow->sprite = IconSprite->sprite;
  PlaceIcon(Vec2(0), buysBuilding ? kBuildingScale : kIconScale);
}

void GameMarkerTile_script::PlaceIcon(Vec2 place, float scale) {
  // The offset shrinks with small icons but is capped: scale 0.25 gives 0.05, while 0.5 and 0.8
  // both give 0.1.
  const float shadowOffset = kShadowOffset * std::min(scale / kIconScale, 1.0f);
  IconSprite->Self().SetLocalPosition(Vec3(place, -0.1f));
  IconShadow->Self().SetLocalPosition(Vec3(place + Vec2(shadowOffset, -shadowOffset), 0.1f));
  IconSprite->Self().SetLocalScale(scale);
  IconShadow->Self().SetLocalScale(scale);
}

void GameMarkerTile_script::Off() {
  isSet = false;
  MainBracketsOff();
  Self().Box().enabled = IconSprite->enabled = IconShadow->enabled = false;
  TextMesha->text = TextShadow->text = "";
  Self().SetName("");
}

void GameMarkerTile_script::MainBracketsOn() { BracketsSprite->enabled = BracketsShadow->enabled = true; }

void GameMarkerTile_script::MainBracketsOff() { BracketsSprite->enabled = BracketsShadow->enabled = false; }

void GameMarkerTile_script::BackToDefault() {
  IconSprite->color = kWhite;
  IconShadow->color = DefaultShadowColor;
}

void GameMarkerTile_script::ItemTransparencyOn() { IconSprite->color = kWhite.WithAlpha(0.784f); }

// The centre button lies on the snapped card, so a press that turns into a drag belongs to the card.
void GameMarkerTile_script::OnPress() {
  cancel = false;
  // Scaling from the default rather than the present size keeps repeated presses from adding up.
  if (animateOnTouch) Self().SetLocalScale(DefaultScale * kPressedScale);
  // The card is remembered for the whole touch, so drag and release reach the one that was pressed
  // even if SnappedCard changes meanwhile.
  cardBelow_ = Self().SiblingIndex() == GameMarker_script::kCentreButton ? SnappedCard : nullptr;
  if (cardBelow_) cardBelow_->OnPress();
}

void GameMarkerTile_script::OnDrag() {
  if (!cardBelow_) return;
  cardBelow_->OnDrag();
  // The touch now belongs to the card, so the button shrinks back and its click is cancelled.
  if (cardBelow_->draggingFree) OnExit();
}

void GameMarkerTile_script::OnExit() {
  Self().SetLocalScale(DefaultScale);
  cancel = true;
}

void GameMarkerTile_script::OnRelease() {
  // This must come before the check of cancel, which a free drag has already set; otherwise the
  // card would never learn that it was let go.
  if (cardBelow_ && cardBelow_->draggingFree) cardBelow_->OnRelease();
  if (cancel) return;
  Self().SetLocalScale(DefaultScale);
  StartRoutine(routine::kSendClick, SendClick());
}

Routine GameMarkerTile_script::SendClick() { return Button_script::PublishPress(Self().Name()); }

}  // namespace hearthmere
