// Opens and closes the menus and remembers the way back.
#include "scripts/Interface/Menu_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Back_Button_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuGO_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/Next_Button_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// The scroll that explains a menu in a campaign game, and the key that records its first showing.
struct MenuTutorial {
  // Compared with OpenMenuString, so it holds the plain name without an orientation suffix.
  std::string_view menu;
  const char* scroll;
  const char* key;
};

// A menu without an entry here opens without a tutorial.
constexpr std::array kTutorials = {
    MenuTutorial{menu::kCastle, scroll::kCastleMenu, "InventoryTutorialShown"},
    MenuTutorial{menu::kTreasury, scroll::kTreasuryMenu, "TreasuryTutorialShown"},
    MenuTutorial{menu::kRegency, scroll::kRegencyMenu, "RegencyTutorialShown"},
};

/// Lets the menu's child of that name place itself, if there is one that can.
template <class Corner>
void PutIntoCorner(const Object& menu, std::string_view name) {
  // A missing child, or one without the wanted component, is passed over, so a menu may have some
  // of the corner buttons or none.
  const Ref<Object> child = menu.FindChild(name);
  if (child && child->Get<Corner>()) child->Get<Corner>()->PositionMyself();
}

}  // namespace

REGISTER_COMPONENT(Menu_script);

void Menu_script::Configure(Fields& fields) { fields.Read("TouchBlocker", TouchBlocker); }

void Menu_script::Start() {
  GameScript = Require<Game_script>("Main Camera");
  // A scene without a touch blocker is accepted and merely logged, so TouchBlocker can stay null
  // after this.
  if (TouchBlocker) {
    TouchBlocker->SetActive(false);
  } else {
    Log("no touch blocker");
  }
  ContinueLevelButton = Find("ContinueLevel_Button");
}

// Looks the menu up before changing anything, so an unknown name throws while the open menu and
// the history are still intact. The name is taken by value because HideMenu clears OpenMenuString
// on the way, which would empty a reference to that member.
void Menu_script::ShowMenu(std::string menuToShow) {
  const Ref<Object> menu = menuToShow.empty() ? nullptr : FindMenu(menuToShow);
  if (!menu && !menuToShow.empty())
    throw std::runtime_error(fmt::format("there is no menu \"{}\"", menuToShow));
  // Has to come before the new name is stored, since HideMenu inside it clears OpenMenuString.
  MakeRoomFor(menuToShow);
  OpenMenuString = menuToShow;
  if (!menu) {
    MenuOrder.clear();
    return;
  }
  // Opening the menu that is already last adds no second entry. MenuGoBack relies on this: from
  // {Main Menu, Options Menu} it pops to {Main Menu} and shows that again, and the history stays
  // at one entry.
  if (MenuOrder.empty() || MenuOrder.back() != menuToShow) MenuOrder.push_back(menuToShow);

  // Zero means that no scale has been recorded yet. The first opening records the current one, and
  // later openings return to it.
  if (DefaultLocalScaleForAllMenusTransform == Vec2(0))
    DefaultLocalScaleForAllMenusTransform = Self().LocalScale();
  Self().SetLocalScale(DefaultLocalScaleForAllMenusTransform);
  OpenMenu = menu;
  // Works from OpenMenu and OpenMenuString, so both must be set by now.
  PlaceOpenMenu();
  QueueMenuTutorial();
  ShowCompanions();
  if (const auto navigation = menu->Get<MenuGO_script>(); navigation && controllerInput) {
    navigation->HighlightCurrentButton();
  }
}

// A child with the plain name wins over the variants. Otherwise "CastleMenu" on a landscape screen
// becomes "CastleMenu (Landscape)". The result is null if neither exists.
Ref<Object> Menu_script::FindMenu(const std::string& name) const {
  if (const Ref<Object> plain = Self().FindChild(name)) return plain;
  return Self().FindChild(name + (landscape ? menu::kLandscapeVariant : menu::kPortraitVariant));
}

void Menu_script::MakeRoomFor(const std::string& name) {
  // Resets what the previous menu put on the bottom buttons; ShowCompanions labels them again for
  // the menus that use them.
  CameraScript->ShowBottomButtons("Blank", "Blank");
  hasBackButton = false;
  CameraScript->FitGUI();
  HideMenu();
  HideLogo();
  HideStars();
  // A lost game may end with the bible's tags still on the cards.
  if (name == menu::kInGame || name == menu::kInGameGameOver) CloseAllMenusAndInfoScroll();
  // Read while the open flags still count: CloseAllMenusAndInfoScroll above runs for the two
  // in-game names, not for an empty one.
  const bool leavesRealmMenu =
      name.empty() && (CastleButton->open || TreasuryScript->open || RegencyMenu->open);
  if (leavesRealmMenu && GameScript->InCampaign()) InGameLevelTarget->Show();
}

void Menu_script::PlaceOpenMenu() {
  if (!OpenMenu) return;
  // The lookup below may pick the other orientation's child, so the one shown so far is hidden
  // first. Otherwise both variants would stay in view after a turn of the screen.
  OpenMenu->SetZ(depth::kHiddenMenu);
  OpenMenu = FindMenu(OpenMenuString);
  OpenMenu->SetPosition(CameraScript->Self().XY(), depth::kMenu);
  // Taken from the variant now shown, since the two are separate objects and need not hold the
  // same buttons.
  hasBackButton = static_cast<bool>(OpenMenu->FindChild("Back_Button"));
  for (const char* name : {"Back_Button", "Quit_Button", "MainMenu_Button"}) {
    PutIntoCorner<Back_Button_script>(*OpenMenu, name);
  }
  PutIntoCorner<Next_Button_script>(*OpenMenu, "Next_Button");
}

void Menu_script::QueueMenuTutorial() {
  // The exchange stands first so that it runs whichever menu is opening: the flag is spent by this
  // opening, but suppresses the scroll for the treasury alone.
  const bool skipped = std::exchange(skipTreasuryTutorial, false) && OpenMenuString == menu::kTreasury;
  const auto tutorial = std::ranges::find(kTutorials, OpenMenuString, &MenuTutorial::menu);
  if (tutorial == kTutorials.end() || skipped || !GameScript->InCampaign()) return;
  ScrollsManager->QueueTutorialMessage(tutorial->scroll, kDismissibleScroll);
  // Recorded as soon as the scroll is queued, without waiting for the player to see or dismiss it.
  Storage().SetInt(tutorial->key, 1);
  Storage().Save();
}

// At most one branch runs. Outside a campaign the finished-game menu matches none of them and
// keeps the blank bottom buttons from MakeRoomFor.
void Menu_script::ShowCompanions() {
  if (OpenMenuString == menu::kMain) {
    ShowLogo();
    DeckMessageScript->Hide();
    LevelTitleScript->Hide();
    UpdateGiftButton();
  } else if (OpenMenuString == menu::kCampaign) {
    ShowStars();
  } else if (OpenMenuString == menu::kOptions) {
    CameraScript->ShowBottomButtons("<size=26>More Options</size>_<size=24>Weitere Optionen</size>", "Blank");
  } else if (OpenMenuString == menu::kGameFinished && GameScript->InCampaign()) {
    CameraScript->ShowBottomButtons("Next Level_<size=28>Nächstes Level</size>", "Blank");
    // Follows the labelling, so that its changes to the button are not overwritten.
    UpdateNextLevelButton();
  } else if (OpenAchievementPage() >= 0) {
    if (OpenAchievementPage() == 0) CameraScript->ShowMenuSwitchButtons();
    AchievementManager->UpdateMenuSubline();
  }
}

// Leaves MenuOrder alone, which lets MenuGoBack use the history later. With no open menu it
// returns at once and leaves OpenMenuString as it is.
void Menu_script::HideMenu() {
  if (!OpenMenu) return;
  // The glow may be on a button that other menus share.
  if (const auto navigation = OpenMenu->Get<MenuGO_script>()) navigation->Unhighlight();
  // The menu is put away by depth and is not deactivated here.
  OpenMenu->SetZ(depth::kHiddenMenu);
  OpenMenu = nullptr;
  OpenMenuString.clear();
}

// Does not itself touch OpenMenu or MenuOrder; MakeRoomFor calls HideMenu separately.
void Menu_script::CloseAllMenusAndInfoScroll() {
  RegencyMenu->DoClose();
  TreasuryScript->DoClose();
  CastleButton->DoClose();
  HighscoreManager->HideScoreboard();
  ScrollsManager->ClearAllMessages();
  BibleMenu->DoClose();
}

void Menu_script::Continue() {
  HideMenu();
  // The back key would otherwise lead from the board into the history of the menu just left.
  hasBackButton = false;
  CameraScript->ShowUIElements();
  CameraScript->ZoomToDefault();
  CardHolderScript->Show();
}

void Menu_script::MenuGoBack() {
  // All achievement pages lead straight to the main menu. Clearing the history first makes the
  // main menu its sole entry.
  if (OpenAchievementPage() >= 0) {
    MenuOrder.clear();
    ShowMenu(menu::kMain);
    MessageToPlayerSystem->DeleteMessage();
    return;
  }
  // The way back leads from a menu that is shown, never from the board into an old history.
  if (!OpenMenu) return;
  // A menu may have been opened by a press that came after the history was closed, and the way back from
  // it must still lead somewhere.
  if (MenuOrder.Count() < 2) MenuOrder = {WayBackFromNowhere(), OpenMenuString};
  // Copied because the entry is popped next. At least two entries exist here, so back() stays
  // valid after the pop.
  const std::string left = MenuOrder.back();
  MenuOrder.pop_back();
  if (left == menu::kCampaign && MenuOrder.back() == menu::kMain) {
    Log("going back to main menu");
    CampaignScript->HideArrows();
  }
  // The name is already last in the history, so ShowMenu does not add it again.
  ShowMenu(MenuOrder.back());
}

// The order decides: a finished game leads to its closing menu even if gameInProgress is still
// set, and gameOver counts only while a game is in progress.
std::string Menu_script::WayBackFromNowhere() const {
  if (GameScript->gameFinished) return menu::kGameFinished;
  if (!GameScript->gameInProgress) return menu::kMain;
  return GameScript->gameOver ? menu::kInGameGameOver : menu::kInGame;
}

// The logo and the stars are shown and hidden by depth alone, like the menus.
void Menu_script::ShowLogo() { CameraScript->MainMenuLogo->SetZ(depth::kLogo); }
void Menu_script::HideLogo() { CameraScript->MainMenuLogo->SetZ(depth::kHidden); }
void Menu_script::ShowStars() { CampaignScript->CampaignStarsDisplay->SetZ(depth::kLogo); }
void Menu_script::HideStars() { CampaignScript->CampaignStarsDisplay->SetZ(depth::kHidden); }

// Needs a marked tile. The tile's own worker comes first; boat and shepherd tiles without one
// stand in for it themselves. For other tiles the selection becomes null, replacing an earlier
// one.
void Menu_script::SelectWorker() {
  SelectedWorker = MarkedTile->MyWorker;
  const std::string& kind = MarkedTile->GroundString;
  if (!SelectedWorker && (kind == ground::kBoat || kind == ground::kShepherd))
    SelectedWorker = MarkedTile->Self();
}

void Menu_script::ShowWorker() {
  SelectWorker();
  // With nobody to follow, the current mark and the view stay as they are.
  if (!SelectedWorker) return;
  // Unmarking another villager ends the follow, so it has to come first.
  UnMarkMarkedObject();
  CameraScript->FollowWorker(*SelectedWorker);
  // Set after the unmarking, which has to act on the previous mark. The type reads "Worker" even
  // where the object is a boat or shepherd tile.
  MarkedObject = SelectedWorker;
  MarkedObjectIsType = "Worker";
  CardHolderScript->Hide();
  CameraScript->ShowDeselector();
}

}  // namespace hearthmere
