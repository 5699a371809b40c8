// The three pages of achievements, and the panel that describes one of them.
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

// Places the achievement tiles on their pages for a wide or a tall screen and moves one shared
// description panel from tile to tile. CollectTiles has to run first: it fills AllAchievements and
// homes_ side by side, so that a tile's index in the one finds its home in the other and also its
// place on a page of 24. The panel hangs under the tile it describes, and opening it goes through
// HideAchievementInfo, which ends the former tile's highlight and timer. UpdateMainMenuButton
// recounts the unlocked tiles, and UpdateMenuSubline relies on that count.
constexpr int kPages = 3;
constexpr int kTilesPerPage = AchievementManager_script::kAchievementCount / kPages;
constexpr int kLandscapeColumns = 8, kPortraitColumns = 4;
constexpr float kPanelRight = 0.882f, kPanelLeft = -0.899f, kPanelAbove = 0.903f, kPanelBelow = -0.903f;
constexpr float kPanelDepth = -8;
constexpr float kPanelSeconds = 5;

/// Makes the piece a child of the slot, of the slot's own size and rotation.
void PutInto(Object& piece, Object& slot, Vec3 position) {
  // The parent comes first, so that the local values below count within the slot, whatever the
  // piece had before.
  piece.SetParent(slot);
  piece.SetLocalPosition(position);
  piece.SetLocalRotation(0);
  piece.SetLocalScale(1);
}

/// The panel opens toward the inside of the page.
Vec2 PanelPlace(int tileIndex) {
  const int columns = Global_script::landscape ? kLandscapeColumns : kPortraitColumns;
  // Tile 26 has place 2 on its page. With 8 columns that is far from the edge and the panel opens
  // to the right; with 4 columns it is one of the last two and the panel opens to the left. The
  // last row begins at place 16 or 20.
  const int place = tileIndex % kTilesPerPage;
  const bool farRight = place % columns >= columns - 2;
  const bool lastRow = place >= kTilesPerPage - columns;
  return {farRight ? kPanelLeft : kPanelRight, lastRow ? kPanelAbove : kPanelBelow};
}

}  // namespace

void AchievementManager_script::CollectTiles() {
  for (int page = 1; page <= kPages; ++page) {
    const std::string name = "Achievements" + std::to_string(page);
    // A copy of the list, because PutAtHome gives the tiles new parents while the loop runs.
    const List<Object*> tiles = Require(name).Children();
    for (int i = 0; i < tiles.Count(); ++i) {
      // The page lays its tiles out for a wide screen; a tall one has a slot for each.
      homes_.push_back({Require(name), Require(name + "PortraitHolder").Child(i), tiles[i]->LocalPosition(),
                        tiles[i]->LocalScale()});
      const Ref<Achievement_script> tile = tiles[i]->Get<Achievement_script>();
      AllAchievements.push_back(tile);
      byId_.emplace(tiles[i]->Name(), tile);
      // Both lists must hold the tile by now, since PutAtHome looks up its home by index.
      PutAtHome(*tile);
    }
  }
}

void AchievementManager_script::PutAtHome(Achievement_script& tile) {
  const TileHome& home = homes_[AllAchievements.IndexOf(&tile)];
  if (landscape) {
    PutInto(tile.Self(), *home.page, home.place);
    // PutInto has just set the scale to 1, so the tile's own scale on the page has to follow it.
    tile.Self().SetLocalScale(home.scale);
  } else {
    PutInto(tile.Self(), *home.slot, Vec3(0));
  }
  tile.DefaultPosition = tile.Self().LocalPosition();
}

// PutAtHome chooses by `landscape`, which must already tell of the turned screen.
void AchievementManager_script::FollowOrientation() {
  // A tapped tile's description was placed for the other screen; a notice's stays with it.
  if (!notice_) HideAchievementInfo();
  for (const Ref<Achievement_script>& tile : AllAchievements) {
    // The notice goes home when it ends.
    if (&tile->Self() != notice_.Get()) PutAtHome(*tile);
  }
  // The page's subline is laid out anew with the page.
  if (std::ranges::find(menu::kAchievementPages, MenuScript->OpenMenuString) !=
      menu::kAchievementPages.end()) {
    UpdateMenuSubline();
  }
}

void AchievementManager_script::UpdateAllProgessbars() {
  for (const auto& tile : AllAchievements) {
    // An unlocked tile has dropped its bar, and a target of 0 gives no share to show.
    if (!tile->MyProgressBar || tile->Target == 0) continue;
    tile->MyProgressBar->SetPercentInstant(static_cast<float>(tile->Progress) / tile->Target);
  }
}

void AchievementManager_script::UpdateMenuSubline() {
  if (!MenuScript->OpenMenu) return;
  SetTextWithShadow(MenuScript->OpenMenu->Child(1).Child(0),
                    UnlockedAchievements == kAchievementCount ? "100%" : NextRewardText());
}

void AchievementManager_script::UpdateMainMenuButton() {
  UnlockedAchievements = 0;
  for (const auto& tile : AllAchievements) UnlockedAchievements += tile->isUnlocked;
  // Multiplied before the whole-number division: 71 of 72 gives 98, and 100 appears only when all
  // are unlocked.
  const int percent = UnlockedAchievements * 100 / kAchievementCount;
  UnlockedPercent = percent;
  SetTextWithShadow(
      Require("Achievements_Button").Child(0),
      fmt::format("{} <size=20>({}%)</size>", Game_script::LanguageCutout("Achievements_Erfolge"), percent));
}

std::string AchievementManager_script::NextRewardText() const {
  return Game_script::LanguageCutout("Next reward in: _Nächste Belohnung in: ") +
         std::to_string(RewardsManager->NextRewardIn());
}

void AchievementManager_script::ShowAchievementInfoFor(Achievement_script& tile) {
  OpenInfoPanel(tile, PanelPlace(AllAchievements.IndexOf(&tile)));
  // Set only after the panel has opened, because OpenInfoPanel hides first and that clears this
  // reference.
  InfoShownForThisAchievement = tile;
  tile.Highlight();
  StartRoutine(routine::kCloseInfoAfterSecondsCoroutine, CloseInfoAfterSecondsCoroutine());
}

// Sets neither a highlight nor a timer, so the panel stays until something hides it.
void AchievementManager_script::ShowAchievementInfoForMinimal(Achievement_script& tile) {
  OpenInfoPanel(tile, {kPanelRight, kPanelBelow});
}

void AchievementManager_script::OpenInfoPanel(Achievement_script& tile, Vec2 place) {
  HideAchievementInfo();
  PutInto(InfoPanel(), tile.Self(), Vec3(place, kPanelDepth));
  AchievementInfo->text = tile.Description();
}

void AchievementManager_script::HideAchievementInfo() {
  // The panel only moves out of sight and stays a child of its last tile. Calling this with no
  // panel open does no harm, as the tile is checked for null.
  InfoPanel().SetLocalPosition({0, 0, depth::kHidden});
  if (InfoShownForThisAchievement) InfoShownForThisAchievement->Deselect();
  InfoShownForThisAchievement = nullptr;
  StopRoutine(routine::kCloseInfoAfterSecondsCoroutine);
}

Routine AchievementManager_script::CloseInfoAfterSecondsCoroutine() {
  co_await Seconds(kPanelSeconds);
  // This has to be the last step, since hiding also stops this very routine.
  HideAchievementInfo();
}

// The panel is reached through its text, so AchievementInfo must be set before anything shows or
// hides it.
Object& AchievementManager_script::InfoPanel() const { return *AchievementInfo->Self().Parent(); }

}  // namespace hearthmere
