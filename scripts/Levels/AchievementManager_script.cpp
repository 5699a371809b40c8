/*
 * Turns reports of progress into unlocks that show one at a time, and keeps them across restarts.
 * A report looks up its tile by id and queues it once the target is reached; Update starts the
 * routine for the front of the queue when no other unlock runs and the intro is over. That routine
 * lifts the tile onto the interface layer, lets it play its animation, which calls back into
 * CountUnlock, then announces the unlock and sends the tile home. When the queue is empty, Update
 * saves. The store knows a tile only by its index, so the tiles have to be collected before
 * anything is loaded.
 */
#include "scripts/Levels/AchievementManager_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr int kMostPlayDays = 12;
constexpr float kMessageSeconds = 5, kNoticeSeconds = 2.5f, kPauseSeconds = 0.1f;

// The number in these keys is the tile's index in AllAchievements. If tiles change their order or
// page, saved states pass to other achievements.
std::string UnlockedKey(int index) { return "Achievement" + std::to_string(index); }
std::string ProgressKey(int index) { return "AchievementProgress" + std::to_string(index); }
/// Marks an achievement that is earned but has not had its notice, so that no restart loses it.
std::string QueuedKey(int index) { return "AchievementQueued" + std::to_string(index); }
std::string DateKey(int index) { return "Date" + std::to_string(index); }

}  // namespace

REGISTER_COMPONENT(AchievementManager_script);

void AchievementManager_script::Start() {
  CollectTiles();
  AchievementInfo = Require("AchievementInfo").Child(0).Text();
  HideAchievementInfo();
  // Set before loading, because loading can queue tiles whose notice was still due, and Update
  // holds them back while this is true.
  GameScript->appStarting = true;
  LoadAchievements();
  StartRoutine(routine::kCaptionOnceStarted, CaptionOnceStarted());
}

/// The language is read only after the achievements are loaded.
Routine AchievementManager_script::CaptionOnceStarted() {
  co_await EndOfFrame();
  UpdateMainMenuButton();
}

void AchievementManager_script::Update() {
  // A menu opened under a notice, or a screen turned, may bring a button under it; and once the camera
  // and a finished level's stars have come to rest, the notice looks for its place anew.
  const bool settling = CameraScript->focusing || FinalStarDisplay->Sliding();
  // Acts on the one frame in which the movement ends; the request then stays until the tile is
  // free to be placed.
  if (notice_ && noticeWasSettling_ && !settling) noticeToPlace_ = true;
  noticeWasSettling_ = settling;
  if (notice_) KeepNoticeShape();
  if (notice_) FollowTheScroll();
  // An animating tile is left where it is: placing may change its scale, and the animation puts
  // back the scale it read before its swell.
  if (notice_ && !notice_->Get<Achievement_script>()->animating && (noticeToPlace_ || NoticeIsInTheWay())) {
    noticeToPlace_ = false;
    PlaceNotice();
  }
  // A notice would go unseen behind the intro.
  if (unlockInProgress || GameScript->appStarting) return;
  if (!UnlockedNowList.empty()) {
    // The routine sets unlockInProgress before its first wait, which keeps later frames from
    // starting a second one. Saving waits until the queue has run empty, so a row of unlocks is
    // saved once.
    StartRoutine(routine::kUnlockFirstAchievementFromList, UnlockFirstAchievementFromList());
  } else if (somethingWasUnlocked) {
    SaveAchievements();
    somethingWasUnlocked = false;
  }
}

void AchievementManager_script::OnQuit() {
  if (somethingWasUnlocked || !UnlockedNowList.empty()) SaveAchievements();
}

void AchievementManager_script::AddToProgress(const std::string& AchievementName, int Value) {
  if (!LookUp(AchievementName)) return Log("Add To Progress -> Achievement not found: {}", AchievementName);
  ThisAchievement->Progress += Value;
  // Progress may pass the target, as 9 plus 5 does with a target of 10. Later calls reach this
  // line again, and Enqueue ignores the repeats.
  if (ThisAchievement->Progress >= ThisAchievement->Target) Enqueue(*ThisAchievement);
}

void AchievementManager_script::UpdateProgessValue(const std::string& AchievementName, int NewValue) {
  if (!LookUp(AchievementName)) return Log("{} achievement not found", AchievementName);
  // The counts handed in only grow in play; a smaller one comes from an unreadable value and must not
  // undo progress that was saved.
  ThisAchievement->Progress = std::max(ThisAchievement->Progress, NewValue);
  // The value handed in decides, not the one kept: with 8 saved and 0 handed in, 8 stays and a
  // target of 5 queues nothing.
  if (NewValue >= ThisAchievement->Target) Enqueue(*ThisAchievement);
}

void AchievementManager_script::UnlockAchievement(const std::string& AchievementName) {
  if (LookUp(AchievementName)) Enqueue(*ThisAchievement);
}

// Leaves its result in ThisAchievement, null for an unknown id, so each look-up replaces the one
// before.
bool AchievementManager_script::LookUp(const std::string& id) {
  const auto found = byId_.find(id);
  ThisAchievement = found == byId_.end() ? nullptr : found->second;
  return found != byId_.end();
}

void AchievementManager_script::Enqueue(Achievement_script& tile) {
  // A tile stays in the list until its notice has ended, so this also turns away the one now on
  // screen.
  if (tile.isUnlocked || UnlockedNowList.Contains(&tile)) return;
  UnlockedNowList.push_back(tile);
  // LoadAchievements queues the tile again from this mark; SaveAchievements removes it once the
  // tile is unlocked.
  Storage().SetInt(QueuedKey(AllAchievements.IndexOf(&tile)), 1);
}

Routine AchievementManager_script::UnlockFirstAchievementFromList() {
  somethingWasUnlocked = true;
  unlockInProgress = true;
  // Held by value across the waits, as tiles queued meanwhile can change the list.
  const Ref<Achievement_script> tile = UnlockedNowList.front();
  tile->Self().SetParent(CameraScript->MyGUIlayer);
  // The notice may lie over the board, and is not to take the taps meant for that.
  tile->Self().Box().enabled = false;
  ShowAchievementInfoForMinimal(*tile);
  notice_ = tile->Self();
  // Read after the change of parent, because the local scale counts within the layer, and before
  // PlaceNotice can alter it.
  noticeScale_ = tile->Self().LocalScale();
  noticeLayer_ = CameraScript->MyGUIlayer->LocalScale();
  PlaceNotice();
  // PlaceNotice may have sent the notice to wait for a scroll, and the animation would then run
  // unseen.
  co_await Until([this] { return !noticeWaits_; });
  tile->ActivateAnimation();
  co_await Until([&tile] { return !tile->animating; });

  // A scroll may also have opened during the animation, so the announcement waits again.
  co_await Until([this] { return !noticeWaits_; });
  AnnounceUnlock();
  MenuScript->UpdateGiftButton();
  co_await SeenFor(kNoticeSeconds);

  // Cleared before the tile goes home; otherwise Update would go on placing it as a notice.
  notice_ = nullptr;
  noticeToPlace_ = noticeWaits_ = false;
  // Back at its place on its page, as the screen stands now.
  PutAtHome(*tile);
  tile->Self().Box().enabled = true;
  // The panel leaves this tile for the first in the list, or for the second if this tile is the
  // first.
  InfoPanel().SetParent(AllAchievements[tile == AllAchievements[0] ? 1 : 0]->Self());
  HideAchievementInfo();
  UnlockedNowList.Remove(tile);
  co_await Seconds(kPauseSeconds);
  unlockInProgress = false;
}

void AchievementManager_script::CountUnlock() {
  // The recount comes first, so that the reward figures are taken with the new unlock in place.
  // With 4 rewards unlocked and 3 done, 1 waits to be collected.
  UpdateMainMenuButton();
  // A save that counted this unlock but not its reward would pass the reward off as collected.
  RewardsManager->RewardsNotCollected =
      RewardsManager->TotalNumberOfRewardsUnlocked() - RewardsManager->NumberOfRewardsDone;
}

void AchievementManager_script::AnnounceUnlock() {
  // A full stretch to the next reward means that this unlock completed the one before. The check
  // for zero leaves out a count with nothing unlocked, where a full stretch lies ahead too.
  const bool earnedGift = UnlockedAchievements > 0 &&
                          RewardsManager->NextRewardIn() == RewardsManager_script::kAchievementsPerReward;
  if (earnedGift) return AnnounceGift();
  MessageToPlayerSystem->ShowMessageForSeconds(
      Game_script::LanguageCutout("Achievement unlocked.\n_Erfolg freigeschaltet.\n") + NextRewardText(),
      kMessageSeconds);
}

void AchievementManager_script::AnnounceGift() {
  MessageToPlayerSystem->ShowMessageForSeconds(
      Game_script::LanguageCutout("Gift received!\n_Geschenk erhalten!\n") +
          Game_script::LanguageCutout(
              "Visit the main menu to collect it._Besuche das Hauptmenü, um es entgegenzunehmen."),
      kMessageSeconds);
}

void AchievementManager_script::LockAllAchievements() {
  for (const auto& tile : AllAchievements) tile->isUnlocked = false;
}

void AchievementManager_script::GameStart() {
  Log("AchievementsManager_script GameStart");
  // After twelve different days there is nothing more to count, and the save below is passed over
  // as well.
  if (ListOfDates.Count() >= kMostPlayDays) return;
  const std::string today = Time::Today("dd/MM/yyyy");
  // A second start on the same day adds nothing; the third different day brings both achievements
  // to 3.
  if (!ListOfDates.Contains(today)) {
    ListOfDates.push_back(today);
    UpdateProgessValue("GamesTotalI", ListOfDates.Count());
    UpdateProgessValue("GamesTotalII", ListOfDates.Count());
  }
  SaveAchievements();
}

void AchievementManager_script::SaveAchievements() {
  Store& store = Storage();
  for (int i = 0; i < AllAchievements.Count(); ++i) {
    const Achievement_script& tile = *AllAchievements[i];
    store.SetInt(UnlockedKey(i), tile.isUnlocked);
    store.SetInt(ProgressKey(i), tile.Progress);
    // The mark goes in the same save that stores the unlock, so the tile is always known by one of
    // the two.
    if (tile.isUnlocked) store.DeleteKey(QueuedKey(i));
  }
  store.SetInt("NumberOfDates", ListOfDates.Count());
  for (int i = 0; i < ListOfDates.Count(); ++i) store.SetString(DateKey(i), ListOfDates[i]);
  store.SetInt("CampaignFinished", CampaignFinished);
  store.SetInt("RewardsNotCollected", RewardsManager->RewardsNotCollected);
  store.SetInt("BonusRewardCollected", RewardsManager->BonusRewardCollected);
  if (store.Save()) Log("player prefs saved");
}

void AchievementManager_script::LoadAchievements() {
  const Store& store = Storage();
  for (int i = 0; i < AllAchievements.Count(); ++i) {
    Achievement_script& tile = *AllAchievements[i];
    // Activate changes the look without animation or message. It comes before the queue check, so
    // that Enqueue turns away a tile that is already unlocked.
    if (store.GetInt(UnlockedKey(i)) == 1) tile.Activate();
    tile.Progress = store.GetInt(ProgressKey(i));
    if (store.HasKey(QueuedKey(i))) Enqueue(tile);
  }
  ListOfDates.clear();
  // The cap keeps a stored number that is too large from reading more than twelve dates; a
  // negative one reads none.
  const int days = std::min(store.GetInt("NumberOfDates"), kMostPlayDays);
  for (int i = 0; i < days; ++i) ListOfDates.push_back(store.GetString(DateKey(i)));
  UpdateMainMenuButton();

  CampaignFinished = store.GetInt("CampaignFinished");
  RewardsManager->BonusRewardCollected = store.GetInt("BonusRewardCollected");
  RewardsManager->RewardsNotCollected = store.GetInt("RewardsNotCollected");
  ReplayRewards();
  MenuScript->UpdateGiftButton();
}

void AchievementManager_script::ReplayRewards() {
  constexpr int kBonus = RewardsManager_script::kBonusReward;
  RewardsManager_script& rewards = *RewardsManager;
  // The clamp bounds a stored number that is out of range before it is subtracted. With 5 rewards
  // unlocked and 2 waiting, 3 count as collected, and rewards 0, 1 and 2 are granted again.
  const int waiting = std::clamp(rewards.RewardsNotCollected, -kBonus, kBonus);
  const int collected = std::min(rewards.TotalNumberOfRewardsUnlocked() - waiting, kBonus);
  for (int reward = 0; reward < collected; ++reward) rewards.UnlockReward(reward);
  // The loop stops short of the bonus reward, which depends on the finished campaign and its own
  // stored mark.
  if (CampaignFinished == 1 && rewards.BonusRewardCollected == 1) rewards.UnlockReward(kBonus);
}

}  // namespace hearthmere
