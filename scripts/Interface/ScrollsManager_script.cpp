/*
 * Lets info scrolls appear one at a time and remembers which ones the player has seen or
 * dismissed. QueueTutorialMessage opens a scroll at once if none is shown and otherwise puts it in
 * the queue, from which NextMessage takes the oldest. The queue is a pair of lists, keys and
 * options, that must change together. The two memory lists are written to storage by SaveMyself
 * and come back through LoadMyself.
 */
#include "scripts/Interface/ScrollsManager_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/ScrollCatalogue.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {
namespace {

constexpr char kDoNotShowKey[] = "DoNotShowList";
constexpr char kShownKey[] = "ShownList";
/// Far more than there are scrolls; a damaged count must not take all memory.
constexpr int kLongestList = 1000;

constexpr const char* kCardScrolls[] = {ground::kMeadow,        ground::kForest,       ground::kMountain,
                                        ground::kWater,         ground::kRoadStraight, ground::kRoadBend,
                                        ground::kRoadTJunction, ground::kRoadJunction, ground::kBuildingLot,
                                        ground::kBridge,        ground::kShepherd,     ground::kWell,
                                        ground::kAppleOrchard,  ground::kMine,         ground::kGrainSilo,
                                        ground::kPond,          ground::kCliffs};

List<std::string> ReadList(const std::string& key) {
  List<std::string> list;
  // A count of zero or below gives an empty list, because the loop does not run.
  const int count = std::min(Storage().GetInt(key + "Count"), kLongestList);
  for (int i = 0; i < count; ++i) list.push_back(Storage().GetString(key + std::to_string(i)));
  return list;
}

void WriteList(const std::string& key, const List<std::string>& list) {
  // Entries of an earlier, longer list stay in storage, but ReadList stops at this count and does
  // not see them.
  Storage().SetInt(key + "Count", list.Count());
  for (int i = 0; i < list.Count(); ++i) Storage().SetString(key + std::to_string(i), list[i]);
}

}  // namespace

REGISTER_COMPONENT(ScrollsManager_script);

void ScrollsManager_script::Start() {
  InfoScroll = Require<InfoScroll_script>("InfoScroll");
  // Run at the start, so a building without its texts fails here and not when its scroll is first
  // opened.
  CheckBuildingTexts();
}

void ScrollsManager_script::QueueTutorialMessage(const std::string& ENTitle, int ShowAgainOption) {
  // A key that waits behind the open scroll would otherwise fail only when its turn comes, and stay
  // at the head of the queue.
  if (!IsScroll(ENTitle)) throw std::runtime_error(fmt::format("there is no scroll \"{}\"", ENTitle));
  // Only dismissible scrolls respect the list; with another option a dismissed scroll appears
  // again. It returns before the sound, so a dropped scroll is silent.
  if (ShowAgainOption == kDismissibleScroll && DoNotShowAgainList.Contains(ENTitle)) return;
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
  // Start must have found the scroll before anything is queued.
  if (InfoScroll->shown) {
    // Both lists grow together, so that one index gives a key and its option.
    QueuedMessages.push_back(ENTitle);
    QueuedMessageShowAgainOption.push_back(ShowAgainOption);
  } else {
    InfoScroll->SetByString(ENTitle, ShowAgainOption);
    InfoScroll->Show();
  }
  UpdateQueueFakes();
}

void ScrollsManager_script::QueueLevelStartScrolls() {
  bool anyQueued = false;
  for (const std::string& key : Game_script::LoadedInfo().Messages) {
    // QueueTutorialMessage would drop these too, but without telling; the test here keeps
    // anyQueued true only for scrolls that were really passed on.
    if (DoNotShowAgainList.Contains(key)) continue;
    QueueTutorialMessage(key, kDismissibleScroll);
    anyQueued = true;
  }
  if (anyQueued) SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollsQueued);
}

void ScrollsManager_script::NextMessage() {
  if (!QueuedMessages.empty()) {
    // The front entry is removed only after it has been used, since the scroll is filled from the
    // queue's own element.
    InfoScroll->SetByString(QueuedMessages.front(), QueuedMessageShowAgainOption.front());
    InfoScroll->Show();
    QueuedMessages.RemoveAt(0);
    QueuedMessageShowAgainOption.RemoveAt(0);
    SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
  }
  // Also runs with an empty queue, so that the last edge disappears.
  UpdateQueueFakes();
}

void ScrollsManager_script::ClearAllMessages() {
  // The queue is emptied before the scroll is hidden, so nothing is left waiting when it closes.
  QueuedMessages.clear();
  QueuedMessageShowAgainOption.clear();
  InfoScroll->Hide();
}

void ScrollsManager_script::ShowAllScrolls() {
  // The plain option brings up scrolls that the player has dismissed, too.
  for (const char* key : kCardScrolls) QueueTutorialMessage(key, kPlainScroll);
}

void ScrollsManager_script::UpdateQueueFakes() {
  const Object& edges = *InfoScroll->QueueIndicator;
  // With 3 waiting and 5 edges, edges 0 to 2 are on and the others off. A queue longer than the
  // number of edges simply shows them all.
  for (int i = 0; i < edges.ChildCount(); ++i) edges.Child(i).SetActive(i < QueuedMessages.Count());
}

void ScrollsManager_script::LoadMyself() {
  // Replaces both lists, so anything not yet saved is lost.
  DoNotShowAgainList = ReadList(kDoNotShowKey);
  ShownList = ReadList(kShownKey);
}

void ScrollsManager_script::SaveMyself() {
  WriteList(kDoNotShowKey, DoNotShowAgainList);
  WriteList(kShownKey, ShownList);
  Storage().Save();
}

}  // namespace hearthmere
