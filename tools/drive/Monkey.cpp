// The course of a random run: its moods, its restarts and its search for dead ends.
#include "tools/drive/Monkey.h"

#include <fmt/ranges.h>

#include <numeric>

#include "platform/scene/Engine.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/SlotCheck.h"
#include "scripts/StoreKeys.h"
#include "tools/drive/Watchdog.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr size_t kEventsRemembered = 30;
// This is an average. The draw can also pick the same mood again.
constexpr int kEventsPerMood = 40;
constexpr int kEventsPerSearch = 150;
constexpr int kFramesPerStep = 4;
// FindWayOn gives up when its count reaches this, after 199 counted steps of four long frames
// each.
constexpr int kMostSteps = 200;
constexpr std::pair<int, int> kScreens[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {600, 900}};

/// What leads on to the next move, best first. None of them gives up a running game.
constexpr std::string_view kWaysOn[] = {"09 Close_Button",        "ExitCredits_Button", "TapToStart_Button",
                                        "StartSandboxGameButton", "Next Level",         "CloseMenu_Button",
                                        "LoadQuicksaveButton",    "LoadSandboxButton",  "Deselector"};
constexpr std::string_view kIdlePlaces[] = {"(start-up)", "(fade)", menu::kGameStart, "(map's end)"};
// The repeated entry sends two of three entries from the main menu to the sandbox.
constexpr std::string_view kWaysIn[] = {"Campaign_Button", "CreateMap_Button", "CreateMap_Button"};
constexpr std::string_view kLevels[] = {"Level001", "Level002", "Level003"};
constexpr std::string_view kWaysOut[] = {"MainMenu_Button", "Restart_Button"};

struct Milestone {
  const char* name;
  bool (*holds)(const Game_script&);
};

// Each condition describes a state, not a moment. NoteMilestones turns it into a count by watching
// for the change from false to true.
constexpr Milestone kMilestones[] = {
    {"levels begun", [](auto& game) { return game.gameInProgress && game.InCampaign(); }},
    {"sandbox maps begun", [](auto& game) { return game.gameInProgress && !game.InCampaign(); }},
    {"games in landscape", [](auto& game) { return game.gameInProgress && Hub::landscape; }},
    {"games beyond turn 30", [](auto& game) { return game.gameInProgress && game.TurnsCounter > 30; }},
    {"games with a church", [](auto& game) { return game.gameInProgress && game.churchActive; }},
    {"pairings", [](auto&) { return !Hub::RegencyMenu->PairingListGood.empty(); }},
    {"maps finished", [](auto& game) { return game.gameFinished; }},
    {"auto-completes", [](auto& game) { return game.autocompleting; }},
    {"games lost", [](auto& game) { return game.gameOver; }},
};

/// The keys and values of a seasoned player's progress. Takes the levels from the running game.
std::map<std::string, int> InventProgress(std::mt19937& random) {
  // Nothing is stored here. The map outlives the game it was read from, and Restart writes it into
  // the next game's store.
  std::map<std::string, int> progress;
  for (const auto& level : Hub::GameScript->LevelList) {
    if (level->IsBlank()) continue;
    // The index runs from 1 to 3, so the score exactly meets one of the star targets.
    progress[level->LevelInfo->LevelName + "HighScore"] = level->LevelInfo->StarTarget[1 + random() % 3];
  }
  for (int i = 0; i < Hub::AchievementManager->AllAchievements.Count(); ++i) {
    if (random() % 2 == 0) progress[fmt::format("Achievement{}", i)] = 1;
  }
  progress["RewardsNotCollected"] = random() % 3;
  // The + 1 lets the final stage itself come up: with a FinalStage of 5 the values are 0 to 5.
  progress[key::kCampaignStage] = random() % (Hub::CampaignScript->FinalStage + 1);
  progress[key::kLandscape] = random() % 2;
  return progress;
}

/// What the game has saved, it must be willing to load.
void CheckSlots() {
  for (const std::string slot : {key::kCampaignSlot, key::kSandboxSlot}) {
    // A slot without a saved game has nothing to check.
    if (Storage().GetInt(key::GameExists(slot)) == 0) continue;
    if (const std::string key = FindSlotDamage(slot, slot == key::kCampaignSlot); !key.empty())
      throw DriveError(fmt::format("the slot {} holds an impossible {}", slot, key));
  }
}

}  // namespace

// The columns must stand in the order of the Mood values, because MakeEvent uses the mood as the
// index. A weight counts against the sum of its column: when playing, a whole move has 900 of
// 1045. A weight of 0 rules the event out in that mood.
const Monkey::Event Monkey::kEvents[] = {
    // Weights when playing, meddling, browsing, frantic and on the controller.
    {"whole move", &Monkey::WholeMove, {900, 100, 5, 30, 30}},
    {"half a move", &Monkey::SnapMove, {20, 130, 5, 40, 20}},
    {"step on", &Monkey::StepOn, {0, 60, 30, 30, 30}},
    {"tap a button", &Monkey::TapButton, {30, 350, 750, 300, 100}},
    {"tap anywhere", &Monkey::TapAnywhere, {10, 80, 50, 100, 20}},
    {"tap again", &Monkey::TapAgain, {10, 50, 60, 100, 10}},
    {"grab", &Monkey::Grab, {2, 40, 10, 60, 30}},
    {"slide", &Monkey::Slide, {2, 40, 10, 70, 30}},
    {"let go", &Monkey::LetGo, {2, 20, 5, 30, 20}},
    {"drag a button", &Monkey::DragButton, {5, 60, 10, 60, 10}},
    {"drag anywhere", &Monkey::DragAnywhere, {2, 20, 10, 30, 10}},
    {"escape", &Monkey::Escape, {5, 40, 20, 70, 30}},
    {"debug key", &Monkey::DebugKey, {1, 4, 3, 10, 3}},
    {"controller button", &Monkey::ControllerButton, {0, 0, 0, 40, 300}},
    {"stick", &Monkey::Stick, {0, 0, 0, 20, 350}},
    {"pause", &Monkey::Pause, {3, 10, 4, 15, 5}},
    {"resize", &Monkey::Resize, {2, 6, 4, 15, 5}},
    {"close the window", &Monkey::CloseWindow, {1, 1, 1, 1, 1}},
    {"fortune", &Monkey::Fortune, {50, 20, 0, 0, 0}},
};

// The pointer is held by reference, so the caller sees the new game after a Restart and must keep
// the pointer alive. The seed is read from options_ because the parameter has been moved from, so
// options_ must be declared before random_ and player_.
Monkey::Monkey(std::unique_ptr<Driver>& game, DriverOptions options)
    : game_(game), options_(std::move(options)), random_(options_.seed), player_(options_.seed) {}

void Monkey::Run(int events) {
  // Declared outside the try so that the handler can name the event that failed.
  int event = 1;
  try {
    for (; event <= events; ++event) {
      MakeEvent();
      if (event == events || OneIn(kEventsPerSearch)) FindWayOn();
    }
  } catch (const ContentError&) {
    // Passed on unchanged, so that a caller can still tell it by its type. Other exceptions are
    // wrapped with the event's number and the latest log.
    throw;
  } catch (const std::exception& fault) {
    throw DriveError(fmt::format("event {}: {}\n{}", event, fault.what(), fmt::join(latest_, "\n")));
  }
}

void Monkey::MakeEvent() {
  // The weights follow the Mood values and add up to 20, so playing comes up in 6 of 20 draws.
  if (OneIn(kEventsPerMood)) mood_ = static_cast<Mood>(Weighted({6, 5, 4, 3, 2}));
  List<int> weights;
  for (const Event& event : kEvents) weights.push_back(event.weights[mood_]);
  const Event& event = kEvents[Weighted(weights)];

  // Taken before the event runs, since the event may well lead elsewhere.
  const std::string place = Whereabouts();
  ++tally_.events[event.name];
  ++tally_.places[place];
  if (Hub::GameScript && Hub::GameScript->gameInProgress) ++tally_.maps[Game_script::LoadedInfo().LevelName];
  if (latest_.size() == kEventsRemembered) latest_.pop_front();
  // Logged before the event is made, so that an event that throws is the last one in the error.
  latest_.push_back(fmt::format("frame {} in {}: {}", game_->engine().FrameCount(), place, event.name));

  (this->*event.make)();
  Rest();
  CheckSoundness(*game_);
  if (game_->HasQuit()) Restart();
  NoteMilestones();
}

void Monkey::Rest() {
  // Haste leaves 0 or 1 frames between events, otherwise 0 to 3, so events also meet animations
  // halfway.
  const bool hasty = mood_ == kFrantic ? !OneIn(10) : OneIn(2);
  game_->Frames(Below(hasty ? 2 : 4));
  // Where the game takes no input, a few events are enough.
  const bool idle = Contains(kIdlePlaces, Whereabouts()) && OneIn(3);
  // Long frames follow in an idle place, or after one in three of the unhurried rests.
  if (!idle && (hasty || !OneIn(3))) return;
  for (int frames = Below(idle ? 20 : 10); frames > 0 && !game_->HasQuit(); --frames)
    game_->engine().Frame(kLongFrame);
}

// Whatever is needed from the old game must be read before the reset, so the progress is invented
// first. Seeds and screens come from random_, which lets the first seed decide the whole run.
void Monkey::Restart() {
  game_->Quit();
  CheckSoundness(*game_);
  ++tally_.milestones["restarts"];

  // Earning the later levels and the rewards would take longer than any run.
  const auto progress = Hub::GameScript && OneIn(2) ? InventProgress(random_) : std::map<std::string, int>();
  // The function refers to the local progress, so it is good only while this method runs. The next
  // Restart replaces it before it builds another Driver.
  options_.prepare = [&](Store& store) {
    for (const auto& [key, value] : progress) store.SetInt(key, value);
    if (!OneIn(4)) store.SetInt(key::kSkipIntro, 1);
  };
  options_.seed = random_();
  std::tie(options_.width, options_.height) = AnyOf(kScreens);
  // The old game must be gone before the new one is built, as there can be only one Driver.
  // Assignment alone would build the new one first.
  game_.reset();
  game_ = std::make_unique<Driver>(options_);
}

void Monkey::NoteMilestones() {
  if (!Hub::GameScript) return;
  for (const auto& [name, holds] : kMilestones) {
    // Reached_ keeps the names that held at the last look. A church that stands for fifty events
    // counts once, and again only after the condition has failed in between.
    const bool heldBefore = reached_.Remove(name);
    if (!holds(*Hub::GameScript)) continue;
    reached_.push_back(name);
    if (!heldBefore) ++tally_.milestones[name];
  }
}

void Monkey::FindWayOn() {
  // This needs an entry in the log, so an event must have been made before.
  latest_.back() += ", then heads on:";
  // Grab, Stick and Pause can leave the pointer down, an axis pushed or the game paused, and each
  // could block the way on.
  game_->Release();
  for (const char* axis : {"Horizontal", "Vertical"}) game_->engine().input.SetAxis(axis, 0);
  game_->Pause(false);
  for (int steps = 0; !AtMainMenu(*game_) && !AtNextMove(*game_);) {
    // Steps during an auto-complete are free, so a long one is not taken for a dead end.
    if (!Hub::GameScript || !Hub::GameScript->autocompleting) ++steps;
    if (steps == kMostSteps) throw DriveError("a dead end in " + Whereabouts());
    // Now and then it only watches, since the view may merely be on its way.
    if (steps % 3 == 0) StepOn();
    for (int frame = 0; frame < kFramesPerStep && !game_->HasQuit(); ++frame)
      game_->engine().Frame(kLongFrame);
    CheckSoundness(*game_);
    // The search goes on in the new game, with the steps counted so far.
    if (game_->HasQuit()) Restart();
  }
  // Slots are checked only here, once the game has settled at the main menu or at a next move.
  if (checksSlots) CheckSlots();
}

// Each attempt that finds nothing to tap falls through to the next, down to a single plain frame,
// so the game moves on in any case.
void Monkey::StepOn() {
  if (!Hub::GameScript) return game_->Frames(1);
  const std::string menu = Hub::MenuScript->OpenMenuString;
  if (menu == menu::kMain && TapOneOf(std::array{AnyOf(kWaysIn)})) return;
  if (menu == menu::kCampaign && TapOneOf(std::array{AnyOf(kLevels)})) return;
  // At the end of a map, half the calls try to leave or restart before the usual ways on.
  const bool over = menu == menu::kGameFinished || menu == menu::kInGameGameOver || menu == menu::kMapPicker;
  if (over && OneIn(2) && TapOneOf(std::array{AnyOf(kWaysOut)})) return;
  // One time in five the known buttons are passed over, which gives Escape its turn.
  if (!OneIn(5) && TapOneOf(kWaysOn)) return;
  if (menu != menu::kMain && !HandIsOut()) return Key("Escape");
  game_->Frames(1);
}

// Picks an index with a chance in proportion to its weight. With {6, 5, 4, 3, 2} and a draw of 12,
// taking off 6 and 5 leaves 1, which is below 4, so the result is 2. An index of weight 0 is never
// picked. The sum must be above zero, or the loop would run past the end.
int Monkey::Weighted(const List<int>& weights) {
  int index = 0;
  for (int rest = Below(std::accumulate(weights.begin(), weights.end(), 0)); rest >= weights[index]; ++index)
    rest -= weights[index];
  return index;
}

}  // namespace hearthmere
