// The fixture's ways from the main menu into a game.
#include "tests/support/GameTest.h"
#include "tools/drive/Shortcuts.h"

namespace hearthmere {

void GameTest::EnterLevel(int number) { hearthmere::EnterLevel(*game, number); }

void GameTest::EnterSandbox(int map) { hearthmere::EnterSandbox(*game, map); }

}  // namespace hearthmere
