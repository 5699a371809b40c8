/*
 * Takes the driver from the program's start to the first move of a chosen game, partly by taps and
 * partly by setting the game's own fields. Both ways in start at the main menu, so AwaitMainMenu
 * has to come first. They discard a saved game if its menu comes up, and leave the start screens
 * to PlayAimlessly with 0 turns.
 */
#include "tools/drive/Shortcuts.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr int kSlotsPerStage = 3;

bool MenuIs(std::string_view name) { return Hub::MenuScript->OpenMenuString == name; }

}  // namespace

void AwaitMainMenu(Driver& driver) {
  driver.WaitUntil("the main menu", [] {
    return Hub::GameScript && !Hub::GameScript->appStarting && !Hub::MenuBackgroundAndAnimation->fading;
  });
}

void EnterLevel(Driver& driver, int number) {
  driver.Tap("Campaign_Button");
  if (MenuIs(menu::kLoadCampaign)) driver.Tap("DiscardQuicksaveButton");

  // As the level's button would, which may lie many stages and stars away.
  const Ref<Level_script> level = Hub::CampaignScript->GetLevelByIdentifiyer(number);
  // The stage follows from the level's place among its siblings, three to a stage: index 7 gives
  // stage 2.
  Hub::CampaignScript->CurrentCampaignStage = level->Self().SiblingIndex() / kSlotsPerStage;
  level->Identifyer = number;
  Hub::MenuScript->LoadedLevel = level;
  level->FadeOutThenStart();
  PlayAimlessly(driver, 0);
}

void EnterSandbox(Driver& driver, int map) {
  Hub::MapCreator->CurrentLevel = map;
  // Marks the warning as already shown, so it has to be set before the tap.
  Hub::MenuScript->sandboxWarningshown = true;
  driver.Tap("CreateMap_Button");
  if (MenuIs(menu::kLoadSandbox)) driver.Tap("DiscardSandboxButton");
  driver.WaitUntil("the map selection",
                   [] { return MenuIs(menu::kMapPicker) && !Hub::MenuBackgroundAndAnimation->fading; });
  driver.Tap("StartSandboxGameButton");
  PlayAimlessly(driver, 0);
}

}  // namespace hearthmere
