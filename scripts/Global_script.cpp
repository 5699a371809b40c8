/*
 * Fills the static references, sprites, templates and screen measures through which components
 * reach each other, and carries out the shared work on the selection and on things that stand
 * upright. One component's Start does the whole fill: managers, sprites, templates, screen
 * objects, and last the screen's measures, which move markers found just before. Being static,
 * this state survives a change of scene, so Start has to run again in the new one, while
 * ResetProgramState restores plain values such as the board size and the language.
 * UnMarkMarkedObject relies on the managers being bound.
 */
#include "scripts/Global_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/ButtonInput_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/ColorHolder_script.h"
#include "scripts/Interface/DancingArrow_script.h"
#include "scripts/Interface/GlossaryArrows_script.h"
#include "scripts/Interface/Glossary_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/NameTag_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Interface/UpAndDissolve1_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryIcon_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Language/Language_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Global_script);

namespace {

using Hub = Global_script;

constexpr float kUnlockColorAlpha = 0.2f;
constexpr int kAppleTreeSprite = 3;

// The component type is deduced from the field, so a call cannot ask for another type than the
// field holds.
template <class T>
void Bind(Ref<T>& manager, std::string_view objectName) {
  manager = Require<T>(objectName);
}

// The names are those of objects in the scene, so renaming one there means changing it here.
// Several managers share an object: "Main Camera" supplies both the game and the camera component.
void FindManagers() {
  Bind(Hub::MenuScript, "Menu");
  Bind(Hub::GameScript, "Main Camera");
  Bind(Hub::CameraScript, "Main Camera");
  Bind(Hub::CardHolderScript, "CardHolder");
  Bind(Hub::GameMarkerScript, "GameMarker");
  Bind(Hub::InventoryMenuScript, "InventoryMenu");
  Bind(Hub::GlobalNavigationController, "ScriptHolder");
  Bind(Hub::InventoryAndStatistics, "ScriptHolder");
  Bind(Hub::ScrollsManager, "ScriptHolder");
  Bind(Hub::TreasuryScript, "TreasuryButton");
  Bind(Hub::RegencyMenu, "CrownButton");
  Bind(Hub::CastleButton, "CastleButtonInv");
  Bind(Hub::MessageToPlayerSystem, "MessageToPlayer");
  Bind(Hub::ColorHolder, "ScriptHolder");
  Bind(Hub::LevelStarInfoScreen, "LevelStarInfoScreen");
  Bind(Hub::FinalStarDisplay, "FinalStarDisplay");
  Bind(Hub::CampaignScript, "LevelHolder");
  Bind(Hub::DeckMessageScript, "DeckMessage");
  Bind(Hub::LevelTitleScript, "LevelTitle");
  Bind(Hub::ScorePanel, "ScorePanel");
  Bind(Hub::FaithPointsPanel, "FaithPointsPanel");
  Bind(Hub::HighscoreManager, "ScriptHolder");
  Bind(Hub::Glossar, menu::kGlossary);
  Bind(Hub::BibleMenu, "BibleMenuButton");
  Bind(Hub::SoundMaker, "SoundMaker");
  Bind(Hub::IconReleaser, "ScriptHolder");
  Bind(Hub::DancingArrow, "DancingArrow");
  Bind(Hub::GlossaryArrows, "GlossaryArrows");
  Bind(Hub::MenuBackgroundAndAnimation, "ScriptHolder");
  Bind(Hub::MapCreator, "ScriptHolder");
  Bind(Hub::AchievementManager, "ScriptHolder");
  Bind(Hub::RewardsManager, "ScriptHolder");
  Bind(Hub::ButtonInput, "ScriptHolder");
  Bind(Hub::InGameLevelTarget, "InGameLevelTarget");
  Bind(Hub::CardNameTag, "CardNameTag");
  // Fetched in two steps instead of through Bind, so that a missing component can be tested for
  // and logged; the fill then goes on with the board.
  Hub::LanguageScript = Require("ScriptHolder").Get<Language_script>();
  if (!Hub::LanguageScript) Log("LANGUAGESCRIPTNOTFOUND");
  Hub::BoardGO = Require("Board");
  Bind(Hub::BoardScript, "Board");
}

// Whole lists are replaced, so each atlas has to be loaded before single entries in it are
// exchanged.
void LoadSprites() {
  Hub::GroundTextures = Resources::LoadSprites("Sprites/Atlases/Atlas0-Cards");
  Hub::BuildingSprites = Resources::LoadSprites("Sprites/Atlases/Atlas1-Buildings");
  for (const building::Record& record : building::kRecords) {
    // A record with a picture of its own overrides the atlas sprite at the record's index. The
    // index stays the same, so FindBuildingSpriteInt serves both kinds; record.sprite must lie
    // within the loaded atlas.
    if (!record.picture.empty()) Hub::BuildingSprites[record.sprite] = Resources::LoadSprite(record.picture);
  }
  Hub::WorkerSprites = Resources::LoadSprites("Sprites/Atlases/Atlas2-People");
  Hub::TreeSprites = Resources::LoadSprites("Sprites/Atlases/Atlas3-Trees");
  // Exchanges one entry in place, so the tree atlas must hold at least four sprites.
  Hub::TreeSprites[kAppleTreeSprite] = Resources::LoadSprite("Sprites/Trees/Apple");
  Hub::IconsResources = Resources::LoadSprites("IconsResources");
  Hub::UIIcons = Resources::LoadSprites("UIIcons");
  Hub::BubbleSpriteList = Resources::LoadSprites("Other/Bubble");
  Hub::BorderSprites = Resources::LoadSprites("Sprites/Other/BorderSprites");
  Hub::ToolSprites = Resources::LoadSprites("Sprites/Tools");
  Hub::BridgeSprite = Resources::LoadSprite("CardAdditions/Bridge");
  Hub::PondSprite = Resources::LoadSprite("CardAdditions/Pond");
}

// BuildingChilds and Tools are later searched by the beginning of a name, so a new template whose
// name starts like an existing one can change which of them is found.
void LoadTemplates() {
  Hub::BuildingChilds = Resources::LoadTemplates("BuildingChilds");
  Hub::Tools = Resources::LoadTemplates("Tools");
  Hub::EmptyTile = Resources::LoadTemplate("Prefabs/EmptyTile");
  Hub::Card = Resources::LoadTemplate("Prefabs/Card");
  Hub::DefaultWorker = Resources::LoadTemplate("Prefabs/DefaultWorker");
  Hub::Tree = Resources::LoadTemplate("Prefabs/Tree");
  Hub::FreeInventoryIcon = Resources::LoadTemplate("Prefabs/FreeInventoryIcon");
  Hub::FishPrefab = Resources::LoadTemplate("Prefabs/FishPrefab");
  Hub::FlockOfSheepPrefab = Resources::LoadTemplate("Prefabs/FlockOfSheep");
  Hub::FaithPriceTag = Resources::LoadTemplate("Prefabs/FaithPriceTag");
  Hub::ShopPriceTag = Resources::LoadTemplate("Prefabs/ShopPriceTag");
  Hub::Boat = Resources::LoadTemplate("Prefabs/Boat");
  Hub::BigButtonGlow = Resources::LoadTemplate("Prefabs/BigButtonGlow");
  Hub::BonusCardSelector = Resources::LoadTemplate("Prefabs/BonusCardSelector");
}

// Must run before MeasureScreen, which places two of these corner markers.
void FindScreenObjects() {
  Hub::TopLeftOfScreen = Require("ScreenMarkerTopLeft");
  Hub::TopRightOfScreen = Require("ScreenMarkerTopRight");
  Hub::BottomLeftOfScreen = Require("ScreenMarkerBottomLeft");
  Hub::BottomRightOfScreen = Require("ScreenMarkerBottomRight");
  Hub::GlobalTopLeft = Require("GlobalTopLeft");
  Hub::GlobalBottomRight = Require("GlobalBottomRight");
  Hub::DebugText = Require("DebugTextObject").Text();
  Hub::NameTag = Require("10 NameTag");
  // The text sits on the tag's second child, so the order of its children in the scene matters.
  Hub::NameTagText = Hub::NameTag->Child(1).Text();
  Hub::SplashLogo = Require("SplashLogo");
}

// Screen points count upward from the bottom, so the top left is (0, height). World corners of
// (-4, 7) and (4, -7) give a width of 8 and a height of 14. The result holds for the camera as it
// stands at this moment.
void MeasureScreen() {
  const Vec2 topLeft = Camera::Main()->ScreenToWorld(Vec2(0, Screen::Height()));
  const Vec2 bottomRight = Camera::Main()->ScreenToWorld(Vec2(Screen::Width(), 0));
  Hub::TopLeftOfScreen->SetXY(topLeft);
  Hub::BottomRightOfScreen->SetXY(bottomRight);
  Hub::ScreenWidthWorld = bottomRight.x - topLeft.x;
  Hub::ScreenHeightWorld = topLeft.y - bottomRight.y;
}

}  // namespace

void Global_script::Start() {
  // Compares the exact runtime type. A derived component that does not override Start inherits
  // this one and would otherwise repeat the whole fill.
  if (typeid(*this) != typeid(Global_script)) return;
  // A press still pending when the last scene was replaced went with it; taken here, it would come again.
  UIButtonPress.clear();
  // ResetProgramState sets this to 0, so the working value has to be put back with each fill.
  UnlockColorAlpha = kUnlockColorAlpha;
  // The menus pick their variant before the camera has started.
  landscape = Screen::Width() > Screen::Height();
  FindManagers();
  LoadSprites();
  LoadTemplates();
  FindScreenObjects();
  MeasureScreen();
}

// References go with their scene, and the next fill replaces every sprite and template.
void Global_script::ResetProgramState() {
  // The sizes and the tile list go together: GetTileInt turns a column and row into an index with
  // BoardSizeX, which is only right for the board that Tiles holds.
  BoardSizeX = BoardSizeY = 0;
  Tiles.clear();
  MarkedObjectIsType.clear();
  ScreenWidthWorld = ScreenHeightWorld = CurrentQuaternion = UnlockColorAlpha = 0;
  // Both vectors must agree with the rotation of 0 set above, which is portrait.
  GlobalVectorUp = {0, 1};
  GlobalVectorRight = {1, 0};
  MousePoint = Vec3(0);
  // The same value as the field's initializer in the header; the two have to change together.
  MyLanguage = language::kGerman;
  UIButtonPress.clear();
  LoadPrefix.clear();
  landscape = gameStart = pcVersion = controllerInput = cancelIcons = false;
}

// The info panel is closed and a custom inventory menu reverted even when nothing is selected. The
// early return comes before doNotShowCardSelectorOnUnmark is read, so a flag set without a
// selection waits for the next call that has one.
void Global_script::UnMarkMarkedObject() {
  GameMarkerScript->InfoPanel->Self().SetActive(false);
  if (InventoryMenuScript->Status == "Custom") InventoryMenuScript->Revert();
  if (!MarkedObject) return;

  // MarkedObject and MarkedObjectIsType have to be set together, since the type decides which
  // component is asked for. A type not listed here gets only the general clearing below.
  if (MarkedObjectIsType == "Card") {
    MarkedObject->Get<Card_script>()->UnmarkCard();
  } else if (MarkedObjectIsType == "Tile") {
    MarkedObject->Get<Tile_script>()->Unmark();
  } else if (MarkedObjectIsType == "Building") {
    // A marked building is represented by its tile, so it is the same component as above with
    // another method.
    MarkedObject->Get<Tile_script>()->UnmarkBuilding();
  } else if (MarkedObjectIsType == "Worker") {
    // A worker needs no unmarking of its own; the camera just stops following.
    CameraScript->followingWorker = false;
  }

  GameMarkerScript->Hide();
  // Reads and resets the flag in one step, so it holds for a single call. It belongs to this
  // instance, so setting it on another component has no effect here.
  const bool keepBarHidden = std::exchange(doNotShowCardSelectorOnUnmark, false);
  // An open menu also keeps the bar hidden.
  if (!keepBarHidden && MenuScript->OpenMenuString.empty()) CardHolderScript->Show();
  CameraScript->HideDeselector();

  // Cleared only now because the branches above need the object and its type. SnappedCard is left
  // as it is.
  MarkedTile = nullptr;
  MarkedObject = nullptr;
  MarkedObjectIsType.clear();
  // The warnings count per selection, so the next one can issue them anew.
  MenuScript->WoodWarningIssued = MenuScript->StoneWarningIssued = MenuScript->PlanksWarningIssued = false;
}

void Global_script::DestroyAllChildren(Object& tr) {
  for (Object* child : tr.Children()) child->Destroy();
}

Object& Global_script::InstantiateStanding(const Template* plan, Vec3 position) {
  Object& made = Instantiate(plan, position, CurrentQuaternion);
  // A tag that the template brings along is kept; such an object then does not carry the tag that
  // marks it for turning with the view.
  if (made.Tag().empty()) made.SetTag(kStandsWithView);
  return made;
}

// Does for an existing piece what InstantiateStanding does for a new one, with the same respect
// for a tag already set.
void Global_script::StandUpright(Object& piece) {
  piece.SetRotation(CurrentQuaternion);
  if (piece.Tag().empty()) piece.SetTag(kStandsWithView);
}

// The depth of -63 lies in front of the -50 to -10 that NewYToZ gives to ordinary things on the
// board, but behind the mill wings at -70 to -65.
void Global_script::ReleaseFreeMiniIcon(const std::string& content, Vec2 position) {
  constexpr float kMiniIconDepth = -63;
  Object& icon = Instantiate(FreeInventoryIcon, Vec3(position, kMiniIconDepth), CurrentQuaternion);
  // The icon component is on the first child, while the rising and fading is added to the outer
  // object and so moves the whole.
  const Ref<InventoryIcon_script> face = icon.Child(0).Get<InventoryIcon_script>();
  face->Init();
  face->Set(content, InventoryIcon_script::kNoCount);
  icon.Add<UpAndDissolve1_script>();
  // Set without a test, unlike in the two methods above, so it replaces any tag from the template.
  icon.SetTag(kToBeRotated);
}

}  // namespace hearthmere
