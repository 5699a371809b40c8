// Brings a running game into the situations that several tests start from.
#pragma once

#include "tools/drive/Driver.h"

namespace hearthmere {

class Level_script;

/// Gives a campaign level a small bare map, a potato target and wood for a few woodcutters, so that
/// tuning the campaign does not reach the test. Call it before the level is entered.
Level_script& UsePlainRules(int number);
/// Hands the player three cards of that kind.
void Hold(const char* kind);
/// Takes the aimless player's next move and returns while its turn still runs.
void BeginTurn(Driver& game);
/// Lays a building lot at the castle's gate, which leaves no road end open on a map without bonus roads.
void CloseTheRoads(Driver& game);
/// Covers all free tiles but one with meadow, and hands the player meadows.
void FillAllButOneTile();
/// Leaves the player nothing that fits, and waits for the game to notice.
void LoseTheGame(Driver& game);
/// Taps each in turn.
void TapAll(Driver& game, std::initializer_list<std::string_view> buttons);
/// From the main menu into the saved game of a mode, up to its next move.
void ContinueSavedGame(Driver& game, bool campaign);
void WaitForMenu(Driver& game, const std::string& menu);

}  // namespace hearthmere
