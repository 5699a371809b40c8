// The banner that names a level or a sandbox map.
#include "scripts/Levels/LevelTitle_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"

namespace hearthmere {

REGISTER_COMPONENT(LevelTitle_script);

// The setters write through this reference, so they must not be called before Start has run.
void LevelTitle_script::Start() { MyText = Self().Child(0).Text(); }

// Needs a loaded level; its number 7 gives "Level 7".
void LevelTitle_script::Set() {
  SetByString(
      fmt::format("{} {}", Game_script::LanguageCutout("Level_Level"), MenuScript->LoadedLevel->Identifyer));
}

void LevelTitle_script::SetForSandbox() {
  const LevelInfo_script& info = Game_script::LoadedInfo();
  // The cut text ends with the opening bracket and the format adds the closing one. SizeY comes
  // first, so a SizeX of 8 and a SizeY of 6 read "Sandbox Game (6x8)".
  SetByString(fmt::format("{}{}x{})", Game_script::LanguageCutout("Sandbox Game (_Sandbox Spiel ("),
                          info.SizeY, info.SizeX));
}

void LevelTitle_script::SetByString(const std::string& newText) { MyText->text = newText; }

void LevelTitle_script::Show() { Self().SetZ(depth::kMenu); }

void LevelTitle_script::Hide() { Self().SetZ(depth::kHidden); }

}  // namespace hearthmere
