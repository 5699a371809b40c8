#include "scripts/Levels/MapCreator_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

constexpr auto& kPickerMenu = menu::kMapPicker;
constexpr int kOutOfReach = 1000000;
constexpr int kFramesPerSlide = 5;
constexpr float kHighscoresButtonDepth = -80;
constexpr std::array kSpecialCards{ground::kBridge, ground::kShepherd,     ground::kBoat,
                                   ground::kWell,   ground::kAppleOrchard, ground::kMine};

Routine FrameEnds(int count) {
  for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

void RandomizeMap() {
  Global_script::SoundMaker->PlaySoundByString("", sound::kClick);
  Global_script::MapCreator->RandomMap();
}

void StartSandboxGame() {
  // During a switch, the board would be replaced under the starting game.
  if (!Global_script::MapCreator->switchCompleted) return;
  Global_script::SoundMaker->PlaySoundByString("", sound::kClick);
  // The game begins from the whole map's view, not from the picker's frame beside its buttons.
  Global_script::CameraScript->MapViewInstant();
  // The start's glide has the camera to itself; a slide that outlasted its switch would hold it back.
  Global_script::MapCreator->StopSwitching();
  Game_script& game = *Global_script::GameScript;
  // A stray press in the menus may have asked for the campaign since; this game is saved as a sandbox.
  game.GameMode = kSandbox;
  game.StartRoutine(routine::kGameStartCoroutine2, game.GameStartCoroutine2());
}

const PressIndex kPickerPresses{
    {"RandomizeMapButton", RandomizeMap},
    {"StartSandboxGameButton", StartSandboxGame},
};

}  // namespace

REGISTER_COMPONENT(MapCreator_script);

const List<std::string> MapCreator_script::AllBuildings = [] {
  List<std::string> buildings;
  for (const building::Record& record : building::kRecords) {
    if (record.sandbox) buildings.push_back(std::string(record.name));
  }
  return buildings;
}();
const List<std::string> MapCreator_script::AllShopCards{
    ground::kMeadow,       ground::kForest,       ground::kMountain,      ground::kWater,
    ground::kRoadStraight, ground::kRoadBend,     ground::kRoadTJunction, ground::kRoadJunction,
    ground::kBuildingLot,  ground::kBridge,       ground::kShepherd,      ground::kWell,
    ground::kBoat,         ground::kAppleOrchard, ground::kMine};
const List<std::string> MapCreator_script::AllConsumables = [] {
  List<std::string> goods;
  for (const good::Record& record : good::kRecords) {
    if (record.kind == good::Kind::kConsumable) goods.push_back(std::string(record.name));
  }
  return goods;
}();

void MapCreator_script::Configure(Fields& fields) { fields.Read("CustomLevel", CustomLevel); }

void MapCreator_script::Start() {
  LevelInfo = CustomLevel->LevelInfo;
  HighscoresButton = Require("TopRightIcon");
  for (Object* group : Require("LevelHolderSandbox").Children()) {
    for (Object* map : group->Children()) {
      AllLevels.push_back(map->Get<Level_script>());
      AllLevels.back()->LoadHighscoreList();
    }
  }
  LoadMyself();
}

void MapCreator_script::Update() {
  // A press that came just after the start's arrives once the game has begun on the chosen map.
  if (UIButtonPress.empty() || MenuScript->OpenMenuString != kPickerMenu) return;
  kPickerPresses.Run(UIButtonPress);
}

void MapCreator_script::LoadMyself() {
  CurrentLevel = std::clamp(Storage().GetInt(key::kSandboxMap, kFirstChoice), 0, AllLevels.Count() - 1);
}

void MapCreator_script::SaveMyself() {
  Storage().SetInt(key::kSandboxMap, CurrentLevel);
  Storage().Save();
}

void MapCreator_script::SetLevelInfoScript() {
  LevelInfo_script& record = *LevelInfo;
  record.StarTarget.assign(kScepterRating, kOutOfReach);
  record.UnlockedShopCards = AllShopCards;
  record.UnlockedBuildings = AllBuildings;
  record.UnlockedConsumables = AllConsumables;
  record.RegencyMenuUnlocked = true;

  List<std::string>& deck = record.DeckAdditions;
  deck.resize(kShownAdditions);
  deck.insert(deck.end(), kSpecialCards.begin(), kSpecialCards.end());
  if (record.SpecialCondition == "NoWater") {
    deck.Remove(ground::kBoat);
    deck.Remove(ground::kBridge);
    deck.push_back("RemoveWater");
  } else if (record.SpecialCondition == "NoMeadow") {
    deck.Remove(ground::kShepherd);
    deck.push_back("RemoveMeadow");
  }
}

void MapCreator_script::Create() { StartRoutine(routine::kCreateCoroutine, CreateCoroutine()); }

Routine MapCreator_script::CreateCoroutine() {
  ShowSwitchButtons();
  MenuScript->LoadedLevel = AllLevels[CurrentLevel];
  LevelInfo = MenuScript->LoadedLevel->LevelInfo;
  CreateMapInstant();
  co_await FrameEnds(2);
  GameScript->PlaceCastle();
  UpdateHighscoresButton();
}

void MapCreator_script::CreateMapInstant() {
  ClearForSandbox();
  SetLevelInfoScript();
  DestroyAllChildren(*BoardGO);
  BoardScript->CreateNew(LevelInfo->SizeX + 2, LevelInfo->SizeY + 2);
  CameraScript->MapViewInstant();
  DeckMessageScript->SetFromLoadedLevel();
  ShowMapTitle();
  DeckMessageScript->ShowMapSizeSign();
  DeckMessageScript->SetMapSizeSignFromLoadedLevel();
  // The picker's buttons and signs stand over the map view; the map is shown in the room between them.
  if (MenuScript->OpenMenuString == kPickerMenu) CameraScript->FramePreview();
  // A saved game is loaded onto the stored map, so only the next save may change that.
  if (Storage().GetInt(key::GameExists(key::kSandboxSlot)) == 0) SaveMyself();
}

void MapCreator_script::ReInitMap() {
  CleanUp();
  Create();
  CameraScript->HideMenuSwitchButtons();
}

void MapCreator_script::GoBackToMapCreate() {
  GameScript->CallOffStart();
  gameStart = false;
  MenuScript->ShowMenu(kPickerMenu);
  // The start may have begun its zoom into the board; the picker shows the map as it did before.
  CameraScript->MapViewInstant();
  CameraScript->FramePreview();
  ShowSwitchButtons();
  ShowMapTitle();
  MessageToPlayerSystem->DeleteMessage();

  // A restart leads here too, and its clean-up has put these away.
  LevelTitleScript->Show();
  DeckMessageScript->Show();
  DeckMessageScript->ShowMapSizeSign();
  MenuScript->TouchBlocker->SetActive(true);
  UpdateHighscoresButton();

  // What the start has handed out is taken back; the board stays, and so do its buildings.
  const auto buildings = GameScript->AllBuildings;
  ClearForSandbox();
  GameScript->AllBuildings = buildings;
  TreasuryScript->Clear();
}

void MapCreator_script::UpdateHighscoresButton() {
  if (MenuScript->OpenMenuString != kPickerMenu) return;
  Log("HighscoreButton on or off?");
  const bool hasScores = MenuScript->LoadedLevel->HighscoreList.front() > 0;
  HighscoresButton->SetPosition(TopRightOfScreen->XY(),
                                hasScores ? kHighscoresButtonDepth : depth::kHiddenMenu);
}

void MapCreator_script::ShowSwitchButtons() {
  CameraScript->ShowMenuSwitchButtons();
  if (CurrentLevel == 0) CameraScript->HidePrevMenuButton();
  if (CurrentLevel == AllLevels.Count() - 1) CameraScript->HideNextMenuButton();
}

void MapCreator_script::ShowMapTitle() {
  LevelTitleScript->SetByString(fmt::format("{} {} / {}", Game_script::LanguageCutout("Map_Karte"),
                                            CurrentLevel + 1, AllLevels.Count()));
}

void MapCreator_script::PreviousLevel() {
  if (CurrentLevel == 0 || !switchCompleted) return;
  StopSwitching();
  StartRoutine(routine::kPreviousLevelCoroutine, PreviousLevelCoroutine());
}

void MapCreator_script::NextLevel() {
  if (CurrentLevel == AllLevels.Count() - 1 || !switchCompleted) return;
  StopSwitching();
  StartRoutine(routine::kNextLevelCoroutine, NextLevelCoroutine());
}

void MapCreator_script::RandomMap() {
  do {
    MapIndexOverride = Random::Below(0, AllLevels.Count());
  } while (MapIndexOverride == CurrentLevel);
  if (MapIndexOverride < CurrentLevel) {
    PreviousLevel();
  } else {
    NextLevel();
  }
}

void MapCreator_script::CallOff() {
  StopSwitching();
  StopRoutine(routine::kCreateCoroutine);
  switchCompleted = true;
}

void MapCreator_script::StopSwitching() {
  for (const char* name : {routine::kPreviousLevelCoroutine, routine::kNextLevelCoroutine,
                           routine::kSlideInCoroutine, routine::kSlideOutCoroutine}) {
    StopRoutine(name);
  }
}

Routine MapCreator_script::PreviousLevelCoroutine() {
  co_await SwitchMap(-1);
  switchCompleted = true;
}

Routine MapCreator_script::NextLevelCoroutine() {
  co_await SwitchMap(1);
  co_await Until([] { return !MenuBackgroundAndAnimation->backgroundChanging; });
  switchCompleted = true;
}

Routine MapCreator_script::SwitchMap(int step) {
  switchCompleted = false;
  SlideOut(-step);
  co_await FrameEnds(kFramesPerSlide);

  CurrentLevel = MapIndexOverride >= 0 ? MapIndexOverride : CurrentLevel + step;
  MapIndexOverride = -1;
  Create();
  MenuBackgroundAndAnimation->SetBackground(LevelInfo->LevelBackground);
  if (MenuScript->sandboxHighscoresListShown)
    ScrollsManager->InfoScroll->ShowHighscoreList(MenuScript->LoadedLevel);

  SlideIn(step);
  co_await FrameEnds(kFramesPerSlide);
}

void MapCreator_script::SlideOut(int ThisDirection) {
  Direction = ThisDirection;
  StartRoutine(routine::kSlideOutCoroutine, SlideOutCoroutine());
}

void MapCreator_script::SlideIn(int ThisDirection) {
  // Rounding can leave the slide out one step short, and the two would then pull against each other.
  StopRoutine(routine::kSlideOutCoroutine);
  Direction = ThisDirection;
  StartRoutine(routine::kSlideInCoroutine, SlideInCoroutine());
}

// The map is framed beside the picker's buttons, so the slides start from and end at where it is seen.
Routine MapCreator_script::SlideOutCoroutine() {
  const Vec2 home = CameraScript->Self().XY();
  co_await SlideTo(home + SideStep(home));
}

Routine MapCreator_script::SlideInCoroutine() {
  const Vec2 home = CameraScript->Self().XY();
  CameraScript->Self().SetXY(home + SideStep(home));
  co_await SlideTo(home);
}

Vec2 MapCreator_script::SideStep(Vec2 camera) const { return SidePoint() - 2.0f * camera; }

Vec2 MapCreator_script::SidePoint() const {
  return Direction == 1 ? TopLeftOfScreen->XY() + BottomLeftOfScreen->XY()
                        : TopRightOfScreen->XY() + BottomRightOfScreen->XY();
}

Routine MapCreator_script::SlideTo(Vec2 goal) {
  const Ref<Object> camera = CameraScript->Self();
  const float step = glm::distance(camera->XY(), goal) / TimeInFrames;
  while (!Arrived(camera->XY(), goal)) {
    camera->SetXY(MoveToward(camera->XY(), goal, step));
    co_await EndOfFrame();
  }
}

}  // namespace hearthmere
