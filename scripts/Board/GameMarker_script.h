// The buttons around the snapped card or the marked tile, and the carousel of buildings.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class GameMarkerTile_script;
class Tile_script;
class InfoPanel_script;
class SinusScaler_script;

class GameMarker_script : public Global_script {
 public:
  /// Acts on a press of the marker's buttons; false for any other press.
  static bool RunPress(const std::string& press);

  /// The buttons in use, as positions in GMTiles.
  enum Button { kCentreButton = 0, kLeftButton = 1, kRightButton = 5 };

  void Start() override;

  // ---- The buttons (GameMarker_script.cpp)

  /// Shows the buttons for the selection at once.
  void InstantOn(bool keepInView);
  /// Blinks the brackets and then shows the buttons.
  void BlinkOn();
  Routine BlinkOnCoroutine();
  void Hide();
  void AllOff();
  void ChooseTiles();
  void MainBracketsOn();
  void MainBracketsOff();
  /// Gives the marked building's rest button the picture of what a press will do.
  void ShowRestButton(const Tile_script& tile);
  /// Offered: puts the check mark on a button.
  void Check(int gmTile);
  void Uncheck();

  // The size of the area that the camera keeps in view.
  void ScaleFullTransformBig();
  void ScaleFullTransformWide();
  void ScaleFullTransformSmall();

  void NameTagOn();
  Routine NameTagOnCoroutine();
  /// Offered: shows the name tag at once, without letting it grow.
  void NameTagOnInstant();
  void NameTagOff();

  // ---- The carousel (GameMarker_script.Carousel.cpp)

  /// Opens the carousel, or brings an open one up to date.
  void GoToBuildingSelect();
  /// Zooms out again if the carousel was left by dragging its card away.
  void LeaveCloseUp();
  void NextBuilding();
  void PreviousBuilding();
  Routine NextBuildingCoroutine();
  Routine PreviousBuildingCoroutine();
  /// Whether the stock covers the building's own costs.
  bool costOKForBuilding(const std::string& buildingString);
  /// Lets the inventory list the goods that the selected building costs.
  void ShowInventoryForSelection();
  void InfoPanelOn();
  void InfoPanelOff();

  void SelectionDotsOn();
  void SelectionDotsOff();
  /// Lays that many dots out in a row.
  void SelectionDotsSetMax(int max);
  void SelectionDotsSelct(int selection);
  /// Reddens the dots of the buildings that cost too much.
  void SelectionDotsColor();
  void SelectionDotToDefault(int dotInt);
  void SelectionDotMarkRed(int dotInt);

  List<Ref<GameMarkerTile_script>> GMTiles = List<Ref<GameMarkerTile_script>>(9);
  Ref<Object> CheckMark;
  bool nameTagOn = true;
  /// Pulses the centre button's icon.
  Ref<SinusScaler_script> GMTiles0SinusScaler;
  Ref<InfoPanel_script> InfoPanel;
  /// The carousel's place among the level's buildings; it reopens there.
  int SelectedBuildingInt = 0;
  Vec3 InfoPanelDefaultLocalPosition{0};
  List<Ref<Object>> SelectionDots;
  Color DefaultAlpha;
  bool selectionCostOK = true;
  bool buildingSelectionShown = false;
  /// The name tag's full width.
  float NameTagLocalX = 1;
  std::string SelectedBuilding;

 private:
  Object& ViewBox() const { return Self().Child(Self().ChildCount() - 1); }
  void KeepInView();
  void SetViewBox(float y, Vec2 size);
  void SetSideButton(Button button, const std::string& name, float y);
  void ChooseForCard(Card_script& card);
  void ChooseForTile(Tile_script& tile);

  void OpenCarousel();
  void Page(std::string_view routineName, Routine routine);
  Routine Slide(int step);
  Routine MovePanel(Vec2 target);
  void StopSlides();
  void Offer(const std::string& building, bool affordable);

  Ref<Object> dotRow_;
};

}  // namespace hearthmere
