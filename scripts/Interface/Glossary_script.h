// Pages through the info scrolls of one category.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Glossary_script : public Global_script {
 public:
  void Start() override;

  /// Opens "Cards and Tiles", "Buildings", "Consumables" or "Tutorials" at its first scroll.
  void ShowGlossar(const std::string& GlossarTitle);
  /// These turn one page, wrapping round at either end.
  void NextItem();
  void PreviousItem();

  /// The scroll keys of each category, in their order.
  List<std::string> CardsAndTilesGlossary, BuildingsGlossary, ConsumablesGlossary, TutorialsGlossary;
  /// The keys of the open category, and the place of the one shown.
  List<std::string> GlossaryList;
  int Index = 0;

 private:
  void TurnTo(int index);
  void ShowEntry();
};

}  // namespace hearthmere
