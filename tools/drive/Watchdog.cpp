// Judges from outside whether the game is sound and where it stands.
#include "tools/drive/Watchdog.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// What the Korean table logs for a text that it lacks.
constexpr std::string_view kMissingKorean = "koreanscript -> ";

// A fade that has stopped at black still hides the screen, hence the test of the alpha as well.
bool ScreenIsClear() {
  const MenuBackgroundAndAnimation_script& fades = *Hub::MenuBackgroundAndAnimation;
  return !fades.fading && fades.FullScreenBlackOut->color.a == 0;
}

}  // namespace

// The first fault found is thrown. Script errors come first, so they are what gets reported when
// other checks would fail too.
void CheckSoundness(const Driver& game) {
  if (!game.Errors().empty()) throw DriveError(game.Errors().front());
  // The marker at the front of the logged line is cut off, which leaves the text itself for the
  // message.
  if (const std::string missing = game.LoggedLine(kMissingKorean); !missing.empty())
    throw DriveError(fmt::format("a text lacks its Korean: \"{}\"", missing.substr(kMissingKorean.size())));
  // Until the game's script exists, the stock and the menus below are not looked at.
  if (!Hub::GameScript) return;
  const List<int>& stock = Hub::InventoryAndStatistics->InventoryCount;
  for (int good = 0; good < stock.Count(); ++good) {
    if (stock[good] < 0)
      throw DriveError(fmt::format("the stock of {} is {}", Hub::IconsResources[good]->name, stock[good]));
  }
  // A loaded level does not count as a game while the map picker is open.
  const bool inGame = Hub::MenuScript->LoadedLevel && Hub::MenuScript->OpenMenuString != menu::kMapPicker;
  for (const char* button : {"TreasuryButton", "InGameMenu_Button"}) {
    if (!inGame && game.CanTap(button))
      throw DriveError(fmt::format("a game's {} is offered without a game, in {}", button, Whereabouts()));
  }
}

// The test for the game's script comes first because the later ones reach through the hub.
bool AtMainMenu(const Driver& game) {
  return Hub::GameScript && Hub::MenuScript->OpenMenuString == menu::kMain && ScreenIsClear() &&
         game.CanTap("Campaign_Button");
}

bool HandIsOut() {
  if (!Hub::GameScript || !Hub::GameScript->gameInProgress || Hub::GameScript->gameOver) return false;
  // An empty place in the hand or a card without a parent means that the hand is not out yet.
  const auto isHome = [](const auto& card) { return card && card->Self().Parent(); };
  return ScreenIsClear() && Hub::MenuScript->OpenMenuString.empty() && !Hub::SnappedCard &&
         !Hub::ScrollsManager->InfoScroll->shown && !Hub::CardHolderScript->hidden &&
         std::ranges::all_of(Hub::CardHolderScript->AllCards, isHome);
}

// HandIsOut must come first: it rules out a missing game script and empty places in the hand, both
// of which are dereferenced after it. On top of it, the turn must be done, no draw pending, and
// each card within reach.
bool AtNextMove(const Driver& game) {
  const auto inReach = [&](const auto& card) { return game.Reach(card->Self()).has_value(); };
  return HandIsOut() && Hub::GameScript->turnDone && !Hub::CardHolderScript->DrawsPending() &&
         !Hub::MenuScript->TouchBlocker->Active() &&
         std::ranges::all_of(Hub::CardHolderScript->AllCards, inReach) && game.CanTap("InGameMenu_Button");
}

// The order decides what is named when several states hold at once: a fade hides a scroll, a
// scroll hides a menu, and the map's end goes before a lost game. Parentheses set these
// descriptions apart from the names of menus.
std::string Whereabouts() {
  if (!Hub::GameScript || Hub::GameScript->appStarting) return "(start-up)";
  const Game_script& game = *Hub::GameScript;
  if (Hub::MenuBackgroundAndAnimation->FullScreenBoxCollider->enabled) return "(fade)";
  if (Hub::ScrollsManager->InfoScroll->shown) return "(scroll)";
  if (!Hub::MenuScript->OpenMenuString.empty()) return Hub::MenuScript->OpenMenuString;
  if (Hub::gameStart) return "(game start)";
  if (game.gameFinished) return "(map's end)";
  if (game.gameOver) return "(lost game)";
  if (!game.gameInProgress) return "(nowhere)";
  return game.InCampaign() ? "(campaign board)" : "(sandbox board)";
}

}  // namespace hearthmere
