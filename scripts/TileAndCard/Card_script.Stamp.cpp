// Placing a card, and all that it sets off before the turn begins.
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

// PayOut's announcements spell out this 500 and the 10 below, so a change here needs one in both
// languages there.
constexpr int kSiloStorage = 500;
constexpr int kGiftedCards = 10;

// Pay compares these for equality, not as thresholds: a price of 320 unlocks none, and 640 unlocks
// only TreasuryII.
constexpr std::pair<int, const char*> kPriceAchievements[] = {
    {160, "TreasuryI"}, {640, "TreasuryII"}, {2560, "TreasuryIII"}};
/// Buying one of these unlocks the achievement of its name.
constexpr std::string_view kCardAchievements[] = {ground::kMine, ground::kShepherd, ground::kAppleOrchard,
                                                  ground::kBoat, ground::kWell};

void Announce(const std::string& text, float seconds) {
  Hub::MessageToPlayerSystem->ShowMessageForSeconds(text, seconds);
}

void PayOut(Tile_script& tile) {
  // Refers to the tile's own string, so IssueBonus may clear it only after PayOut has returned.
  const std::string& bonus = tile.BonusString;
  if (bonus == ground::kGrainSilo) {
    Hub::InventoryAndStatistics->RaiseStorage(good::kWheat, kSiloStorage);
    Announce("Storage capacity for wheat increased by 500!_Lagerkapazität von Weizen um 500 erhöht!", 3);
  } else if (bonus == ground::kShepherd) {
    Hub::GameScript->SpawnFlockOfSheep(tile.MyInt);
    tile.SetExtraSprite(nullptr, true, 0.8f);
  } else if (bonus == ground::kWell) {
    Hub::InventoryAndStatistics->RaiseStorage(good::kWater);
    tile.StartRoutine(routine::kSpawnWorkerNextFrame, tile.SpawnWorkerNextFrame());
  } else if (bonus == ground::kAppleOrchard) {
    Hub::InventoryAndStatistics->RaiseStorage(good::kApple);
  } else if (bonus == ground::kPond) {
    Hub::TreasuryScript->AddFreeCards(ground::kMeadow, kGiftedCards);
    Announce(
        "10 free cards <i>meadow</i> added to the Treasury!_"
        "10 Freikarten <i>Wiese</i> zur Schatzkammer hinzugefügt!",
        3);
  } else if (bonus == ground::kCliffs) {
    Hub::TreasuryScript->AddFreeCards(ground::kWater, kGiftedCards);
    Announce(
        "10 free cards <i>water</i> added to the Treasury!_"
        "10 Freikarten <i>Wasser</i> zur Schatzkammer hinzugefügt!",
        3);
  }
}

/// The other held road cards expire by their countdown.
void RedrawFirstRoadCard() {
  // Stops at the first match; slots without a card are passed over, and without a road card
  // nothing is redrawn.
  for (const Ref<CardHolderTile_script>& slot : Hub::CardHolderScript->CardHolder) {
    if (slot->MyCard && IsRoadOrLot(slot->MyCard->GroundString)) {
      return Hub::CardHolderScript->RedrawCard(slot->MyInt);
    }
  }
}

}  // namespace

// Carries out the placement in a fixed order: the board first, then bonuses, road network, payment
// and hand, and last the next turn. The caller has already checked that the card fits and that the
// turn is done.
void Card_script::StampToTile(int tileInt) {
  Tile_script& tile = *Tiles[tileInt];
  SoundMaker->PlaySoundByString("", sound::kClick);
  MessageToPlayerSystem->DeleteMessage();
  IconReleaser->NextTurnInit();
  // Comes before UnMarkMarkedObject, because UnmarkCard sends a card that is still snapped back to
  // its slot.
  Unsnap();

  // Counted before LayOn, while this tile is still free, so 1 means that the card fills the last
  // one.
  const bool lastTile = BoardScript->FreeTiles() == 1;
  if (lastTile) Announce("Map finished._Level beendet.", 5);
  doNotShowCardSelectorOnUnmark = lastTile;
  UnMarkMarkedObject();

  LayOn(tile);
  CollectBonuses(tile);
  // Open ends are counted after LayOn, so that the new card's roads are included. The last tile
  // never announces a closed network, as the map is finished anyway.
  if (!GameScript->roadNetworkClosed && !lastTile && BoardScript->OpenRoadEnds() == 0) CloseRoadNetwork();
  if (isShopCardToBuy) Pay();
  if (isFreeShopCard) MyPriceTag->FreeCardMinusOne();
  // Follows CloseRoadNetwork, so that after a closure the new card comes from a deck already rid
  // of its roads.
  if (!FromTreasury()) CardHolderScript->RedrawCard(CardHolderInt);
  TakeSpecialEffect(tile);

  if (!GameScript->gameFinished) CameraScript->ShowFreeMenuIcons();
  GameScript->NextTurn();
  // Comes last because the steps above still read the card's fields.
  Self().Destroy();
}

void Card_script::LayOn(Tile_script& tile) {
  tile.SetGround(GroundString);
  tile.SetRotation(RotationInt);
  tile.DeterminEdgeInfo();
  tile.ActivateSurroundings();
  // The card must still exist here, as the tile takes the forest from it.
  if (GroundString == ground::kForest) tile.TilePlusScript->GetForestFromCard(this);
}

void Card_script::CollectBonuses(Tile_script& tile) {
  for (int side = 0; side < kSideCount; ++side) {
    const Ref<Tile_script> neighbour = tile.Neighbour(side);
    if (neighbour->BonusString.empty()) continue;
    // A building lot pays only if the last verdict, reached while the card was snapped, found its
    // bonus road connected. For other ground, lying next to the card is enough.
    if (neighbour->GroundString != ground::kBuildingLot || bonusRoadConnected) IssueBonus(neighbour);
  }
}

void Card_script::IssueBonus(Ref<Tile_script> bonusTile) {
  Log("Issue Bonus: {}", bonusTile->BonusString);
  bonusTile->ActivateSurroundings();
  PayOut(*bonusTile);
  // Makes the bonus pay once, since CollectBonuses skips a tile whose string is empty.
  bonusTile->BonusString.clear();
  // With the bonus gone, its road edges turn into ordinary ones for the cards that follow.
  bonusTile->ReplaceBorders(edge::kRoadBonus, edge::kRoad);
}

void Card_script::CloseRoadNetwork() {
  // The slot forgets the card being placed, or RedrawFirstRoadCard might pick it. StampToTile
  // refills this slot itself afterwards.
  if (!FromTreasury()) CardHolderScript->CardHolder[CardHolderInt]->MyCard = nullptr;
  CardHolderScript->RemoveRoadsFromDeck();
  // StampToTile tests this flag, so later cards do not announce the closure again.
  GameScript->roadNetworkClosed = true;
  Announce(
      "Road network closed.\nAll road cards removed._Straßennetz geschlossen.\nAlle Straßenkarten entfernt.",
      4);
  ScrollsManager->QueueTutorialMessage(scroll::kRoadNetwork, kDismissibleScroll);
  MenuScript->ChangeInGameMenuButtonToAutoComplete();
  RedrawFirstRoadCard();
}

void Card_script::Pay() {
  const int price = MyPriceTag->CostA;
  const std::string currency = MyPriceTag->ContentA;
  GameScript->buildingPlaced = true;
  for (const auto& [amount, achievement] : kPriceAchievements) {
    if (price == amount) AchievementManager->UnlockAchievement(achievement);
  }
  if (price > 0) {
    InventoryAndStatistics->RemoveFromInventory(currency, price);
    // The icon shows a loss, hence the minus: a price of 40 queues -40 at the card's tile.
    IconReleaser->QueueIcon(currency, -price, SnappedToInt, "CardPayment");
    if (currency == good::kWood) InventoryAndStatistics->overrideConsumptionWarning = true;
  }
  // Doubles with each purchase, even at a price of 0: starting from 1, three purchases make it 8.
  // The price paid now was read beforehand.
  MyPriceTag->CostMultiplier *= 2;
  if (Contains(kCardAchievements, GroundString)) AchievementManager->UnlockAchievement(GroundString);
}

// Serves the card's own ground, whereas PayOut serves bonuses on neighbouring tiles. Shepherd,
// orchard and well occur in both, so a change to one may belong in the other too.
void Card_script::TakeSpecialEffect(Tile_script& tile) {
  if (GroundString == ground::kShepherd) {
    GameScript->SpawnFlockOfSheep(tile.MyInt);
  } else if (GroundString == ground::kAppleOrchard) {
    InventoryAndStatistics->RaiseStorage(good::kApple);
  } else if (GroundString == ground::kMine) {
    tile.SetBuilding(building::kMine);
    InventoryAndStatistics->RaiseStorage(good::kDiamond);
  } else if (GroundString == ground::kWell) {
    tile.RotateDown();
    tile.SetBuilding(building::kWell);
    InventoryAndStatistics->RaiseStorage(good::kWater);
  }
}

}  // namespace hearthmere
