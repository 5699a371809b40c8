// The fixture's ways from the main menu into a game.
#include "tests/support/GameTest.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

bool MenuIs(std::string_view name) { return Hub::MenuScript->OpenMenuString == name; }

}  // namespace

void GameTest::EnterLevel(int number) {
  game->Tap("Campaign_Button");
  if (MenuIs("LoadMenuCampaign")) game->Tap("DiscardQuicksaveButton");

  // As the level's button would, which may lie many stages and stars away.
  const Ref<Level_script> level = Hub::CampaignScript->GetLevelByIdentifiyer(number);
  constexpr int kSlotsPerStage = 3;
  Hub::CampaignScript->CurrentCampaignStage = level->Self().SiblingIndex() / kSlotsPerStage;
  level->Identifyer = number;
  Hub::MenuScript->LoadedLevel = level;
  level->FadeOutThenStart();
  PlayAimlessly(*game, 0);
}

void GameTest::EnterSandbox(int map) {
  Hub::MapCreator->CurrentLevel = map;
  Hub::MenuScript->sandboxWarningshown = true;
  game->Tap("CreateMap_Button");
  if (MenuIs("LoadMenuSandbox")) game->Tap("DiscardSandboxButton");
  game->WaitUntil("the map selection",
                  [] { return MenuIs("CreateMapMenu1") && !Hub::MenuBackgroundAndAnimation->fading; });
  game->Tap("StartSandboxGameButton");
  PlayAimlessly(*game, 0);
}

}  // namespace hearthmere
