// Keeps the achievements: counts their progress, unlocks them one by one on screen and stores them.
#pragma once

#include <optional>
#include <tuple>

#include "scripts/Global_script.h"

namespace hearthmere {

class Achievement_script;

class AchievementManager_script : public Global_script {
 public:
  static constexpr int kAchievementCount = 72;

  // ---- Progress and unlocking (AchievementManager_script.cpp)

  void Start() override;
  void Update() override;
  void OnQuit() override;

  /// These queue the achievement once its target is reached. An unknown id is only logged.
  void AddToProgress(const std::string& AchievementName, int Value);
  void UpdateProgessValue(const std::string& AchievementName, int NewValue);
  /// Queues it, unless it is unlocked or queued already.
  void UnlockAchievement(const std::string& AchievementName);
  Routine UnlockFirstAchievementFromList();
  /// Brings the counts up to date with a tile that has just taken its unlocked look.
  void CountUnlock();

  // ---- Where the notice shows (AchievementManager_script.Notice.cpp)

  /// The box on the screen, in pixels, of the notice with the room it grows into, or an empty one.
  Rect NoticeBox() const;
  /// Tells the player that a gift waits in the main menu.
  static void AnnounceGift();
  /// Offered: marks every achievement as locked again.
  void LockAllAchievements();
  /// Counts today as a day of play.
  void GameStart();

  void SaveAchievements();
  /// Also grants the collected rewards again.
  void LoadAchievements();

  /// Page by page; a tile is stored under its place in this list.
  List<Ref<Achievement_script>> AllAchievements;
  /// The tiles that wait to be unlocked on screen, oldest first.
  List<Ref<Achievement_script>> UnlockedNowList;
  int UnlockedAchievements = 0;
  float UnlockedPercent = 0;
  /// The first twelve days on which the game was started.
  List<std::string> ListOfDates;
  /// 1 once the campaign's last level was finished.
  int CampaignFinished = 0;
  bool unlockInProgress = false;
  /// Something was unlocked since the last save.
  bool somethingWasUnlocked = false;
  /// What the last look-up found.
  Ref<Achievement_script> ThisAchievement;

  // ---- The pages and the description panel (AchievementManager_script.Pages.cpp)

  void UpdateAllProgessbars();
  /// Lays the pages out for a screen turned to the other kind: the tiles go to their places there.
  void FollowOrientation();
  /// Tells on the open page how far the next reward is.
  void UpdateMenuSubline();
  /// Recounts the unlocked tiles and shows their share on the main menu.
  void UpdateMainMenuButton();
  /// Opens the panel beside the tile for five seconds.
  void ShowAchievementInfoFor(Achievement_script& tile);
  /// Opens it for a tile that is being unlocked.
  void ShowAchievementInfoForMinimal(Achievement_script& tile);
  void HideAchievementInfo();
  Routine CloseInfoAfterSecondsCoroutine();

  /// The text on the panel.
  Ref<TextMesh> AchievementInfo;
  Ref<Achievement_script> InfoShownForThisAchievement;

 private:
  /// The tile that shows as the notice of its unlock, or none.
  Ref<Object> notice_;
  /// Its scale within the interface's layer at its own size, and that layer's scale then.
  Vec2 noticeScale_{1}, noticeLayer_{1};
  /// Where it found no place: the screen's menu and size. It tries again when either changes.
  std::optional<std::tuple<std::string, int, int>> noticeStuck_;
  /// Moves the notice from its corner to the nearest place where it covers nothing of the list below,
  /// or has it wait for a shown scroll that leaves it no room.
  void PlaceNotice();
  /// Puts the notice at the nearest place off all of these, at the largest size that finds one; false
  /// where none does.
  bool PlaceNoticeOff(const List<Rect>& obstacles);
  /// What a notice keeps off: the buttons, cards and goods plates on the screen and a shown scroll;
  /// also the texts of an open menu, and a finished level's stars and score; also the laid and the free
  /// tiles of a board in view; and also the score bar and the message bar's place.
  enum class Keep { kControls, kTexts, kBoard, kEverything };
  List<Rect> NoticeObstacles(Keep keep) const;
  /// What it was placed clear of.
  Keep noticeKeeps_ = Keep::kControls;
  /// The camera or the stars were on their way last frame; the notice is to be placed once they rest.
  bool noticeWasSettling_ = false, noticeToPlace_ = false;
  /// The notice has come to cover something that can be pressed, or leaves the screen.
  bool NoticeIsInTheWay() const;
  /// The notice lies over a shown scroll.
  bool NoticeMeetsTheScroll() const;
  /// Sends the notice to wait when a scroll opens over it, and brings it back once the scroll closes.
  void FollowTheScroll();
  /// Where a shown scroll leaves no room beside it, the notice waits behind the camera until the scroll
  /// closes, and its time does not run meanwhile.
  void WaitForTheScroll();
  /// Seconds in which the notice is seen.
  Routine SeenFor(float seconds);
  /// It waits for a scroll, and how long it has waited since its time last counted.
  bool noticeWaits_ = false;
  float noticeWaitedSeconds_ = 0;
  /// A screen of another shape stretches the interface's layer; the notice keeps its own shape, and
  /// its share of the screen's height, and looks for its place anew.
  void KeepNoticeShape();

  Routine CaptionOnceStarted();
  bool LookUp(const std::string& id);
  void Enqueue(Achievement_script& tile);
  void AnnounceUnlock();
  void ReplayRewards();

  void CollectTiles();
  Object& InfoPanel() const;
  void OpenInfoPanel(Achievement_script& tile, Vec2 place);
  std::string NextRewardText() const;

  std::map<std::string, Ref<Achievement_script>> byId_;
  /// Where each tile of `AllAchievements` stands: on its page at a place and scale on a wide screen,
  /// in its slot on a tall one.
  struct TileHome {
    Ref<Object> page, slot;
    Vec3 place;
    Vec2 scale;
  };
  List<TileHome> homes_;
  void PutAtHome(Achievement_script& tile);
};

}  // namespace hearthmere
