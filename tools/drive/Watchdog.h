// Judges from outside whether the game is sound and where it stands.
#pragma once

#include "tools/drive/Driver.h"

namespace hearthmere {

/// Throws a DriveError for a script error, a text without its Korean, a negative stock or a game's
/// buttons outside a game.
void CheckSoundness(const Driver& game);

/// Whether the main menu is in sight and takes taps.
bool AtMainMenu(const Driver& game);
/// Whether a game is running with three cards in hand and nothing open. Its turn may be unfinished.
bool HandIsOut();
/// Whether the player could make a move right now.
bool AtNextMove(const Driver& game);
/// The open menu, or else a few words on what is on screen.
std::string Whereabouts();

}  // namespace hearthmere
