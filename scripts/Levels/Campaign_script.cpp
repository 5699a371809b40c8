/*
 * Runs the campaign menu, which shows one stage of three level slots at a time, and decides
 * whether the next stage is open. Start gathers the menu's pieces and restores the stored stage;
 * presses then arrive through Update and its table of handlers. Every change of stage ends in
 * RefreshCampaignMenu, which binds the slots to their levels, writes the star totals and sets the
 * arrows last. That order matters, because downArrowUnlocked reads the total back from the
 * displayed text.
 */
#include "scripts/Levels/Campaign_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Levels/ButtonLevelPlus_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/StarInfo_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

constexpr int kSlotsPerStage = 3;
constexpr int kStarsPerLevelToGoOn = 2;
constexpr int kMostStars = 3;
constexpr int kPressesToOpenAll = 10;
/// Within the menu, this depth lies behind the camera.
constexpr float kHiddenInMenu = -110;

// The menu's children 0 to 2 are the level buttons, so the arrows and the panel follow from 3 on.
enum MenuChild { kUpArrow = kSlotsPerStage, kDownArrow, kUnlockPanel };
enum DisplayChild { kStarTotal = 0, kScepterTotal = 2, kScepterIcon = 3 };
constexpr int kScepterOrnament = 4;

/// The unlock panel's star and text, by how many of its two numbers have two digits.
constexpr struct {
  float starX, textX;
} kPanelLayouts[] = {{-0.56f, 0.35f}, {-0.65f, 0.32f}, {-0.76f, 0.29f}};

struct ScepterPlace {
  float x, y;
  int leastTilt, mostTilt;
};
constexpr ScepterPlace kScepterRight{2.7f, -0.01f, -30, -20}, kScepterLeft{-3.8f, -0.04f, -70, -60};

void ShowInMenu(Object& piece, bool shown) { piece.SetLocalZ(shown ? 0 : kHiddenInMenu); }

}  // namespace

REGISTER_COMPONENT(Campaign_script);

// The handlers keep the stage between 0 and FinalStage, because it serves as the index into the
// targets, the layouts and the level list.
Campaign_script::Campaign_script()
    : presses_{
          {"NextStage_Button",
           [this] {
             if (CurrentCampaignStage < FinalStage) TurnStage(1);
           }},
          {"PrevStage_Button",
           [this] {
             if (CurrentCampaignStage > 0) TurnStage(-1);
           }},
          {"CampaignStarsDisplay", [this] { CountStarsTouch(); }},
      } {}

void Campaign_script::Start() {
  CampaignStarsDisplay = Require("CampaignStarsDisplay");
  Object& menu = Require(menu::kCampaign);
  for (int i = 0; i < kSlotsPerStage; ++i)
    LevelButtons.push_back(menu.Child(i).Get<ButtonLevelPlus_script>());
  UpArrow = menu.Child(kUpArrow);
  DownArrow = menu.Child(kDownArrow);
  UnlockPanel = menu.Child(kUnlockPanel);
  UnlockPanelStarTransform = UnlockPanel->Child(0);
  UnlockPanelText = UnlockPanel->Child(1).Text();
  UnlockPanelTextShadow = UnlockPanel->Child(1).Child(0).Text();
  BackButton = menu.FindChild("Back_Button");
  if (!BackButton) Log("BackButton not found");

  // The stored stage is held to the valid range for the same reason, as it is used as an index
  // without another check.
  CurrentCampaignStage = Storage().GetIntWithin(key::kCampaignStage, 0, FinalStage);
  // Refreshing uses the pieces that each level button gathers in its own Start, so it has to come
  // after those have run.
  StartRoutine(routine::kRefreshInTwoFrames, RefreshInTwoFrames());
}

void Campaign_script::Update() {
  if (UIButtonPress.empty()) return;
  // Ten presses on the stars in a row open all levels; any other press begins the count anew.
  const int starsTouches = starsTouchCount;
  presses_.Run(UIButtonPress);
  // An unchanged count means that no press of this frame was on the stars.
  if (starsTouchCount == starsTouches) starsTouchCount = 0;
}

void Campaign_script::TurnStage(int step) {
  CurrentCampaignStage += step;
  RefreshCampaignMenu(true);
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kFlip);
}

void Campaign_script::CountStarsTouch() {
  // Acts on the tenth press alone; further presses count on without another refresh, and
  // starsOverride stays set.
  if (++starsTouchCount != kPressesToOpenAll) return;
  starsOverride = true;
  RefreshCampaignMenu(true);
}

int Campaign_script::TotalNumberOfStars() const {
  int stars = 0;
  for (const auto& level : GameScript->LevelList)
    stars += std::min(level->HowManyStarsUnlocked(), kMostStars);
  return stars;
}

int Campaign_script::TotalNumberOfScepters() const {
  int scepters = 0;
  for (const auto& level : GameScript->LevelList) scepters += level->HowManyStarsUnlocked() == kScepterRating;
  return scepters;
}

int Campaign_script::CurrentCampaignStageTarget() const {
  return CampaignStageTargets.at(CurrentCampaignStage);
}

int Campaign_script::HighestUnlockedLevel() const {
  const int stars = TotalNumberOfStars();
  int stage = 0;
  while (stage < FinalStage && stars >= CampaignStageTargets[stage]) ++stage;
  return CampaignStageTargets[stage] / kStarsPerLevelToGoOn;
}

Ref<Level_script> Campaign_script::GetLevelByIdentifiyer(int Ident) const {
  for (const auto& level : GameScript->LevelList) {
    // Blank slots do not use up a number, so this matches GetLevelNumber. A number of 0, a
    // negative one or one past the last level finds nothing and gives null.
    if (!level->IsBlank() && --Ident == 0) return level;
  }
  return nullptr;
}

Routine Campaign_script::RefreshInTwoFrames() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  RefreshCampaignMenu(true);
}

void Campaign_script::RefreshCampaignMenu(bool modeChange) {
  // Without a change of stage, only the totals, the arrows and the unlock panel are brought up to
  // date, and the buttons keep their levels and tilts.
  if (modeChange) {
    ScepterMode(CampaignStageLayouts.at(CurrentCampaignStage));
    for (int i = 0; i < kSlotsPerStage; ++i) {
      // The level list has three slots for each stage, blank ones included: stage 3, counted from
      // 0, has slots 9 to 11.
      LevelButtons[i]->MyLevel = GameScript->LevelList[CurrentCampaignStage * kSlotsPerStage + i];
      LevelButtons[i]->Refresh();
    }
  }
  // Hidden first in every case; UpdateArrows shows it again if the next stage is still closed.
  HideUnlockPanel();
  StarsScore = TotalNumberOfStars();
  SceptersScore = TotalNumberOfScepters();
  UpdateStarsDisplay(StarsScore, SceptersScore);
  UpdateArrows();
}

void Campaign_script::UpdateStarsDisplay(int Score, int Scepters) {
  SetTextWithShadow(CampaignStarsDisplay->Child(kStarTotal), std::to_string(Score));
  SetTextWithShadow(CampaignStarsDisplay->Child(kScepterTotal), Scepters > 0 ? std::to_string(Scepters) : "");
  CampaignStarsDisplay->Child(kScepterIcon).SetActive(Scepters > 0);
}

void Campaign_script::UpdateUnlockPanel(int StarsCount) {
  const int needed = CurrentCampaignStageTarget();
  // Each comparison adds 0 or 1: 4/6 takes the first layout, 8/12 the second and 14/20 the third,
  // which makes room for the wider text.
  const auto& layout = kPanelLayouts[(StarsCount > 9) + (needed > 9)];
  SetTextWithShadow(UnlockPanelText->Self(), fmt::format("{}/{}", StarsCount, needed));
  UnlockPanelStarTransform->SetLocalPosition({layout.starX, 0.02f, -0.2f});
  UnlockPanelText->Self().SetLocalPosition({layout.textX, -0.05f, -0.2f});
}

void Campaign_script::UpdateArrows() {
  const bool moreStages = CurrentCampaignStage < FinalStage;
  ShowInMenu(*UpArrow, CurrentCampaignStage > 0);
  ShowInMenu(*DownArrow, moreStages && downArrowUnlocked());
  // The last stage has nothing to open, so it shows neither the down arrow nor the panel.
  if (!moreStages || downArrowUnlocked()) return;
  UpdateUnlockPanel(TotalNumberOfStars());
  ShowUnlockPanel();
}

bool Campaign_script::downArrowUnlocked() const {
  // Reads the number that UpdateStarsDisplay wrote, so that must have run before; std::stoi throws
  // on text that does not begin with a number.
  const int shownStars = std::stoi(CampaignStarsDisplay->Child(kStarTotal).Text().text);
  return shownStars >= CurrentCampaignStageTarget() || starsOverride;
}

void Campaign_script::ScepterMode(const std::string& AorB) {
  for (int i = 0; i < kSlotsPerStage; ++i) {
    // Layout "A" puts the scepters of slots 0 and 2 on the right and that of slot 1 on the left;
    // any other layout does the reverse.
    const ScepterPlace& place = isEven(i) == (AorB == "A") ? kScepterRight : kScepterLeft;
    Object& scepter = LevelButtons[i]->StarInfo->Self().Child(kScepterOrnament);
    scepter.SetLocalPosition({place.x, place.y, 0});
    scepter.SetLocalRotation(Random::Between(place.leastTilt, place.mostTilt));
  }
}

void Campaign_script::HideUnlockPanel() { ShowInMenu(*UnlockPanel, false); }

void Campaign_script::ShowUnlockPanel() { ShowInMenu(*UnlockPanel, true); }

void Campaign_script::HideArrows() {
  // Sets the depth by SetZ, not within the menu as ShowInMenu does. The next UpdateArrows sets
  // both arrows' local depth again.
  UpArrow->SetZ(depth::kHidden);
  DownArrow->SetZ(depth::kHidden);
}

}  // namespace hearthmere
