/*
 * Runs a campaign level from its start to its stored results, working on the LevelInfo_script that
 * lies on the same object. StartLevel notes the old rating, clears the last game, builds the
 * board, hands out the supplies and passes control to the start routine of GameScript. During play
 * RefreshScore copies the target's value into Score, which the current rating and SaveScore then
 * use. The best score and the list of five places are stored apart, under keys made from the
 * level's name. The list has to be loaded before a score is added, and saved afterwards.
 */
#include "scripts/Levels/Level_script.h"

#include <climits>

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Routines.h"
#include "scripts/StoreKeys.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

/// The goods of that kind that the level can make, or that are in stock.
List<std::string> AvailableGoods(const LevelInfo_script& record, good::Kind kind) {
  List<std::string> goods;
  for (const good::Record& good : good::kRecords) {
    if (good.kind != kind) continue;
    // "Well" and "Mine" name buildings too, but only their cards make goods.
    const building::Record* maker = good.card.empty() ? building::MakerOf(good.name) : nullptr;
    // A good made by a building is looked up among the unlocked buildings, and one made by a card
    // among the shop cards.
    const List<std::string>& unlocked = maker ? record.UnlockedBuildings : record.UnlockedShopCards;
    const std::string producer(maker ? maker->name : good.card);
    const std::string name(good.name);
    // Stock alone is enough, so a good handed out at the start is listed even if its maker is
    // locked.
    if (unlocked.Contains(producer) || Global_script::InventoryAndStatistics->GetInventoryCount(name) > 0) {
      goods.push_back(name);
    }
  }
  return goods;
}

// The two keys differ in the case of one letter; stored profiles rely on that.
std::string BestScoreKey(const LevelInfo_script& record) { return record.LevelName + "HighScore"; }
std::string PlaceKey(const LevelInfo_script& record, int place) {
  return key::LevelRecord(record.LevelName, place);
}

}  // namespace

REGISTER_COMPONENT(Level_script);

void Level_script::Configure(Fields& fields) {
  LevelInfo = Self().Get<LevelInfo_script>();
  if (!LevelInfo) fields.Fail("", "a level needs a LevelInfo_script beside it");
}

bool Level_script::IsBlank() const { return Self().Name() == "Blank"; }

void Level_script::StartLevel() {
  MenuBackgroundAndAnimation->ChangeBackgroundTo(LevelInfo->LevelBackground);
  Storage().SetInt(key::kCampaignStage, CampaignScript->CurrentCampaignStage);
  Storage().Save();
  // Taken before the new game can store a better score, so that the two ratings can be compared
  // later.
  HowMayStarsPrev = HowManyStarsUnlocked();

  CleanUp();
  // A stray press in the menus may have asked for the sandbox since; this game is saved as a level.
  GameScript->GameMode = kCampaign;
  MenuScript->LoadedLevel = this;
  gameStart = true;
  // The board gets two more cells in each direction than the record says: 6 by 8 becomes 8 by 10.
  BoardScript->CreateNew(LevelInfo->SizeX + 2, LevelInfo->SizeY + 2);
  MenuScript->HideMenu();
  GlobalNavigationController->CastleTileIntList.clear();
  GameScript->roadNetworkClosed = false;

  GameMarkerScript->Hide();
  CardHolderScript->HideInstant();
  InventoryMenuScript->CloseAll();
  CardHolderScript->MakeDeck("Default");
  CameraScript->CenterDefault();
  CameraScript->MapViewInstant();

  GiveStartingSupplies();
  RegencyMenu->Fill();
  // The routine is started on GameScript, so it has to be stopped there and not on this level.
  GameScript->StartRoutine(routine::kGameStartCoroutine, GameScript->GameStartCoroutine());
}

void Level_script::FadeOutThenStart() {
  StartRoutine(routine::kFadeOutThenStartCoroutine, FadeOutThenStartCoroutine());
}

Routine Level_script::FadeOutThenStartCoroutine() {
  MenuBackgroundAndAnimation->FadeOutFullScreen();
  // The start waits for a fully black screen, so the player does not see the boards being
  // exchanged.
  co_await Until([] { return MenuBackgroundAndAnimation->fullScreenBlack; });
  StartLevel();
}

void Level_script::GiveStartingSupplies() {
  const List<std::string>& pairs = LevelInfo->StartingResources;
  // The list is flat, with a name followed by its amount, as in "Wood", "5". It needs an even
  // number of entries, and std::stoi throws if an amount is not a number.
  for (int i = 0; i < pairs.Count(); i += 2) {
    InventoryAndStatistics->AddToInventory(pairs[i], std::stoi(pairs[i + 1]), false);
  }
  // The Init fields are only read here, so a restart hands out the same free cards again.
  LevelInfo->FreeCards = LevelInfo->FreeCardsInit;
  LevelInfo->FreeCardsRemaining = LevelInfo->FreeCardsCountInit;
  Score = 0;
}

// Score holds the value from the last call and does not follow the game by itself. A target type
// that matches none of the three leaves it unchanged.
void Level_script::RefreshScore() {
  const std::string& type = LevelInfo->TargetType;
  if (type == target::kInventoryCount) {
    Score = InventoryAndStatistics->GetInventoryCount(LevelInfo->TargetItem);
  } else if (type == target::kGain) {
    Score = InventoryAndStatistics->GetPlusHighscore(LevelInfo->TargetItem);
  } else if (type == target::kScore) {
    Score = InventoryAndStatistics->GetInventoryCount(good::kCoin);
  }
}

int Level_script::HowManyStarsUnlocked() { return LevelInfo->Rating(GetHighScore()); }

int Level_script::HowManyStarsUnlockedNow() const { return LevelInfo->Rating(Score); }

// Reads the store on each call and refreshes HighScore on the way, which is why neither this nor
// HowManyStarsUnlocked is const.
int Level_script::GetHighScore() {
  HighScore = Storage().GetIntWithin(BestScoreKey(*LevelInfo), 0, INT_MAX);
  return HighScore;
}

void Level_script::SaveScore() {
  // The stored best is read again for the comparison, so a Score of 12 against a stored 15 writes
  // 15 back.
  HighScore = std::max(Score, GetHighScore());
  Storage().SetInt(BestScoreKey(*LevelInfo), HighScore);
}

void Level_script::LoadHighscoreList() {
  for (int place = 0; place < kHighscorePlaces; ++place) {
    HighscoreList[place] = Storage().GetInt(PlaceKey(*LevelInfo, place));
  }
}

void Level_script::SaveHighscoreList() {
  for (int place = 0; place < kHighscorePlaces; ++place) {
    Storage().SetInt(PlaceKey(*LevelInfo, place), HighscoreList[place]);
  }
  Storage().Save();
}

int Level_script::AddToHighscoreList(int NewScore) {
  Log("adding to highscorelist");
  // A score equal to the last place still gets in and pushes that entry out.
  if (NewScore < HighscoreList.back()) return -1;
  HighscoreList.pop_back();
  // Counting the entries that are at least as high puts a tie behind the older score. Adding 30 to
  // 50, 40, 30, 20, 10 drops the 10, counts three and gives 50, 40, 30, 30, 20 with place 3. This
  // relies on the list being in descending order.
  NewestScoreInt =
      static_cast<int>(std::ranges::count_if(HighscoreList, [&](int old) { return old >= NewScore; }));
  HighscoreList.InsertAt(NewestScoreInt, NewScore);
  return NewestScoreInt;
}

List<std::string> Level_script::UnlockedItems() const {
  // Materials come first and consumables after them, each group in the order of the goods table.
  List<std::string> goods = AvailableGoods(*LevelInfo, good::Kind::kMaterial);
  goods.Append(UnlockedGoods());
  return goods;
}

List<std::string> Level_script::UnlockedGoods() const {
  return AvailableGoods(*LevelInfo, good::Kind::kConsumable);
}

}  // namespace hearthmere
