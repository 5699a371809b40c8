/*
 * Gathers a turn's icons into named lists and plays them back in timed steps with chimes.
 * QueueIcon fills the lists during the turn; DoReleaseIcons then starts ReleaseCoroutine, which
 * checks achievements, sorts the lists into five groups, picks their tones, and raises first the
 * payments and then the groups. NextTurnInit stops that routine and empties the lists, so it has
 * to come before the new turn's icons are queued. PublicQueue tells other objects which harvest or
 * foraging stage is due, and PrevSound carries over from one turn to the next.
 */
#include "scripts/Economy/IconReleaser_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Interface/UpAndDissolve_script.h"
#include "scripts/Inventory/InventoryIcon_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(IconReleaser_script);

namespace {

using Releaser = IconReleaser_script;
using Source = Releaser::Icons Releaser::*;

// kA to kE index the array of tone groups. kNoGroup is 5, one past its end, so it must be filtered
// out before a list's group is used as an index.
enum Group { kA, kB, kC, kD, kE, kNoGroup };

// Separate bits, so that a list can carry two rules at once: kMerges | kGivesWay is 5.
enum Rule {
  kPlain = 0,
  /// The same good on the same tile adds up to one icon.
  kMerges = 1,
  /// Its icons take their tiles, and those of a later list that gives way rise a group later there.
  kTakesTile = 2,
  kGivesWay = 4,
};

struct IconList {
  std::string_view name;
  Source icons;
  Group group;
  int rules = kPlain;
};

/// In the order of release. An input rises a group after the one before it, an output a group after
/// its last input, and a consumed good delays its step by a group.
constexpr IconList kLists[]{
    {"CardPayment", &Releaser::ToneCardPayment, kNoGroup},
    {"BuildingPaymentA", &Releaser::ToneBuildingPaymentA, kNoGroup},
    {"BuildingPaymentB", &Releaser::ToneBuildingPaymentB, kNoGroup},
    {"BuildingPaymentC", &Releaser::ToneBuildingPaymentC, kNoGroup},
    {"BasicProductionDirect", &Releaser::ToneBasicProductionDirect, kA, kMerges | kTakesTile},
    {"ConsumptionForBasicProduction", &Releaser::ToneConsumptionForBasicProduction, kA, kTakesTile},
    {"ForagingDirect", &Releaser::ToneForagingDirect, kA, kMerges | kGivesWay},
    {"ConsumptionForForaging", &Releaser::ToneConsumptionForForaging, kA},
    {"HarvestDirect", &Releaser::ToneHarvestDirect, kA},
    {"Manuring", &Releaser::ToneManuring, kA},
    {"ConsumptionForFarmBuildings", &Releaser::ToneConsumptionForFarmBuildings, kA},
    {"ProcessingInADirect", &Releaser::ToneProcessingInADirect, kA},
    {"ConsumptionForProcessing", &Releaser::ToneConsumptionForProcessing, kA},
    {"BasicProductionAfterConsumption", &Releaser::ToneBasicProductionAfterConsumption, kB,
     kMerges | kTakesTile},
    {"ForagingAfterConsumption", &Releaser::ToneForagingAfterConsumption, kB, kMerges | kGivesWay},
    {"ProcessingInBDirect", &Releaser::ToneProcessingInBDirect, kB},
    {"ProcessingOutADirect", &Releaser::ToneProcessingOutADirect, kB},
    {"ProcessingInAAfterConsumption", &Releaser::ToneProcessingInAAfterConsumption, kB},
    {"HarvestAfterConsumption", &Releaser::ToneHarvestAfterConsumption, kB},
    {"ProcessingOutBDirect", &Releaser::ToneProcessingOutBDirect, kC},
    {"ProcessingOutAAfterConsumption", &Releaser::ToneProcessingOutAAfterConsumption, kC},
    {"ProcessingInCDirect", &Releaser::ToneProcessingInCDirect, kC},
    {"ProcessingInBAfterConsumption", &Releaser::ToneProcessingInBAfterConsumption, kC},
    {"ProcessingOutCDirect", &Releaser::ToneProcessingOutCDirect, kD},
    {"ProcessingOutBAfterConsumption", &Releaser::ToneProcessingOutBAfterConsumption, kD},
    {"ProcessingInCAfterConsumption", &Releaser::ToneProcessingInCAfterConsumption, kD},
    {"ProcessingOutCAfterConsumption", &Releaser::ToneProcessingOutCAfterConsumption, kE},
    {"ChurchConsumption", &Releaser::ToneChurchConsumption, kNoGroup},
    {"ChurchDirect", &Releaser::ToneChurchDirect, kNoGroup},
    {"ChurchAfterConsumption", &Releaser::ToneChurchAfterConsumption, kNoGroup},
};

/// The payments rise one by one before the groups.
struct Payment {
  Source icons;
  // Null lets the payment rise without a sound, though it still takes its beat.
  const char* chime = nullptr;
};
constexpr Payment kPayments[]{{&Releaser::ToneCardPayment, sound::kCardPayment},
                              {&Releaser::ToneBuildingPaymentA, sound::kBuildingPayment},
                              {&Releaser::ToneBuildingPaymentB},
                              {&Releaser::ToneBuildingPaymentC}};

/// What groups A and B announce to fields, flocks and boats.
constexpr const char* kSignals[][2]{{"HarvestDirect", "ForagingDirect"},
                                    {"HarvestAfterConsumption", "ForagingAfterConsumption"}};

// The value must match that of a single icon exactly. Where the list merges, the sum counts: two
// wood icons of 8 on one tile become 16 and unlock "WoodSingle". Planks, potato and wheat come
// from lists that do not merge, so one icon must bring the whole amount.
struct Record {
  Source icons;
  std::string_view good;
  int value;
  const char* achievement;
};
constexpr Record kRecords[]{
    {&Releaser::ToneBasicProductionAfterConsumption, good::kWood, 16, "WoodSingle"},
    {&Releaser::ToneBasicProductionAfterConsumption, good::kStone, 16, "StoneSingle"},
    {&Releaser::ToneBasicProductionAfterConsumption, good::kWater, 4, "WaterSingle"},
    {&Releaser::ToneProcessingOutAAfterConsumption, good::kPlanks, 10, "PlanksSingle"},
    {&Releaser::ToneHarvestAfterConsumption, good::kPotato, 8, "PotatoSingle"},
    {&Releaser::ToneHarvestAfterConsumption, good::kWheat, 8, "WheatSingle"},
    {&Releaser::ToneForagingAfterConsumption, good::kWildberrys, 6, "WildberriesSingle"},
    {&Releaser::ToneForagingAfterConsumption, good::kFish, 6, "FishSingle"},
};

constexpr float kBeatSeconds = 0.85f;
constexpr float kIconDepth = -77, kIconDepthStep = 0.000001f;
constexpr int kWidgetChild = 0, kBackgroundChild = 1;
/// The board's "05 TmpIcons".
constexpr int kIconHolder = 5;

// Works on its own copy and leaves out the chime heard last. Each place swaps with itself or a
// later one, so entries change places but none is lost or doubled.
List<std::string> Shuffled(List<std::string> chimes, const std::string& without) {
  chimes.Remove(without);
  for (int i = 0; i < chimes.Count(); ++i) std::swap(chimes[i], chimes[Random::Below(i, chimes.Count())]);
  return chimes;
}

bool IsTreasure(const Releaser::IconInfo& icon) {
  return icon.IconString == good::kGold || icon.IconString == good::kDiamond;
}

/// Widens the background for two digits, and shrinks the count for more.
void FitCount(Object& icon, InventoryIcon_script& widget) {
  constexpr float kWidening = 0.121f;
  // The sign is not counted as a digit: -12 is fitted like 12.
  const int size = std::abs(widget.MyCount);
  if (size < 10) return;
  icon.Child(kBackgroundChild).SetLocalScale({1.6f, 0.5f});
  icon.Child(kBackgroundChild).SetLocalPosition({kWidening, 0.162f, 0.01f});
  // Moves the whole icon left by as much as its background moved right, to make up for the shift.
  // A count of 250 gets this and then the smaller text as well.
  icon.SetXY(icon.XY() - Global_script::GlobalVectorRight * kWidening);
  if (size < 100) return;
  widget.CountText->Self().SetLocalPosition({0.32f, -0.07f, -0.1f});
  widget.CountText->fontSize = widget.CountTextShadow->fontSize = size < 1000 ? 34 : 28;
}

}  // namespace

void IconReleaser_script::NextTurnInit() {
  // Stopped before the lists are cleared, because the routine holds its own copies of the grouped
  // icons and would go on raising them in the new turn.
  StopRoutine(routine::kReleaseCoroutine);
  for (const auto& icon : FreeIcons) {
    if (icon) icon->Destroy();
  }
  FreeIcons.clear();
  zMinus = 0;
  for (const IconList& list : kLists) (this->*list.icons).clear();
}

// In a merging list, 3 wood and then 2 wood for tile 7 leave one entry of 5, so such a list never
// holds the same good twice for a tile. In other lists each call adds an entry. An unknown name
// drops the icon silently.
void IconReleaser_script::QueueIcon(const std::string& IconString, int Value, int TileInt,
                                    const std::string& ListString) {
  const IconList* list = std::ranges::find(kLists, ListString, &IconList::name);
  if (list == std::end(kLists)) return;
  Icons& icons = this->*list->icons;
  if (list->rules & kMerges) {
    for (IconInfo& icon : icons) {
      if (icon.TileInt != TileInt || icon.IconString != IconString) continue;
      icon.Value += Value;
      return;
    }
  }
  icons.push_back({IconString, Value, TileInt});
}

void IconReleaser_script::DoReleaseIcons() { StartRoutine(routine::kReleaseCoroutine, ReleaseCoroutine()); }

void IconReleaser_script::AchievementsCheck() {
  for (const Record& record : kRecords) {
    for (const IconInfo& icon : this->*record.icons) {
      if (icon.IconString == record.good && icon.Value == record.value) {
        AchievementManager->UnlockAchievement(record.achievement);
      }
    }
  }
}

Routine IconReleaser_script::ReleaseCoroutine() {
  AchievementsCheck();
  // Copies the grouped lists, so an icon queued for one of them after this point does not rise in
  // this release.
  ToneGroups groups = BuildGroups();
  // A new church's faith is a gain, and so rises after the payments.
  const bool churchBought =
      !ToneBuildingPaymentC.empty() && ToneBuildingPaymentC.front().IconString == good::kFaith;
  if (churchBought) {
    groups[kA].icons.push_back(ToneBuildingPaymentC.front());
    // Cleared so that the payment loop below does not raise the same icon a second time.
    ToneBuildingPaymentC.clear();
  }
  ChooseTones(groups, churchBought);

  // Even a turn in which nothing happens gets its chime.
  if (groups[kA].icons.empty() && ToneCardPayment.empty() && ToneBuildingPaymentA.empty()) {
    PlayTone(groups[kA].tone);
    co_await Seconds(kBeatSeconds);
  }
  for (const Payment& payment : kPayments) {
    if ((this->*payment.icons).empty()) continue;
    // Only the first entry of a payment list rises, so a payment is expected as a single icon.
    MakeAndReleaseIcon((this->*payment.icons).front());
    if (payment.chime) SoundMaker->PlaySoundByString(sound::kChimes, payment.chime);
    co_await Seconds(kBeatSeconds);
  }
  for (int group = kA; group <= kE; ++group) {
    // An empty group is passed over without a beat, so the next one follows at once.
    if (groups[group].icons.empty()) continue;
    const bool signalled = group <= kB;
    // The cue goes out before the icons are made, so that its listeners can start along with them.
    if (signalled) co_await Signal(kSignals[group]);
    PlayTone(groups[group].tone);
    for (const IconInfo& icon : groups[group].icons) MakeAndReleaseIcon(icon);
    // Signal has already used up about a frame, which is taken off the beat to keep the rhythm
    // even.
    co_await Seconds(signalled ? kBeatSeconds - Time::Delta() : kBeatSeconds);
  }
  co_await NextFrame();
}

// One pass is enough because kLists puts the lists that take tiles ahead of those that give way.
// With production on tile 7, direct foraging there moves from kA to kB, while foraging on tile 8
// stays in kA. Taken tiles are remembered across groups, so they also push later foraging from kB
// to kC. Giving way occurs only in kA and kB, so the added step stays inside the array.
IconReleaser_script::ToneGroups IconReleaser_script::BuildGroups() const {
  ToneGroups groups;
  List<int> takenTiles;
  for (const IconList& list : kLists) {
    if (list.group == kNoGroup) continue;
    for (const IconInfo& icon : this->*list.icons) {
      if (list.rules & kTakesTile) takenTiles.push_back(icon.TileInt);
      const bool late = (list.rules & kGivesWay) && takenTiles.Contains(icon.TileInt);
      groups[list.group + (late ? 1 : 0)].icons.push_back(icon);
    }
  }
  return groups;
}

// Each group takes the entry at its own index, so the groups of a turn draw different entries.
// After PrevSound is removed, the regular tones must still number five, and the special ones two,
// since only kA and kB can be festive.
void IconReleaser_script::ChooseTones(ToneGroups& groups, bool churchBought) const {
  const auto regular = Shuffled({sound::kRegularTones.begin(), sound::kRegularTones.end()}, PrevSound);
  const auto special = Shuffled({sound::kSpecialTones.begin(), sound::kSpecialTones.end()}, PrevSound);
  for (int group = kA; group <= kE; ++group) {
    const bool festive = (group == kA && churchBought) ||
                         (group <= kB && std::ranges::any_of(groups[group].icons, IsTreasure));
    groups[group].tone = festive ? special[group] : regular[group];
  }
}

void IconReleaser_script::PlayTone(const std::string& tone) {
  SoundMaker->PlaySoundByString(sound::kChimes, tone);
  // Payment chimes bypass this method, so they do not affect which tones the next turn may use.
  PrevSound = tone;
}

/// Publishes the stages in successive frames.
Routine IconReleaser_script::Signal(std::span<const char* const> stages) {
  // Both stages go out whenever the group has icons, whatever they are: a group A with nothing but
  // manuring still announces "HarvestDirect" and then "ForagingDirect".
  for (const char* stage : stages) {
    QueueToSend = stage;
    StartRoutine(routine::kSendQueue, SendQueue());
    co_await EndOfFrame();
  }
}

// Sets the cue at the end of one frame and clears it at the end of the next, so every Update in
// between can see it, whatever order the objects run in.
Routine IconReleaser_script::SendQueue() {
  co_await EndOfFrame();
  PublicQueue = QueueToSend;
  co_await EndOfFrame();
  PublicQueue.clear();
}

void IconReleaser_script::MakeAndReleaseIcon(const IconInfo& Icon) {
  zMinus -= kIconDepthStep;
  Object& icon = MakeRisingIcon(Icon.IconString, Icon.Value,
                                Vec3(Tiles[Icon.TileInt]->Self().XY(), kIconDepth - zMinus));
  icon.SetParent(BoardGO->Child(kIconHolder));
  // Kept so that NextTurnInit can destroy it. Icons made directly through MakeRisingIcon are not
  // entered here.
  FreeIcons.push_back(icon);
}

Object& IconReleaser_script::MakeRisingIcon(const std::string& good, int value, Vec3 position) {
  Object& icon = InstantiateStanding(FreeInventoryIcon, position);
  InventoryIcon_script& widget = *icon.Child(kWidgetChild).Get<InventoryIcon_script>();
  widget.Init();
  widget.Set(good, value);
  // Written after Set, so that the signed text is the one that stays. FitCount also has to follow
  // Set, as it reads the widget's count, and the rising starts only once the icon has its final
  // place.
  widget.CountText->text = widget.CountTextShadow->text = Signed(value);
  if (value < 0) widget.MarkCountRed();
  FitCount(icon, widget);
  icon.Add<UpAndDissolve_script>();
  return icon;
}

}  // namespace hearthmere
