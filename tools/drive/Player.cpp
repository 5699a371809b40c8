// Plays a game by taps and drags alone.
#include "tools/drive/Player.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/RegencyMenuEntry_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// Five minutes, in which the largest map completes itself.
constexpr int kPatienceInFrames = 9000;
// The longest a drag goes on. It ends sooner, in the frame in which the card is found snapped to
// the wanted tile.
constexpr int kDragFrames = 60;
/// A purchase can be held back by three warnings.
constexpr int kConfirmTaps = 4;
constexpr char kStartButton[] = "TapToStart_Button";

const std::string& OpenMenu() { return Hub::MenuScript->OpenMenuString; }
bool ScrollIsShown() { return Hub::ScrollsManager->InfoScroll->shown; }

/// Such a scroll would unroll in the middle of a drag.
bool ScrollIsComing() {
  return Hub::ScrollsManager->InfoScroll->IsRunning(routine::kShowInTwoSecondsCoroutine) ||
         Hub::BibleMenu->IsRunning(routine::kBlinkCrownCoroutine);
}

// Holds when the camera has stopped focusing, the level target has slid in, and the hand lies
// within 0.01 of its marker. The marker depends on whether the hand is hidden, so a hand tucked
// away also counts as at rest.
bool ViewIsStill() {
  const CardHolder_script& holder = *Hub::CardHolderScript;
  const Camera_script& camera = *Hub::CameraScript;
  const Ref<Object> place =
      holder.hidden ? camera.CardHolderHiddenPositionMarkerB : camera.CardHolderShownPositionMarkerB;
  return !camera.focusing && glm::distance(holder.Self().XY(), place->XY()) < 0.01f &&
         !Hub::InGameLevelTarget->IsRunning(routine::kSlideInCoroutine);
}

// An empty slot or a card still on its way back makes this false. The game-over detection must
// have ended as well, or AwaitMove could announce a move in a game that is about to be declared
// over.
bool HandIsDealt() {
  const CardHolder_script& holder = *Hub::CardHolderScript;
  return !holder.DrawsPending() && !holder.IsRunning(routine::kGameOverDetectionCoroutine) &&
         std::ranges::all_of(holder.AllCards, [](const auto& card) { return card && !card->returning; });
}

// What AwaitMove answers with Escape. The map view counts only once the camera has stopped
// focusing; until then AwaitMove lets frames pass.
bool SomethingIsOpen() {
  return !OpenMenu().empty() || Hub::SnappedCard || Hub::LevelStarInfoScreen->shown ||
         (Hub::GameScript->mapView && !Hub::CameraScript->focusing);
}

void CloseScrolls(Driver& driver) {
  while (ScrollIsShown()) driver.Tap("09 Close_Button");
}

/// Clears the way to the next move; false when the game has ended instead.
bool AwaitMove(Driver& driver) {
  // Each pass deals with one obstacle and then looks again, because a tap or a key can change
  // which case holds. The order of the cases matters: the earlier ones keep the later ones from
  // acting on the wrong screen.
  for (int step = 0; step < kPatienceInFrames; ++step) {
    // Comes first because the cases below read through GameScript, which can be null.
    if (!Hub::GameScript || Hub::MenuBackgroundAndAnimation->fading) {
      driver.Frames(1);
    } else if (Hub::GameScript->gameOver || OpenMenu() == menu::kGameFinished) {
      // Has to be tested before SomethingIsOpen, which would take the finished menu for an
      // obstacle and press Escape on it.
      return false;
    } else if (ScrollIsShown()) {
      CloseScrolls(driver);
    } else if (OpenMenu().starts_with(menu::kGameStart) && driver.CanTap(kStartButton)) {
      // Compares only the beginning of the menu's name, so every start screen whose name begins
      // that way is covered. While the button cannot be tapped, the cases below decide.
      driver.Tap(kStartButton);
    } else if (!Hub::GameScript->gameInProgress) {
      driver.Frames(1);
    } else if (SomethingIsOpen()) {
      driver.Key("Escape");
    } else if (Hub::GameScript->turnDone && HandIsDealt() && ViewIsStill() && !ScrollIsComing()) {
      // All four are needed: the strategy reads a settled hand, and the drag that follows needs a
      // view that stays put with no scroll unrolling over it.
      return true;
    } else {
      driver.Frames(1);
    }
  }
  // The limit counts passes of the loop, whether they wait for a frame, tap or press a key.
  throw DriveError("no game came to its next move");
}

/// The camera may have to bring the marker into view, and the hand to slide out of its way.
void ClearTheView(Driver& driver) {
  CloseScrolls(driver);
  driver.WaitUntil("the view to come to rest", ViewIsStill);
}

void TapWhenStill(Driver& driver, const std::string& name) {
  ClearTheView(driver);
  driver.Tap(name);
}

// Presses on the card, steers it to the tile frame by frame and lets go. Throws if the card cannot
// be gripped, or if it ends up loose or on another tile.
void DragOntoTile(Driver& driver, const Ref<Card_script>& card, int tile) {
  const std::optional<Vec2> grip = driver.Reach(card->Self());
  if (!grip) throw DriveError("the card \"" + card->GroundString + "\" is out of reach");
  driver.PressAt(*grip);
  // The camera follows a card near the screen's edge, so the aim is taken anew in every frame.
  for (int frame = 0; frame < kDragFrames && !(card->snapped && card->SnappedToInt == tile); ++frame) {
    const Vec2 aim = Camera::Main()->WorldToScreen(Hub::Tiles[tile]->Self().XY());
    // A treasury card can lie right over its tile, and needs a tug to come loose.
    driver.MoveTo(card->draggingFree ? aim : *grip + Vec2(0, Screen::Height() * 0.1f));
  }
  driver.Release();
  // Checked after the release, so that the pointer is up again when this throws.
  if (!card->snapped || card->SnappedToInt != tile) {
    throw DriveError(fmt::format("the card \"{}\" did not snap to tile {}", card->GroundString, tile));
  }
}

// Opens the build menu for the snapped card and steps to the building by the shorter way round.
void ChooseInCarousel(Driver& driver, const std::string& building) {
  const List<std::string>& buildings = Game_script::LoadedInfo().UnlockedBuildings;
  TapWhenStill(driver, "BuildMenu");
  const int count = buildings.Count();
  // Steps forward from the current choice, wrapping at the end. With 5 buildings, from index 4 to
  // index 1 it is (1 - 4 + 5) % 5 = 2, so two taps forward. From 0 to 3 it is 3, which is more
  // than the 2 steps back, so it goes backward.
  const int ahead =
      (buildings.IndexOf(building) - Hub::GameMarkerScript->SelectedBuildingInt + count) % count;
  const bool forward = ahead <= count - ahead;
  for (int taps = forward ? ahead : count - ahead; taps > 0; --taps) {
    TapWhenStill(driver, forward ? "NextBuilding" : "PreviousBuilding");
  }
}

// Snaps the card, picks the building if the move names one, and confirms until the card is gone.
void Place(Driver& driver, const Move& move) {
  SnapCard(driver, move);
  if (!move.building.empty()) ChooseInCarousel(driver, move.building);
  // The move is const, so move.card turns false only when the card object itself is gone, and that
  // is the sign that it was placed. Three taps may go to warnings, which leaves the fourth to
  // place the card.
  for (int taps = 0; taps < kConfirmTaps && move.card; ++taps) {
    ClearTheView(driver);
    if (move.building.empty()) {
      // A card without a building is confirmed by tapping the card itself, one with a building by
      // that building's own button.
      driver.Tap(move.card->Self());
    } else {
      driver.Tap("Build" + move.building);
    }
  }
  if (move.card) throw DriveError("the card \"" + move.card->GroundString + "\" was not placed");
}

void Redraw(Driver& driver, const Move& move) {
  driver.Tap("BibleMenuButton");
  CloseScrolls(driver);
  driver.Tap(move.card->Self());
  // Waits for both: the old card to be gone, and the bible menu to be ready for another discard.
  driver.WaitUntil("the card to be redrawn", [&] { return !move.card && Hub::BibleMenu->readyToDiscard; });
}

// Opens the regency menu, brings the good's pairing to what the move asks for, and closes the menu
// with the same button. An empty building asks only for the old pairing to be dissolved.
void Pair(Driver& driver, const Move& move) {
  const RegencyMenu_script& regency = *Hub::RegencyMenu;
  const auto tap = [&](const std::string& entry) {
    CloseScrolls(driver);
    driver.Tap(regency.FindEntryByString(entry)->Self());
  };
  driver.Tap("CrownButton");
  // The first tap on a paired good only dissolves its pairing.
  if (regency.PairingListGood.Contains(move.good)) tap(move.good);
  if (!move.building.empty()) {
    tap(move.good);
    tap(move.building);
  }
  // An index below 0 means that the good is unpaired, which matches an empty building. A good that
  // stayed paired when it should be free therefore fails here too.
  const int pair = regency.PairingListGood.IndexOf(move.good);
  if ((pair < 0 ? "" : regency.PairingListBuilding[pair]) != move.building) {
    throw DriveError(fmt::format("\"{}\" was not paired with \"{}\"", move.good, move.building));
  }
  driver.Tap("CrownButton");
}

// Returns right after the confirmation. The completion itself is sat out by the next AwaitMove.
void AutoComplete(Driver& driver) {
  for (const char* button : {"InGameMenu_Button", "AutoComplete_Button", "ConfirmAutoComplete_Button"}) {
    driver.Tap(button);
  }
}

// Escape is pressed only for a snapped card; one that is already flying back is just waited for.
void SendHome(Driver& driver, const Ref<Card_script>& card) {
  if (card->snapped) driver.Key("Escape");
  driver.WaitUntil("the card to come home", [&] { return !card->snapped && !card->returning; });
}

/// Whether the card, dragged from its place onto some free tile and turned there, shows green.
bool ShowsGreenSomewhere(Driver& driver, const Ref<Card_script>& card) {
  const int turns = IsTurnable(card->GroundString) ? kSideCount : 1;
  for (const int tile : Hub::BoardScript->FreeTileInts()) {
    // The card may still be snapped to the tile tried before, and has to be back in its place
    // before it can be dragged again.
    SendHome(driver, card);
    ClearTheView(driver);
    // Tiles are numbered row by row: on a board 10 wide, tile 23 is column 3, row 2.
    driver.PanTo(tile % Hub::BoardSizeX, tile / Hub::BoardSizeX);
    if ((card->isShopCardToBuy || card->isFreeShopCard) && !Hub::TreasuryScript->open) {
      driver.Tap("TreasuryButton");
      CloseScrolls(driver);
    }
    DragOntoTile(driver, card, tile);
    for (int turn = 0; turn < turns; ++turn) {
      // Leaves the card snapped, turned the way that showed green.
      if (card->markedGreen) return true;
      // No turn after the last look, so a card with n positions takes n - 1 taps.
      if (turn + 1 < turns) TapWhenStill(driver, "RotateRight");
    }
  }
  SendHome(driver, card);
  return false;
}

/// A card of the treasury that can be picked up and paid for.
bool OnSale(const Card_script& card) {
  const ShopPriceTag_script& tag = *card.MyPriceTag;
  // A free card passes whatever the stock. Otherwise a stock equal to the cost is enough: 3 in
  // stock pay for a cost of 3.
  const bool paid =
      card.isFreeShopCard || Hub::InventoryAndStatistics->GetInventoryCount(tag.ContentA) >= tag.CostA;
  return paid && card.Self().Box().enabled && !card.dragDisabled;
}

}  // namespace

bool NoMoveLeft(Driver& driver) {
  // Asked first because it needs no dragging: enough faith for a redraw settles the answer.
  if (Hub::GameScript->churchActive &&
      Hub::InventoryAndStatistics->GetInventoryCount(good::kFaith) >= BibleMenu_script::kRedrawPrice) {
    return false;
  }
  CloseScrolls(driver);
  for (const Ref<Card_script>& card : Hub::CardHolderScript->AllCards) {
    if (card && ShowsGreenSomewhere(driver, card)) return false;
  }
  Hub::TreasuryScript->Fill();
  for (const Ref<Card_script>& card : Hub::TreasuryScript->CardList) {
    // OnSale comes before the drags, which take many frames for each card and would fail on a card
    // that cannot be picked up.
    if (card && OnSale(*card) && ShowsGreenSomewhere(driver, card)) return false;
  }
  return true;
}

void SnapCard(Driver& driver, const Move& move) {
  driver.PanTo(move.tile % Hub::BoardSizeX, move.tile / Hub::BoardSizeX);
  if (move.card->isShopCardToBuy || move.card->isFreeShopCard) {
    driver.Tap("TreasuryButton");
    CloseScrolls(driver);
  }
  DragOntoTile(driver, move.card, move.tile);
  // Turns to the right that are still needed, from 0 to kSideCount - 1. With four sides, going
  // from 3 to 0 gives (0 - 3 + 4) % 4 = 1. Going from 0 to 3 gives 3, which one turn to the left
  // replaces.
  const int turns = (move.rotation - move.card->RotationInt + kSideCount) % kSideCount;
  if (turns == kSideCount - 1) return TapWhenStill(driver, "RotateLeft");
  for (int i = 0; i < turns; ++i) TapWhenStill(driver, "RotateRight");
}

void MakeMove(Driver& driver, const Move& move) {
  switch (move.action) {
    case Move::kPlace:
      return Place(driver, move);
    case Move::kRedraw:
      return Redraw(driver, move);
    case Move::kPair:
      return Pair(driver, move);
    case Move::kAutoComplete:
      return AutoComplete(driver);
  }
}

void Play(Driver& driver, int turns, Strategy& strategy) {
  // AwaitMove runs before the count is compared, so the game is brought to its next move even for
  // 0 turns and again after the last one.
  for (int played = 0; AwaitMove(driver) && played < turns;) {
    const std::optional<Move> move = strategy.NextMove();
    if (!move) return;
    MakeMove(driver, *move);
    // Redraws, pairings and auto-completion leave the count alone, since they do not use up a
    // turn.
    if (move->action == Move::kPlace) ++played;
  }
}

void PlayAimlessly(Driver& driver, int turns) {
  // Seeded by the turn, so that playing turn by turn does not draw the same numbers each time.
  AimlessStrategy strategy(Hub::GameScript ? Hub::GameScript->TurnsCounter : 0);
  Play(driver, turns, strategy);
}

}  // namespace hearthmere
