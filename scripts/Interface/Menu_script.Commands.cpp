// What the buttons outside a running game do.
#include "scripts/Interface/Menu_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Glossary_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/ButtonLevelPlus_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

using menu::kAchievementPages;
constexpr std::string_view kLevelPrefix = "Level";
// A level press has exactly this many digits after the prefix, as in "Level002".
constexpr int kLevelDigits = 3;

void Click() { Hub::SoundMaker->PlaySoundByString("", sound::kClick); }
void Cancel() { Hub::SoundMaker->PlaySoundByString("", sound::kCancel); }
void Play(const char* clip) { Hub::SoundMaker->PlaySoundByString(sound::kClicks, clip); }
void PlayScrollPage() { Play(sound::kScrollPage); }
void PlayScrollAway() { Play(sound::kScrollAway); }

InfoScroll_script& Scroll() { return *Hub::ScrollsManager->InfoScroll; }

void Open(const std::string& menu) {
  Hub::MenuScript->ShowMenu(menu);
  Click();
}

// ---- Into a game

void OpenCampaignMenu() {
  Open(menu::kCampaign);
  Hub::CampaignScript->RefreshCampaignMenu(true);
}

// The mode is set before the branch, so it also holds while the player is asked about a saved
// game. A non-zero flag for the slot leads to that question; otherwise the campaign menu opens at
// once and stageHasBackground is reset.
void ChooseCampaign() {
  Hub::GameScript->GameMode = kCampaign;
  if (Storage().GetInt(key::GameExists(key::kCampaignSlot)) != 0) return Open(menu::kLoadCampaign);
  OpenCampaignMenu();
  Hub::CampaignScript->stageHasBackground = false;
}

// Branches like ChooseCampaign, with the sandbox slot. Open makes its own click, so Click is
// called only on the way that does not use Open.
void ChooseSandbox() {
  Hub::GameScript->GameMode = kSandbox;
  if (Storage().GetInt(key::GameExists(key::kSandboxSlot)) != 0) return Open(menu::kLoadSandbox);
  Click();
  Hub::MenuScript->GoToCreateMapMenu();
}

void Load(const std::string& slot) {
  Hub::GameScript->LoadGame(slot);
  Click();
}

// Clears the flag that the slot holds a game and writes it out at once; the slot's other data is
// not touched here. Callers open the next menu after this, because the step back would otherwise
// leave the menu just opened.
void Discard(const std::string& slot) {
  Storage().SetInt(key::GameExists(slot), 0);
  Storage().Save();
  // The question is settled, so the way back leads past it.
  Hub::MenuScript->MenuGoBack();
}

void DiscardCampaign() {
  Discard(key::kCampaignSlot);
  OpenCampaignMenu();
}

void DiscardSandbox() {
  Discard(key::kSandboxSlot);
  Cancel();
  Hub::MenuScript->GoToCreateMapMenu();
}

void OpenFreeGameMenu() {
  Hub::MenuScript->ShowMenu(menu::kStartFreeGame);
  if (Hub::MenuScript->LoadedLevel) Hub::LevelTitleScript->Set();
}

void ReturnToMapSelection() {
  Cancel();
  Hub::MapCreator->GoBackToMapCreate();
}

// Lets through "000" to "999" and nothing else, so std::stoi in StartLevelByButton can neither
// fail on a letter nor overflow.
bool IsLevelNumber(std::string_view digits) {
  return digits.size() == kLevelDigits && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

/// "Level002" starts the level on the second button of the stage shown.
void StartLevelByButton(const std::string& digits) {
  // Numbers count from 1 and the buttons from 0: "002" gives 2 and picks LevelButtons[1]. "000"
  // passes IsLevelNumber and is turned away by the lower bound below.
  const int number = std::stoi(digits);
  const auto& buttons = Hub::CampaignScript->LevelButtons;
  if (number < 1 || number > buttons.Count() || number > Hub::GameScript->LevelList.Count()) return;
  // A blank slot's button is put away, but a press made before the stage changed under it may name it.
  if (buttons[number - 1]->MyLevel->IsBlank()) return;
  // The level becomes the loaded one before its fade begins, so whatever asks for LoadedLevel
  // during the fade already finds the new one.
  Hub::MenuScript->LoadedLevel = buttons[number - 1]->MyLevel;
  Hub::MenuScript->LoadedLevel->FadeOutThenStart();
  Click();
}

// ---- Options

void ChooseLanguage(const std::string& language) {
  // Choosing the language in use changes nothing and answers with a sound of its own.
  if (language == Hub::MyLanguage) return Play(sound::kSameChoice);
  Hub::MenuScript->ChangeLanguageTo(language);
  Click();
}

void ChooseOrientation(Orientation orientation) {
  // True when the choice is already in force. In landscape, a press on portrait compares true with
  // false and goes on to the change; in portrait, the same press compares false with false and
  // only plays the sound.
  if (Hub::landscape == (orientation == Orientation::kLandscape)) return Play(sound::kSameChoice);
  Hub::MenuScript->ChangeOrientationTo(orientation);
  Click();
}

// Takes a Menu_script method as a member pointer, so that a table entry needs to name only the
// setting. The click comes after the change, also when the setting is the sound itself.
void Apply(void (Menu_script::*setting)()) {
  ((*Hub::MenuScript).*setting)();
  Click();
}

void ToggleFrameRate() {
  Apply(&Menu_script::ToggleFPSCounter);
  // Comes after the toggle, so the counter's depth is worked out for its new state.
  Hub::CameraScript->RefreshFPSCounterZPosition();
}

// ---- Things to look at

void OpenSocialMedia() {
  Open(menu::kSocialMedia);
  Hub::ScrollsManager->QueueTutorialMessage(scroll::kSocialMedia, kDismissibleScroll);
}

void OpenLink(const std::string& path) {
  Click();
  // Host and path are joined as they stand; no separator is put between them.
  App::OpenLink(HEARTHMERE_LINK_HOST + path);
}

void OpenAchievements() {
  // The bars are brought up to date first, so the page opens with current progress.
  Hub::AchievementManager->UpdateAllProgessbars();
  Open(std::string(kAchievementPages.front()));
}

void OpenGift(int reward) {
  Hub::SoundMaker->PlaySoundByString(sound::kChimes, sound::kGift);
  Hub::RewardsManager->UnlockReward(reward);
}

// The count of rewards done serves as the number of the reward to unlock. The gift button is
// refreshed afterwards, when the unlocking has taken effect.
void CollectReward() {
  OpenGift(Hub::RewardsManager->NumberOfRewardsDone);
  Hub::MenuScript->UpdateGiftButton();
}

// The reward is marked as collected before the button is refreshed and the achievements are saved,
// so both work with the new state.
void CollectBonusReward() {
  OpenGift(RewardsManager_script::kBonusReward);
  Hub::RewardsManager->BonusRewardCollected = 1;
  Hub::MenuScript->UpdateGiftButton();
  Hub::AchievementManager->SaveAchievements();
}

void ShowHighscores(Level_script& level) {
  // ShowHighscoreList only fills the scroll, so Show has to follow it.
  Scroll().ShowHighscoreList(level);
  Scroll().Show();
  PlayScrollPage();
}

// The level comes from a button of the stage shown and need not be the loaded one, so its scores
// are fetched before the scroll is filled.
void ShowStageHighscores(int button) {
  Level_script& level = *Hub::CampaignScript->LevelButtons[button]->MyLevel;
  level.LoadHighscoreList();
  ShowHighscores(level);
}

void ShowSandboxHighscores() {
  Level_script& level = *Hub::MenuScript->LoadedLevel;
  Log("loaded level = {}", level.LevelInfo->LevelName);
  ShowHighscores(level);
  Hub::MenuScript->sandboxHighscoresListShown = true;
}

void OpenGlossaryMenu() {
  // A marked card goes back to its holder while the mark still leads to it; the next line takes
  // the mark away.
  if (Hub::MarkedObjectIsType == "Card") Hub::MarkedObject->Get<Card_script>()->ReturnToHolderFast();
  Hub::MenuScript->UnMarkMarkedObject();
  Hub::CameraScript->HideUIElements();
  Open(menu::kGlossaryMenu);
  Hub::ScrollsManager->QueueTutorialMessage(scroll::kGlossary, kDismissibleScroll);
}

void OpenGlossary(const std::string& title) {
  Open(menu::kGlossary);
  Hub::Glossar->ShowGlossar(title);
  PlayScrollPage();
}

// ---- Leaving

/// Tells whether there was a scroll to close.
bool CloseScroll() {
  // True means that a scroll was closed, not that none is left, since Hide brings on the next one
  // that waits. With no scroll up, no sound is played.
  if (!Scroll().shown) return false;
  Scroll().Hide();
  PlayScrollAway();
  return true;
}

// While a scroll is up, the press is spent on closing it, and the question needs another press.
void AskToQuit() {
  if (!CloseScroll()) Open(menu::kConfirmQuit);
}

void Quit() {
  // Progress is saved before the application is told to quit.
  Hub::AchievementManager->SaveAchievements();
  Log("shutting down");
  App::Quit();
}

// Leaves one layer per press. In the glossary and the highscores the scroll is the content of the
// menu, so it is put away without using up the press. Elsewhere an open scroll takes the press and
// the menu stays. Only then are the mark and the menu itself given up.
void GoBack() {
  Menu_script& menu = *Hub::MenuScript;
  if (menu.OpenMenuString == menu::kGlossary || menu.OpenMenuString == menu::kHighscores) {
    Scroll().Hide();
    Hub::HighscoreManager->HideScoreboard();
    Hub::CameraScript->HideMenuSwitchButtons();
  }
  if (CloseScroll()) return;
  // The achievement pages use the same arrows as the glossary, so these go away when such a page
  // is left.
  if (menu.OpenAchievementPage() >= 0) Hub::CameraScript->HideMenuSwitchButtons();
  menu.UnMarkMarkedObject();
  menu.MenuGoBack();
  Play(sound::kVintage);
}

// ---- The arrows at the screen's edges

void OpenBibleOr(RealmMenu_script& otherwise) {
  // The Bible menu takes part in the paging only while the church is active, and the page sound
  // belongs to it alone; the other menu opens without one.
  if (!Hub::GameScript->churchActive) return otherwise.DoOpen();
  Hub::BibleMenu->DoOpen();
  PlayScrollPage();
}

// Returns the menu instead of opening it, so that the result can serve as the fallback of
// OpenBibleOr or LeaveBibleFor. Without the regency menu unlocked, it hands back the menu it was
// given.
RealmMenu_script& RegencyOr(RealmMenu_script& otherwise) {
  if (Hub::GameScript->regencyMenuUnlocked()) return *Hub::RegencyMenu;
  return otherwise;
}

void LeaveBibleFor(RealmMenu_script& menu) {
  menu.DoOpen();
  PlayScrollAway();
}

using Command = void (*)();

// What the two arrows do in one menu. Lambdas without captures convert to these plain function
// pointers, and the objects behind Hub are looked up at the press, not when the table is built.
struct Paging {
  Command next, previous;
};

// One pair serves all the achievement pages, because TurnAchievementPage works out the current
// page by itself.
constexpr Paging kAchievementPaging{[] { Hub::MenuScript->NextAchievementsMenu(); },
                                    [] { Hub::MenuScript->PreviousAchievementsMenu(); }};

// With church and regency both there, next runs from castle to treasury, regency, Bible and back
// to castle, and previous runs the other way. With neither, both arrows switch between castle and
// treasury. The keys are views, so the names behind them must outlast the table.
const std::map<std::string_view, Paging> kPaging = {
    {menu::kCastle,
     {[] { Hub::TreasuryScript->DoOpen(); }, [] { OpenBibleOr(RegencyOr(*Hub::TreasuryScript)); }}},
    {menu::kTreasury, {[] { RegencyOr(*Hub::CastleButton).DoOpen(); }, [] { Hub::CastleButton->DoOpen(); }}},
    {menu::kRegency, {[] { OpenBibleOr(*Hub::CastleButton); }, [] { Hub::TreasuryScript->DoOpen(); }}},
    {menu::kBible,
     {[] { LeaveBibleFor(*Hub::CastleButton); }, [] { LeaveBibleFor(RegencyOr(*Hub::TreasuryScript)); }}},
    {menu::kGlossary, {[] { Hub::Glossar->NextItem(); }, [] { Hub::Glossar->PreviousItem(); }}},
    {menu::kMapPicker, {[] { Hub::MapCreator->NextLevel(); }, [] { Hub::MapCreator->PreviousLevel(); }}},
    {kAchievementPages[0], kAchievementPaging},
    {kAchievementPages[1], kAchievementPaging},
    {kAchievementPages[2], kAchievementPaging},
};

// The member pointer picks the next or the previous command of the open menu's entry. A menu
// without an entry only clicks.
void Page(Command Paging::*way) {
  if (const auto found = kPaging.find(Hub::MenuScript->OpenMenuString); found != kPaging.end())
    (found->second.*way)();
  Click();
}

// The keys are the press strings as they arrive in UIButtonPress, so markup such as "<size=26>" is
// part of the name. Several buttons may share a command, as the two sound switches do. In-game
// presses are added in MenuPresses, and level buttons go by their prefix.
const std::vector<std::pair<std::string, PressIndex::Handler>> kOutsideGamePresses = {
    {"Campaign_Button", ChooseCampaign},
    {"CreateMap_Button", ChooseSandbox},
    {"LoadQuicksaveButton", [] { Load(key::kCampaignSlot); }},
    {"LoadSandboxButton", [] { Load(key::kSandboxSlot); }},
    {"DiscardQuicksaveButton", DiscardCampaign},
    {"DiscardSandboxButton", DiscardSandbox},
    {"FreeGameStartMenu_Button", OpenFreeGameMenu},
    {"BackToMapCreator", ReturnToMapSelection},

    {"Settings_Button", [] { Open(menu::kOptions); }},
    {"<size=26>More Options</size>", [] { Open(menu::kMoreOptions); }},
    {"ChangeLanguage_Button", [] { Open(menu::kLanguages); }},
    {"OrientationChange_Button", [] { Open(menu::kOrientations); }},
    {"EnglishFlag_Button", [] { ChooseLanguage(language::kEnglish); }},
    {"GermanFlag_Button", [] { ChooseLanguage(language::kGerman); }},
    {"KoreanFlag_Button", [] { ChooseLanguage(language::kKorean); }},
    {"Landscape_Button", [] { ChooseOrientation(Orientation::kLandscape); }},
    {"Portrait_Button", [] { ChooseOrientation(Orientation::kPortrait); }},
    {"SoundOnOff_Button", [] { Apply(&Menu_script::ToggleSoundOption); }},
    {"SoundOnOff_Button2", [] { Apply(&Menu_script::ToggleSoundOption); }},
    {"RandomizeCastleOption", [] { Apply(&Menu_script::ToggleRandomizeCastleOption); }},
    {"ShowFrameRate_Button", ToggleFrameRate},
    {"BigPictureMode_Button", [] { Apply(&Menu_script::ToggleBigPictureMode); }},
    {"ResetApp_Button", [] { Apply(&Menu_script::AskToReset); }},
    {"ConfirmReset_Button", [] { Apply(&Menu_script::ResetApp); }},

    {"Credits", [] { Hub::MenuScript->ShowCredits(); }},
    {"ExitCredits_Button", [] { Hub::MenuScript->ExitCredits(); }},
    {"Heart_Button", OpenSocialMedia},
    {"Facebook_Button", [] { OpenLink("HearthmereFacebook"); }},
    {"Twitter_Button", [] { OpenLink("HearthmereTwitter"); }},
    {"Instagram_Button", [] { OpenLink("HearthmereInstagram"); }},
    {"Achievements_Button", OpenAchievements},
    {"Gift_Button", CollectReward},
    {"Gift_Button2", CollectBonusReward},
    {"HighscoreListButton0", [] { ShowStageHighscores(0); }},
    {"HighscoreListButton1", [] { ShowStageHighscores(1); }},
    {"HighscoreListButton2", [] { ShowStageHighscores(2); }},
    {"HighscoreListButtonCurrent", [] { ShowHighscores(*Hub::MenuScript->LoadedLevel); }},
    {"SandboxHighscores_Button", ShowSandboxHighscores},
    {"CloseScoreboard_Button", [] { Hub::HighscoreManager->HideScoreboard(); }},

    {menu::kGlossaryMenu, OpenGlossaryMenu},
    {"<size=26>View Glossary</size>", [] { Hub::MenuScript->ShowMenu(menu::kGlossaryMenu); }},
    {"Cards and Tiles Glossary", [] { OpenGlossary("Cards and Tiles"); }},
    {"Glossary Buildings", [] { OpenGlossary("Buildings"); }},
    {"Consumables Glossary", [] { OpenGlossary("Consumables"); }},
    {"Tutorials Glossary", [] { OpenGlossary("Tutorials"); }},

    {"Quit_Button", AskToQuit},
    {"ConfirmQuitButton", Quit},
    {"Back_Button", GoBack},
    {"NextMenu_Button", [] { Page(&Paging::next); }},
    {"PreviousMenu_Button", [] { Page(&Paging::previous); }},
};

// Joins a copy of the table above with the in-game presses. This runs while the file's globals are
// initialised, in the order of their definition, so the table has to stay above kMenuPresses.
std::vector<std::pair<std::string, PressIndex::Handler>> MenuPresses() {
  auto presses = kOutsideGamePresses;
  std::ranges::move(Menu_script::InGamePresses(), std::back_inserter(presses));
  return presses;
}

/// The menu's presses, in a game and outside it.
const PressIndex kMenuPresses(MenuPresses(),
                              {{std::string(kLevelPrefix), StartLevelByButton, IsLevelNumber}});

}  // namespace

void Menu_script::Update() {
  if (UIButtonPress.empty()) return;
  // A command may clear the press.
  const std::string press = UIButtonPress;
  Log("UI Button Press: {}", press);
  // Happens on every press, even one that no handler knows, and before the command, so question
  // marks that the command itself brings up are not removed.
  CardHolderScript->DisableAllQuestionmarks();
  RunPress(press);
}

// Tries the menu's own presses first, then those of the game marker. Each tells whether it took
// the press, and what neither knows goes to the purchases. A name that is known to two of them
// therefore reaches only the earlier one.
void Menu_script::RunPress(const std::string& press) {
  if (!kMenuPresses.Run(press) && !GameMarker_script::RunPress(press)) RunPurchasePress(press);
}

// Gives the position in kAchievementPages, or -1 when another menu is open, so callers can use it
// both as a test and as a page number.
int Menu_script::OpenAchievementPage() const {
  const auto page = std::ranges::find(kAchievementPages, OpenMenuString);
  return page == kAchievementPages.end() ? -1 : static_cast<int>(page - kAchievementPages.begin());
}

void Menu_script::NextAchievementsMenu() { TurnAchievementPage(1); }
void Menu_script::PreviousAchievementsMenu() { TurnAchievementPage(-1); }

void Menu_script::TurnAchievementPage(int step) {
  constexpr int kCount = kAchievementPages.size();
  AchievementManager->HideAchievementInfo();
  const int page = OpenAchievementPage();
  // Adding the count keeps the remainder from going negative: with three pages, back from page 0
  // gives (0 - 1 + 3) % 3 = 2, and on from page 2 gives (2 + 1 + 3) % 3 = 0. Outside the
  // achievement pages nothing is turned.
  if (page >= 0) ShowMenu(std::string(kAchievementPages.at((page + step + kCount) % kCount)));
}

void Menu_script::ToggleAchievementsMenu() {
  // Takes the latest entry off the order before the other page is shown, so the switch replaces
  // that entry. The check keeps pop_back away from an empty list.
  if (!MenuOrder.empty()) MenuOrder.pop_back();
  // Page 0 leads to page 1; any other page, or none at all, leads to page 0.
  ShowMenu(std::string(kAchievementPages[OpenAchievementPage() == 0 ? 1 : 0]));
}

}  // namespace hearthmere
