// The names of the menus under "Menu", as the scene names them. A menu that differs with the screen's
// orientation has a child for each, its name followed by one of the two variants.
#pragma once

#include <array>

namespace hearthmere::menu {

inline constexpr char kMain[] = "Main Menu";
inline constexpr char kCampaign[] = "Campaign Menu";
inline constexpr char kLoadCampaign[] = "LoadMenuCampaign";
inline constexpr char kLoadSandbox[] = "LoadMenuSandbox";
inline constexpr char kMapPicker[] = "CreateMapMenu1";
inline constexpr char kStartFreeGame[] = "StartFreeGameMenu";
inline constexpr char kOptions[] = "Options Menu";
inline constexpr char kMoreOptions[] = "Options Menu 2";
inline constexpr char kLanguages[] = "Language Selection";
inline constexpr char kOrientations[] = "Orientation Selection";
inline constexpr char kDeleteQuestion[] = "Delete Question";
inline constexpr char kConfirmQuit[] = "ConfirmQuitMenu";
inline constexpr char kSocialMedia[] = "SocialMediaMenu";
inline constexpr char kGlossaryMenu[] = "Glossary Menu";
inline constexpr char kGlossary[] = "Glossary";
inline constexpr char kHighscores[] = "Highscores Menu";
inline constexpr std::array<const char*, 3> kAchievementPages{"Achievements Menu1", "Achievements Menu2",
                                                              "Achievements Menu3"};

inline constexpr char kGameStart[] = "GameStartMenu";
inline constexpr char kNewGameStart[] = "GameStartMenu2";
inline constexpr char kInGame[] = "In Game Menu";
inline constexpr char kInGameGameOver[] = "InGameMenuGameOver";
inline constexpr char kRestartQuestion[] = "RestartQuestionMenu";
inline constexpr char kAbandonQuestion[] = "AbandonQuestionMenu";
inline constexpr char kAutoCompleteQuestion[] = "AutoCompleteQuestion";
inline constexpr char kDeckAdditions[] = "Deck Additions Menu";
inline constexpr char kGameFinished[] = "GameFinishedMenu";
inline constexpr char kScreenshotView[] = "WaitForScreenshotMenu";

// The realm menus, whose panels stand beside the board.
inline constexpr char kCastle[] = "CastleMenu";
inline constexpr char kTreasury[] = "TreasuryMenu";
inline constexpr char kRegency[] = "RegencyMenu";
/// The bible has no panel of its own: this is only what the open menu reads while it is open.
inline constexpr char kBible[] = "BibleMenu";

inline constexpr char kLandscapeVariant[] = " (Landscape)";
inline constexpr char kPortraitVariant[] = " (Portrait)";

}  // namespace hearthmere::menu
