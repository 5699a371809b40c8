// Plays a game by taps and drags alone.
#pragma once

#include "tools/drive/Driver.h"
#include "tools/drive/Strategy.h"

namespace hearthmere {

/// Gets past start screens, scrolls and menus, and lets the strategy play that many turns. It ends with
/// the turn done, three cards dealt and nothing open, or earlier at the finished menu, at game over, or
/// when the strategy has no move: the game-over test gives some cards the benefit of the doubt.
void Play(Driver& driver, int turns, Strategy& strategy);
/// The same with an aimless strategy. With 0 turns it only gets as far as the next move.
void PlayAimlessly(Driver& driver, int turns);

/// Whether the player has no move left, found by dragging every held card and every card of the treasury
/// that the stock pays for onto every free tile, in every turn, and looking for green; a bible redraw
/// counts as a move. It leaves a card snapped.
bool NoMoveLeft(Driver& driver);

/// Makes one move and returns as soon as it is taken, while its turn still runs.
void MakeMove(Driver& driver, const Move& move);
/// The first half of a placement: drags the card onto its tile and turns it.
void SnapCard(Driver& driver, const Move& move);

}  // namespace hearthmere
