// Decides what part of the board is seen, and lays the interface out around it.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Interface/PressIndex.h"

namespace hearthmere {

class InventoryMenu_script;
class Tile_script;

/// Landscape is the same board seen through a camera turned by a quarter. A "size" or "zoom" is half
/// the visible height in world units.
class Camera_script : public Global_script {
 public:
  // ---- The scene's start, the frame and the screen (Camera_script.cpp)

  void Start() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnScreenChange() override;

  /// Lays everything out for the present screen. What was shown stays shown, and nothing else.
  void MyResolutionChangeCode();
  /// A turn of the screen also changes its resolution, which leaves nothing to do here.
  void MyOrientationChangeCode(Orientation /*orientation*/) {}
  /// Turns every object tagged "ToBeRotated" as the camera is turned.
  void RotateEverythingBut();
  /// Offered: turns to portrait without loading the scene anew.
  void ChangeToPortrait();
  /// Offered: turns to landscape without loading the scene anew.
  void ChangeToLandscape();

  Ref<Camera> Cam;
  bool bigPictureMode = false;
  /// The long and the short side of the screen in pixels when the scene started.
  float ResHigh = 0, ResLow = 0;
  bool startUp = true;
  /// The application is paused, so changes of the screen are ignored.
  bool doNotRotate = false;
  /// The holder of the backdrops, which drifts against the board.
  Ref<Object> Background;

  // ---- Zooming and focusing (Camera_script.Focus.cpp)

  /// The default preset, zoomed out as far as needed to show the whole board in the free room, when a
  /// moderate zoom does (Camera_script.Framing.cpp).
  float GetDefaultZoomFloat() const;
  float GetFollowWorkerZoomFloat() const;
  float GetTileZoomFloat() const;
  float GetMenuZoomFloat() const;
  /// Shows the whole board with its ring.
  float GetMapViewZoomFloat() const;
  /// Shows the whole board with half of its ring.
  float GetMapViewZoomFloatOrig() const;
  /// Offered: the size of the preset named in `TargetZoomString`, or 0.
  float GetDesiredZoomFromString() const;

  // These glide; `zoomComplete` tells of the arrival.
  void ZoomToDefault();
  /// Glides to the default view with the board's middle in the middle of the free room, as near as the
  /// bounds allow: a game's first view, which a resize gives again.
  void ZoomToTheBoard();
  void ZoomInToDefaultOnTransform(Object& target);
  /// Closes in on the game marker, which stands on the target.
  void ZoomInOnTransform(Object& target);
  /// Pans just far enough to bring the object into view.
  void KeepTransformInView(Object& target);
  /// Pans just far enough to bring the object's whole box into the room that the interface of a game in
  /// play leaves free, even where the board would otherwise stand still in that room.
  void KeepInPlayRoom(const Object& target);
  void FollowWorker(Object& worker);
  void MapView();
  /// The closer map view with which a game ends.
  void MapViewOrig();
  /// Glides so that the finished map fits above the open menu's buttons and the bottom bar.
  void FrameFinishedMap();
  /// The same, keeping the map off these boxes on the screen as well.
  void FrameMapBeside(List<Rect> pieces);
  /// Glides so that the whole board, its ring too, lies clear of a level's introduction.
  void FrameIntroduction();
  /// Jumps so that the sandbox picker's map lies clear of the picker's buttons, its title and its deck.
  void FramePreview();

  // These jump.
  void ShowCastle();
  void CenterDefault();
  void MapViewInstant();
  void GoToMainMenuZoom();
  /// Offered: jumps to the default zoom where the camera stands.
  void ZoomToDefaultInstant();

  void DoShowTurnsLeftMessage();

  Vec3 DefaultPosition{0, 0, depth::kCamera};
  float DefaultZoom = 5;
  /// The default size while the scene starts, and afterwards.
  float DefaultZoomInit = 6, DefaultZoomUser = 7;
  bool focusing = false;
  Vec2 DesiredPosition{0};
  float DesiredZoom = 5;
  float moveSpeed = 5, zoomSpeed = 5;
  bool zoomComplete = true;
  /// The present glide runs at a fifth of its pace.
  bool slowFadeOut = false;
  /// Tells how many turns are left when the present glide arrives.
  bool showTurnsLeftMessage = false;
  int ScreenWidthOnZoomStart = 0;
  /// "default", "mapview", "tilezoom" or "worker".
  std::string TargetZoomString = "default";
  /// "Initiated" on the way into the map view, then "Reached".
  std::string MapViewStatus;
  bool followingWorker = false;
  Ref<Object> WorkerToFollowTransform;

  // ---- Dragging (Camera_script.Drag.cpp)

  void StartDrag();
  /// Offered: ends the glide that follows a drag.
  void Stop();
  void ClearMomentumList();
  Vec2 MomentumAverage() const;
  /// The nearest place from which no more than half a tile beyond the board is seen.
  Vec3 LimitedPosition(Vec3 position) const;
  /// Offered: only writes to the log.
  void ScrollLeft();
  /// Offered: only writes to the log.
  void ScrollRight();
  /// Offered: only writes to the log.
  void ScrollUp();
  /// Offered: only writes to the log.
  void ScrollDown();

  bool dragging = false;
  Vec2 CamPositionOnTouch{0}, TouchPointScreen{0};
  /// The last frame's drag movement, and the place before it.
  Vec2 Momentum{0}, LastPoint{0};
  /// The last three drag movements, oldest first.
  std::array<Vec2, 3> MomentumList{};
  /// What is left of the glide's speed.
  float Fader = 1;

  // ---- Screenshots (Camera_script.Screenshot.cpp)

  /// Clears the screen of all but the board and a watermark, until a double tap.
  void GoToScreenshotView();
  Routine GoToScreenshotViewCoroutine();
  void CancelScreenShotView();
  /// Writes the frame into the data folder under the next free number.
  void TakeScreenshot();
  /// The playable tile in the bottom right corner of the screen.
  Ref<Tile_script> BottomRightTile() const;

  int ScreenshotNumber = 0;

  // ---- Laying out the interface (Camera_script.Layout.cpp)

  /// Puts the screen anchors on the corners and scales the interface layer with the view.
  void FitGUI();
  void ReleaseUIElements();
  void PositionUIElements();
  void AttachUIElements();

  /// The child of the camera that carries the interface.
  Ref<Object> MyGUIlayer;
  Ref<Object> FreeMenuIcons, CardHolder, UIPositionMarkers;
  Ref<Object> CardHolderShownPositionMarkerB, CardHolderHiddenPositionMarkerB;
  Ref<Object> LevelTargetDefaultTransform, LevelTargetHiddenTransform;
  Ref<InventoryMenu_script> InventoryMenu;
  Ref<Object> Deselector, fpsCounter, CastleButtonHolder, NextMenuButton, PrevMenuButton;
  Ref<Object> MainMenuLogo, BottomButtons, CreateGameHeader, AchievementUnlockPosition;

  // ---- Showing and hiding the interface (Camera_script.Hud.cpp)

  /// Shows all that belongs to a running game; does nothing while one starts.
  void ShowUIElements();
  void HideUIElements();
  void ShowFreeMenuIcons();
  void HideFreeMenuIcons();
  void ShowMenuIconOnly();
  void LightBulbOn();
  void LightBulbOff();
  void BlinkLightBulb();
  Routine BlinkLightBulbCoroutine();
  /// At the screen's sides, where the menus that fill the screen have them.
  void ShowMenuSwitchButtons();
  /// Moves the shown arrows to the sides of a panel narrower than the screen, or to the screen's sides.
  void PlaceMenuArrows(const Object* panel = nullptr);
  void HideMenuSwitchButtons();
  void HideNextMenuButton();
  void HidePrevMenuButton();
  void ShowDeselector();
  /// Leaves it up while the points overview is, since it is the overview's way out too.
  void HideDeselector();
  /// Labels the two slots, each of which then publishes its English label. "Blank" hides a slot.
  void ShowBottomButtons(const std::string& buttonA, const std::string& buttonB);
  void HideBottomButtons();
  /// Offered: shows the header of the create-game screen.
  void ShowCreateGameHeader();
  void HideCreateGameHeader();
  void RefreshFPSCounterZPosition();

  // ---- Darkening the backdrop (Camera_script.Backdrop.cpp)

  void FadeOutBackground();
  void FadeInBackground();
  Routine FadeOutBackgroundCoroutine();
  Routine FadeInBackgroundCoroutine();
  void BackgroundInstantOn();
  /// Offered: covers the screen in black at once.
  void BackgroundInstantOff();

  /// True for one frame after the backdrop has gone dark.
  bool backgroundFadeComplete = false;

  /// The box on the screen around the pictures of the piece and all below it that stand before the camera.
  Rect PicturesOnScreen(const Object& piece) const;
  /// Where the message bar speaks in a game in play, a line of it, on the screen.
  Rect MessageRoom() const;
  /// Where it speaks on the screen shown now: in play, or above a finished level's buttons.
  Rect MessagePlace() const;

 private:
  void ReadDisplaySettings();
  void LayOut();
  /// A piece that stands upright in the view, its rotation before the view turned, and how deep it hangs.
  struct StandingPiece {
    Object* object;
    float rotation;
    int generations;
  };
  static std::vector<StandingPiece> StandingPieces();
  static void TurnTheBoardAlong(const std::vector<StandingPiece>& standing, float degrees);
  Routine ChangeOrientationCoroutine(Orientation orientation);

  /// The height over the width of the screen that the layout and the zoom presets are for.
  float LaidOutShape() const;
  /// The size at which the screen's long or short side reaches that far from its middle.
  float SizeForLongSide(float half) const;
  float SizeForShortSide(float half) const;
  void GlideTo(Vec2 position, float size);
  /// Without a position, from the board's middle in the middle of the free room.
  void GlideToDefault(std::optional<Vec2> position);
  /// Where the default view looks: the board in the middle of the free room where it fits there, else
  /// the nearest place to that position within the bounds.
  Vec2 DefaultFraming(Vec2 position) const;
  /// Whether the view stands at the default framing, neither zoomed nor dragged away from it.
  bool AtDefaultFraming() const;
  /// Jumps to the default framing of the present screen, or glides on to it.
  void TakeTheDefaultFraming();
  void GlideToMapView(float size);
  void JumpTo(Vec2 position, float size);
  /// Where the main menu's view looks.
  Vec2 MenuView() const;
  /// The zoom presets in the order default, worker, tile, menu, map view and the older map view.
  static constexpr int kPresetCount = 6, kMenuPreset = 3;
  std::array<float, kPresetCount> Presets() const;
  /// How far of its way down the level target bar has come, from 0 to 1.
  float BarLowered() const;
  /// Which preset a size is, if it is one.
  std::optional<int> PresetOf(float size) const;
  void StepFocus();
  void Arrive();

  void StepDrag();
  void StepGlide();
  /// What is seen, along the world's axes.
  static Vec2 ViewSize();
  /// LimitedPosition for a view of another size.
  Vec2 LimitedFor(Vec2 position, Vec2 view) const;

  /// The box on the screen, in pixels, around the colliders of the piece and all below it, as it would
  /// stand moved by `shift` in its own units; with `seenOnly`, of those before the camera alone.
  Rect OnScreen(const Object& piece, Vec2 shift = Vec2(0), bool seenOnly = false) const;
  /// The same for the piece moved by `shift` in the world.
  Rect OnScreenMoved(const Object& piece, Vec2 shift) const;
  /// How much of the board a framing keeps in sight: its playable tiles, these with the frame that the
  /// ring draws around them, or the whole board with its ring.
  enum class Rim { kTiles, kFrame, kRing };
  /// The part of the screen between the pieces that shows the board, with that much around it, largest.
  Rect RoomLeftBy(const List<Rect>& pieces, Rim rim = Rim::kTiles) const;
  /// What the interface of a game in play leaves free: the bar, the held cards and the buttons as they
  /// stand when shown.
  Rect PlayRoom() const;
  /// The board's playable tiles, and what else the rim says, along the screen's sides, in tiles.
  Vec2 BoardOnScreen(Rim rim = Rim::kTiles) const;
  /// The size at which the board's playable tiles and their rim fit into that part of the screen.
  float SizeToFitIn(const Rect& room, Rim rim = Rim::kTiles) const;
  /// That part of the screen around the camera, in world units and axes, for a view of that size.
  Rect RoomInWorld(const Rect& room, float size) const;
  /// The camera's position bounded so that the room, given around it, stays on the board; a board that
  /// fits across the room stands in its middle.
  Vec2 FramedIn(const Rect& window, Vec2 position) const;
  /// Whether the view is the default one of a game in play, which keeps the board in the free room.
  bool FramesThePlayRoom() const;
  /// Whether the board's playable tiles fit into the free room of a game in play at that size.
  bool BoardFitsThePlayRoom(float size) const;

  void PlaceWatermark();
  Routine TakeScreenshotCoroutine();
  Routine WaitForDoubleTap();
  /// A tap on the finished map's view: the second in quick succession leaves it.
  void TapView();

  void FindUIElements();
  void PositionTopEdge();
  void PositionBottomEdge();
  void PositionRealmButtons();
  void PositionOverlays();
  void ShrinkForSlenderScreens();
  /// The tall menus stand shrunk for a slender landscape screen.
  bool tallMenusShrunk_ = false;
  /// In landscape the message bar speaks from the strip beside the held cards, wrapped to fit it.
  void PlaceMessageBesideTheCards();
  /// The box on the screen of the card holder's tray as it stands when shown.
  Rect TrayShownOnScreen() const;
  /// Only the first layout sets the depth; later ones leave a piece shown or hidden as it is.
  void PlaceAt(Object& piece, Vec2 position, float firstDepth) const;

  /// The interface layer's scale and the screen's shape at the last layout.
  Vec2 laidOutScale_{1};
  /// How far of its way down the level target bar had come when the screen changed.
  float barLowered_ = 0;
  float laidOutAspect_ = 1;
  /// Since the last tap on the finished map's view, and whether a double tap has left it.
  float sinceViewTap_ = 0;
  bool viewDoubleTapped_ = false;
  PressIndex viewPresses_{{"ScreenshotTakenFullScreenButton", [this] { TapView(); }}};
  /// A framing that lays the board out around a screen's pieces, which a resize runs again.
  using Framing = void (Camera_script::*)();
  /// The framing that the view was last asked for, until something else moves it.
  Framing framing_ = nullptr;
  /// Runs the framing again for the present screen: at once where the view stood in it, as a fresh start
  /// shows it, or as the end of the glide that is on its way there.
  void Reframe(Framing framing);
  /// The room above a finished level's buttons alone, once the screenshot view has taken its stars.
  void FrameMapAboveButtons();
  /// The close view of the game marker, as the carousel has it.
  void CloseInOnTheMarker();
  /// The present glide was asked for by GlideToDefault.
  bool glidingToDefault_ = false;
  /// The default view asked for, or reached, looks from the board's middle rather than from a place.
  bool fromTheMiddle_ = false;
  /// Where the last glide to the default view arrived, and at what size.
  std::optional<std::pair<Vec2, float>> framedAt_;
};

}  // namespace hearthmere
