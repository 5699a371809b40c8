// Places the pieces of the interface by the corners of the screen.
#include "scripts/Interface/Camera_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/LevelTitle_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// What the interface layer carries.
constexpr std::array kPieces = {
    "FreeMenuItems",        "CardHolder",
    "CastleButtonHolder",   "UIPositionMarkers",
    "Deselector",           "fpsCounter",
    "InventoryMenu",        "Menu",
    "SplashLogo",           "Intro",
    "InfoScroll",           "InGameLevelTarget",
    "TreasuryButton",       "CrownButton",
    "CastleButtonInv",      "BibleMenuButton",
    "MessageToPlayer",      "LevelStarInfoScreen",
    "FinalStarDisplay",     "NextMenu_Button",
    "PreviousMenu_Button",  "MainMenuLogo",
    "DeckMessage",          "LevelTitle",
    "CampaignStarsDisplay", "DebugTextObject",
    "BottomButtons",        "CreateGameHeader",
    "DancingArrow",         "AchievementUnlockPosition",
    "TilesBackground",
};

/// The menus that fill a landscape screen's height.
constexpr std::array kTallMenus = {
    menu::kCastle,
    menu::kTreasury,
    menu::kRegency,
    "Scoreboard",
    menu::kAchievementPages[0],
    menu::kAchievementPages[1],
    menu::kAchievementPages[2],
};

/// What a slender landscape screen leaves of the tall menus' size.
constexpr float kSlenderMenuShrink = 0.65f / 0.8f;
constexpr float kAnchorDepth = -1;
constexpr float kRealmButtonDepth = -95;
constexpr float kNoticeDepth = -91;
constexpr float kDebugTextDepth = -99.7f;
constexpr float kRealmButtonSpacing = 0.8f;
/// What the message bar keeps free around it in its strip beside the held cards, in pixels.
constexpr float kMessageStripGap = 6;

// The children whose scale is the height of their piece.
constexpr int kDeckMessagePlate = 5;
constexpr int kLevelTitlePlate = 1;

float Aspect() { return static_cast<float>(Screen::Width()) / Screen::Height(); }
bool SlenderPortrait() { return !Hub::landscape && Aspect() < 0.56f; }
bool SlenderLandscape() { return Hub::landscape && Aspect() > 1.8f; }

Vec2 Up(float distance) { return Hub::GlobalVectorUp * distance; }
Vec2 Right(float distance) { return Hub::GlobalVectorRight * distance; }

Vec2 Between(Vec2 a, Vec2 b) { return (a + b) / 2.0f; }
Vec2 TopMiddle() { return Between(Hub::TopLeftOfScreen->XY(), Hub::TopRightOfScreen->XY()); }
Vec2 BottomMiddle() { return Between(Hub::BottomLeftOfScreen->XY(), Hub::BottomRightOfScreen->XY()); }
Vec2 LeftMiddle() { return Between(Hub::TopLeftOfScreen->XY(), Hub::BottomLeftOfScreen->XY()); }
Vec2 RightMiddle() { return Between(Hub::TopRightOfScreen->XY(), Hub::BottomRightOfScreen->XY()); }

}  // namespace

void Camera_script::FindUIElements() {
  MyGUIlayer = Require("GUIlayer");
  Background = Require("TilesBackground");
  FreeMenuIcons = Require("FreeMenuItems");
  CardHolder = Require("CardHolder");
  UIPositionMarkers = Require("UIPositionMarkers");
  CardHolderShownPositionMarkerB = UIPositionMarkers->Child(0);
  CardHolderHiddenPositionMarkerB = UIPositionMarkers->Child(1);
  LevelTargetDefaultTransform = UIPositionMarkers->Child(2);
  LevelTargetHiddenTransform = UIPositionMarkers->Child(3);
  InventoryMenu = Require<InventoryMenu_script>("InventoryMenu");
  Deselector = Require("Deselector");
  fpsCounter = Require("fpsCounter");
  CastleButtonHolder = Require("CastleButtonHolder");
  NextMenuButton = Require("NextMenu_Button");
  PrevMenuButton = Require("PreviousMenu_Button");
  MainMenuLogo = Require("MainMenuLogo");
  BottomButtons = Require("BottomButtons");
  CreateGameHeader = Require("CreateGameHeader");
  AchievementUnlockPosition = Require("AchievementUnlockPosition").Child(0);
}

void Camera_script::FitGUI() {
  const float width = Screen::Width();
  const float height = Screen::Height();
  const Vec2 topLeft = Cam->ScreenToWorld({0, height});
  const Vec2 topRight = Cam->ScreenToWorld({width, height});
  const Vec2 bottomLeft = Cam->ScreenToWorld({0, 0});
  const Vec2 bottomRight = Cam->ScreenToWorld({width, 0});
  const Rect view{glm::min(topLeft, bottomRight), glm::max(topLeft, bottomRight)};

  GlobalVectorRight = Normalized(topRight - topLeft);
  GlobalVectorUp = Normalized(topLeft - bottomLeft);
  ScreenWidthWorld = view.Size().x;
  ScreenHeightWorld = view.Size().y;
  landscape = width > height;
  // The anchors ride on the layer, so it is scaled first.
  const float stretch = landscape ? ResHigh / ResLow : ResLow / ResHigh;
  MyGUIlayer->SetLocalScale({ScreenHeightWorld * stretch, ScreenHeightWorld});

  TopLeftOfScreen->SetPosition(topLeft, kAnchorDepth);
  TopRightOfScreen->SetPosition(topRight, kAnchorDepth);
  BottomLeftOfScreen->SetPosition(bottomLeft, kAnchorDepth);
  BottomRightOfScreen->SetPosition(bottomRight, kAnchorDepth);
  GlobalTopLeft->SetPosition({view.min.x, view.max.y, kAnchorDepth});
  GlobalBottomRight->SetPosition({view.max.x, view.min.y, kAnchorDepth});
}

void Camera_script::ReleaseUIElements() {
  for (const char* name : kPieces) Require(name).SetParent(nullptr);
}

void Camera_script::AttachUIElements() {
  for (const char* name : kPieces) Require(name).SetParent(MyGUIlayer);
  Require("InfoScroll").SetParent(Require("ScrollLayer"));
}

void Camera_script::PositionUIElements() {
  PositionTopEdge();
  PositionBottomEdge();
  PositionRealmButtons();
  PositionOverlays();
  ShrinkForSlenderScreens();
}

void Camera_script::PlaceAt(Object& piece, Vec2 position, float firstDepth) const {
  piece.SetPosition(position, startUp ? firstDepth : piece.Z());
}

void Camera_script::PositionTopEdge() {
  Object& bar = InGameLevelTarget->Self();
  // A bar that has come down stays down as far, and so do the icons that it pushes along.
  LevelTargetDefaultTransform->SetPosition(TopMiddle(), depth::kHud);
  LevelTargetHiddenTransform->SetPosition(TopMiddle() + Up(bar.Child(0).Scale().y / 2), depth::kHud);
  const float lowered =
      barLowered_ * glm::distance(LevelTargetDefaultTransform->XY(), LevelTargetHiddenTransform->XY());
  bar.SetPosition(LevelTargetHiddenTransform->XY() - Up(lowered), depth::kHud);

  const float icon = FreeMenuIcons->Scale().x;
  FreeMenuIcons->SetXY(TopRightOfScreen->XY() - Right(icon * 0.7f) - Up(icon * 0.75f + lowered));

  const float holder = CastleButtonHolder->Scale().x;
  PlaceAt(*CastleButtonHolder, TopLeftOfScreen->XY() - Up(holder) + Right(holder * 0.49f), depth::kHud);
  InventoryMenu->Self().SetXY(CastleButtonHolder->Child(0).XY() + Right(0.21f));

  Require("CampaignStarsDisplay").SetXY(TopRightOfScreen->XY());
  PlaceAt(DebugText->Self(), TopLeftOfScreen->XY(), kDebugTextDepth);
}

void Camera_script::PositionBottomEdge() {
  const Vec2 rise = Up(CardHolder->Scale().x * 0.675f);
  CardHolderShownPositionMarkerB->SetPosition(BottomMiddle() + rise, depth::kCardHolder);
  CardHolderHiddenPositionMarkerB->SetPosition(BottomMiddle() - rise, depth::kCardHolder);
  CardHolder->SetPosition(BottomMiddle() + (CardHolderScript->hidden ? -rise : rise), depth::kCardHolder);

  const Vec2 aboveCards = BottomMiddle() + rise + Up(CardHolder->Child(0).Child(0).Scale().x / 2);
  if (landscape) {
    PlaceMessageBesideTheCards();
  } else {
    const Object& belowMenus = Require("RegencyMenuBottomMarkerPortrait");
    PlaceAt(MessageToPlayerSystem->Self(), Between(aboveCards, belowMenus.XY()), depth::kMessage);
    // The bar wraps its text as the portrait screen's reading says, no longer to the landscape strip.
    MessageToPlayerSystem->FitPlate();
  }

  Deselector->SetXY(BottomMiddle() + Up(Deselector->Scale().y / 2));
  PlaceAt(*BottomButtons, BottomMiddle(), depth::kBottomButtons);
  const float counter = fpsCounter->Scale().x;
  fpsCounter->SetXY(BottomRightOfScreen->XY() - Right(counter) + Up(counter));
}

void Camera_script::PlaceMessageBesideTheCards() {
  // A landscape screen has a strip free beside the held cards, where the bar speaks without taking a
  // line of the board's height.
  const Rect tray = TrayShownOnScreen();
  const float width = static_cast<float>(Screen::Width());
  const Rect strip{{tray.max.x, 0}, {width, std::max(tray.max.y, 0.0f)}};
  Object& bar = MessageToPlayerSystem->Self();
  PlaceAt(bar, Cam->ScreenToWorld(strip.Centre()), depth::kMessage);
  const float pixels = static_cast<float>(glm::length((Cam->ToScreen() * bar.World()).xAxis));
  const Vec2 room =
      (strip.Size() - 2 * kMessageStripGap) / pixels - MessageToPlayerSystem_script::kPlateMargin;
  MessageToPlayerSystem->FitInto(glm::max(room, Vec2(0.1f)));
}

Rect Camera_script::TrayShownOnScreen() const {
  // From wherever the holder is, also halfway through its slide; a shift in the world, undone by the
  // tray's own turn and scale.
  Object& tray = CardHolder->Child("Tray");
  const Vec2 rise = CardHolderShownPositionMarkerB->XY() - CardHolder->XY();
  return OnScreen(tray, tray.World().Inverse().Direction(glm::dvec2(rise)));
}

void Camera_script::PositionRealmButtons() {
  const Vec2 step = landscape ? Right(kRealmButtonSpacing) : Up(kRealmButtonSpacing);
  Vec2 place = BottomLeftOfScreen->XY() + Up(0.6f) + Right(SlenderPortrait() ? 0.375f : 0.5f);
  for (Object* button :
       {&CastleButton->Self(), &TreasuryScript->Self(), &RegencyMenu->Self(), &BibleMenu->Self()}) {
    PlaceAt(*button, place, kRealmButtonDepth);
    place += step;
  }
}

void Camera_script::PlaceMenuArrows(const Object* panel) {
  constexpr float kGap = 0.08f;
  const Vec2 centre = Between(LeftMiddle(), RightMiddle());
  const auto halfAlongRight = [](const Rect& box) {
    return glm::dot(glm::abs(Hub::GlobalVectorRight), box.Size()) / 2;
  };
  for (const auto& [arrow, edge, side] :
       {std::tuple(NextMenuButton, RightMiddle(), 1.0f), std::tuple(PrevMenuButton, LeftMiddle(), -1.0f)}) {
    arrow->SetXY(edge);
    if (!panel) continue;
    const Rect box = panel->World().Around(panel->Box().Extent());
    const Rect seen = arrow->World().Around(arrow->Box().Extent());
    // The arrow's pivot lies off the middle of what it shows, toward the screen's edge.
    const float inset = glm::dot(seen.Centre() - arrow->XY(), Right(side));
    const float out = halfAlongRight(box) + kGap + halfAlongRight(seen) - inset;
    const Vec2 beside = box.Centre() + Right(side * out);
    // Where the panel is nearly as wide as the screen, the arrow keeps to the edge at its height.
    const bool room = glm::dot(beside - centre, Right(side)) < glm::dot(edge - centre, Right(side));
    arrow->SetXY(room ? beside
                      : edge + Hub::GlobalVectorUp * glm::dot(box.Centre() - edge, Hub::GlobalVectorUp));
  }
}

void Camera_script::PositionOverlays() {
  PlaceAt(*NextMenuButton, RightMiddle(), depth::kLogo);
  PlaceAt(*PrevMenuButton, LeftMiddle(), depth::kLogo);
  PlaceAt(*MainMenuLogo, TopMiddle(), depth::kLogo);

  Object& deck = DeckMessageScript->Self();
  PlaceAt(deck, BottomMiddle() + Up(deck.Child(kDeckMessagePlate).Scale().y / 2), depth::kMenu);
  Object& title = LevelTitleScript->Self();
  PlaceAt(title, TopMiddle() - Up(title.Child(kLevelTitlePlate).Scale().y / 2), depth::kMenu);
  PlaceAt(*AchievementUnlockPosition->Parent(), Between(TopLeftOfScreen->XY(), LeftMiddle()), kNoticeDepth);
}

void Camera_script::ShrinkForSlenderScreens() {
  // The logo is set either way, since a window dragged off a slender shape must not keep it small.
  MainMenuLogo->SetLocalScale(SlenderPortrait() ? 0.8f : 1.0f);
  if (SlenderPortrait()) Require("InfoScroll").SetLocalScale(1.2f);
  // The tall menus shrink from the scale that the scene gives them, and grow back to it when the window
  // is dragged off the slender shape.
  if (SlenderLandscape() == tallMenusShrunk_) return;
  tallMenusShrunk_ = SlenderLandscape();
  const float ratio = tallMenusShrunk_ ? kSlenderMenuShrink : 1 / kSlenderMenuShrink;
  for (const char* menu : kTallMenus) {
    Object& landscapeMenu = Require(fmt::format("{} (Landscape)", menu));
    landscapeMenu.SetLocalScale(landscapeMenu.LocalScale() * ratio);
  }
}

}  // namespace hearthmere
