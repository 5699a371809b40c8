// The folders under "SoundMaker" and the sounds that the game plays from them, as the scene names them.
#pragma once

#include <array>

namespace hearthmere::sound {

// ---- Folders
inline constexpr char kClicks[] = "ClicksStuff";
inline constexpr char kChimes[] = "ChimesA";
inline constexpr char kMusic[] = "Music";

// ---- What the folder "" takes: each stands for a sound of kClicks
inline constexpr char kClick[] = "Click";
inline constexpr char kOpenMenu[] = "OpenMenu";
inline constexpr char kCancel[] = "Cancel";
inline constexpr char kCloseMenu[] = "CloseMenu";

// ---- kClicks
inline constexpr char kFlip[] = "flip_1";
inline constexpr char kVintage[] = "vintage_1";
inline constexpr char kPairing[] = "vintage_2";
inline constexpr char kCrunchyClick[] = "crunchy_click_2";
inline constexpr char kScrollAway[] = "archive_1";
inline constexpr char kScrollPage[] = "papierrolle_3";
inline constexpr char kScrollsQueued[] = "papierrolle_2";
inline constexpr char kSameChoice[] = "click_1";

// ---- kChimes
/// The tone groups of the goods icons that rise after a turn.
inline constexpr std::array<const char*, 8> kRegularTones{"01",   "A-01", "A-02", "A-04",
                                                          "A-05", "A-06", "A-07", "A-08"};
inline constexpr std::array<const char*, 3> kSpecialTones{"A-09", "A-10", "A-11"};
inline constexpr char kCardPayment[] = "D-01";
inline constexpr char kBuildingPayment[] = "D-02";
inline constexpr char kStarRises[] = "C-01";
inline constexpr char kStarLands[] = "C-05";
/// The chime of the fade to black, which cuts off the long tunes.
inline constexpr char kCurtain[] = "C-07";
inline constexpr char kRedraw[] = "C-11";
inline constexpr std::array<const char*, 2> kGameStarts{"L-01", "L-02"};
inline constexpr char kMapFinished[] = "L-03";
inline constexpr char kMapFinishedAgain[] = "L-04";
inline constexpr char kFarewell[] = "L-05";
inline constexpr char kGift[] = "huh low double";
inline constexpr char kFirstDeal[] = "Merriwick Chime";

// ---- kMusic
/// The intro plays one of them, drawn at random.
inline constexpr std::array<const char*, 3> kTitleTunes{"Merriwick0", "Merriwick1", "Merriwick2"};
inline constexpr char kCredits[] = "jazz long";

}  // namespace hearthmere::sound
