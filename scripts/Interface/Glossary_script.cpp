/*
 * Finds a category's scroll keys by its title and pages through a copy of them on the shared info
 * scroll. Start reads the lists from the glossary data, so it must run before ShowGlossar. Opening
 * and turning both go through ShowEntry, which puts up the scroll and sets the arrows to match
 * Index.
 */
#include "scripts/Interface/Glossary_script.h"

#include "scripts/Interface/GlossaryArrows_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {
namespace {

struct Category {
  std::string_view title;
  List<std::string> Glossary_script::*keys;
};

constexpr Category kCategories[] = {
    {"Cards and Tiles", &Glossary_script::CardsAndTilesGlossary},
    {"Buildings", &Glossary_script::BuildingsGlossary},
    {"Consumables", &Glossary_script::ConsumablesGlossary},
    {"Tutorials", &Glossary_script::TutorialsGlossary},
};

}  // namespace

REGISTER_COMPONENT(Glossary_script);

void Glossary_script::Start() {
  const Node& glossary = Resources::LoadData("texts/glossary");
  for (const auto& [title, keys] : kCategories) glossary[title].Into(this->*keys);
}

void Glossary_script::ShowGlossar(const std::string& GlossarTitle) {
  GlossaryList.clear();
  for (const auto& [title, keys] : kCategories) {
    if (title == GlossarTitle) GlossaryList = this->*keys;
  }
  Index = 0;
  ShowEntry();
  GlossaryArrows->Show();
}

// From the last of five keys, index 4, this goes to 0; PreviousItem goes from 0 to 5 - 1 = 4.
void Glossary_script::NextItem() { TurnTo(Index + 1 < GlossaryList.Count() ? Index + 1 : 0); }

void Glossary_script::PreviousItem() { TurnTo((Index > 0 ? Index : GlossaryList.Count()) - 1); }

void Glossary_script::TurnTo(int index) {
  Index = index;
  ShowEntry();
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
}

void Glossary_script::ShowEntry() {
  ScrollsManager->InfoScroll->SetByString(GlossaryList[Index], kPlainScroll);
  ScrollsManager->InfoScroll->Show();
  // Both arrows are shown first, since the page before may have hidden one. A category with a
  // single key ends with neither.
  GlossaryArrows->ShowBackArrow();
  GlossaryArrows->ShowForwardArrow();
  if (Index == 0) GlossaryArrows->HideBackArrow();
  if (Index == GlossaryList.Count() - 1) GlossaryArrows->HideForwardArrow();
}

}  // namespace hearthmere
