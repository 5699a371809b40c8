/*
 * Keeps which consumer takes which good, and runs the menu in which the player pairs them. Two
 * lists hold the pairs index by index; they are what is saved, and the slots only show them, so a
 * new panel can be filled from them again. A tapped good goes to SetReadyForPairingGood, which
 * offers its consumers in the other row, and a tap on one of those leads to MakePairing. Fill has
 * to come before any of this, since it puts the goods into their slots and sets DeselectorInt, the
 * index behind the last good.
 */
#include "scripts/Economy/RegencyMenu_script.h"

#include "platform/scene/SceneNumbers.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Economy/RegencyMenuEntry_script.h"
#include "scripts/Economy/SheetLayout_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {

REGISTER_COMPONENT(RegencyMenu_script);

namespace {

using Hub = Global_script;

enum RegencyChild { kConsumerRow, kGoodsRow, kRegencyNameTag, kHeader };

/// The colour of each group's row, by the group.
constexpr Color kGroupColors[] = {kBlack, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 1}, {1, 0, 1}};

/// A card that the regency feeds beside the buildings, at its place within its group.
struct FedCard {
  std::string_view name;
  Consumers group;
  // Shares its numbering with consumerPlace of the building records. Members keys both by place,
  // so a card with the place of a building in its group would push that building out.
  int place;
};
constexpr FedCard kFedCards[] = {{ground::kBoat, Consumers::kForaging, 4}};

Consumers GroupOf(std::string_view consumer) {
  if (const building::Record* record = building::Find(consumer)) return record->consumers;
  const auto card = std::ranges::find(kFedCards, consumer, &FedCard::name);
  return card == std::end(kFedCards) ? Consumers::kNone : card->group;
}

/// The consumers of the group, in the order of their places.
List<std::string> Members(Consumers group) {
  // The map sorts by place, whatever the order of the records.
  std::map<int, std::string_view> byPlace;
  for (const building::Record& record : building::kRecords) {
    if (record.consumers == group) byPlace[record.consumerPlace] = record.name;
  }
  for (const FedCard& card : kFedCards) {
    if (card.group == group) byPlace[card.place] = card.name;
  }
  List<std::string> members;
  for (const auto& [place, name] : byPlace) members.push_back(std::string(name));
  return members;
}

/// The most consumers that one good can have, on a level that unlocks them all: the slots of the
/// consumers' row.
int MostConsumersOfAGood() {
  int most = 0;
  for (const good::Record& good : good::kRecords) {
    int consumers = 0;
    for (const Consumers group : good.offeredTo) {
      // The groups of a good add up: one offered to a group of three and a group of two needs five
      // slots.
      if (group != Consumers::kNone) consumers += Members(group).Count();
    }
    most = std::max(most, consumers);
  }
  return most;
}
REGISTER_SCENE_NUMBER(regencyConsumerSlots, MostConsumersOfAGood());
/// A slot for each good that can be paired, and one more for the deselector.
REGISTER_SCENE_NUMBER(regencyGoodSlots, good::CountOf(good::Kind::kConsumable) + 1);

/// A sentence on a consumer {0} and a good {1}. Korean orders its words differently, so it is
/// translated as a whole.
constexpr char kChoose[] = "Choose consumer for {1}_Wähle Konsument für {1}";
constexpr char kPaired[] = "{0} now consume {1}._{0} konsumieren jetzt {1}.";
constexpr char kReleased[] = "{0} no longer consume {1}._{0} konsumieren nicht länger {1}.";

/// Korean marks the object with 을 after a closing consonant and with 를 after a vowel; the table
/// writes 를 behind the good.
std::string WithObjectParticle(std::string sentence, const std::string& good) {
  constexpr std::string_view kGood = "{1}", kMarked = "{1}를";
  const std::size_t at = sentence.find(kMarked);
  if (at == std::string::npos) return sentence;
  // Only the particle is exchanged and the placeholder stays for the formatting. In UTF-8 both are
  // three bytes long, so the three bytes from the third on are replaced.
  sentence.replace(at + kGood.size(), kMarked.size() - kGood.size(), Hub::KoreanParticle(good, "을", "를"));
  return sentence;
}

std::string Compose(const char* sentence, const std::string& consumer, const std::string& good) {
  // Korean as the cut of the sentence takes it: every code but English and German, so that an unknown
  // code gets Korean words to go with the Korean half that LanguageCutout gives it.
  const bool korean = !language::IsEnglish() && !language::IsGerman();
  const auto word = [korean](const std::string& name) {
    // kChoose has no consumer, so an empty name has to pass through without being translated.
    if (name.empty()) return name;
    return korean ? language::Korean(name) : Hub::GetPluralString(Hub::Translate(name));
  };
  std::string text = Game_script::LanguageCutout(sentence);
  // The particle is settled while "{1}" still marks its place; once the good's name is filled in,
  // the spot could not be found.
  if (korean) text = WithObjectParticle(text, word(good));
  return fmt::format(fmt::runtime(text), word(consumer), word(good));
}

List<RegencyMenu_script::Entry> EntriesOf(Object& row) {
  List<RegencyMenu_script::Entry> entries;
  // The entry sits on child 0 of the slot, whose own sprite is the background that the entry
  // tints.
  for (Object* slot : row.Children()) entries.push_back(slot->Child(0).Get<RegencyMenuEntry_script>());
  return entries;
}

}  // namespace

void RegencyMenu_script::Start() {
  // The panel comes first, as BindSlots looks for the rows in MenuTransform.
  BindPanel(menu::kRegency, kRegencyNameTag);
  BindSlots();
}

void RegencyMenu_script::BindSlots() {
  BuildingsPrefabs = EntriesOf(MenuTransform->Child(kConsumerRow));
  GoodsPrefabs = EntriesOf(MenuTransform->Child(kGoodsRow));
  BindText(MenuTransform->Child(kHeader), ConsumptionText, ConsumptionTextShadow);
}

void RegencyMenu_script::Refill() {
  // A selection belongs to the slots that are let go.
  ClearReadyForPairingGood();
  BindSlots();
  // These slots still show what they showed when this orientation was last in use.
  for (const Entry& entry : AllEntries()) entry->Clear();
  // Called again for the new panel: the selection is gone by now, but the header has to be written
  // into the texts just bound.
  ClearReadyForPairingGood();
  if (DeselectorInt == 0) return;
  Fill();
  for (int pair = 0; pair < PairingListGood.Count(); ++pair) {
    // MakePairing would announce the pair and change the lists, so a pair that exists already is
    // only drawn. Fill must have run, or the good would not be found in a slot.
    ShowPaired(*FindEntryByString(PairingListGood[pair]), PairingListBuilding[pair]);
  }
  if (open) {
    for (const Entry& entry : AllEntries()) entry->Refresh();
  }
}

void RegencyMenu_script::Update() { ToggleIfPressed(); }

// ---- Who takes what

std::string RegencyMenu_script::Consuming(const std::string& Building) const {
  const int pair = PairingListBuilding.IndexOf(Building);
  // An empty string means that the consumer takes nothing yet.
  return pair < 0 ? "" : PairingListGood[pair];
}

List<std::string> RegencyMenu_script::GetConsumersList(const std::string& ForGood) const {
  const good::Record* record = good::Find(ForGood);
  if (!record) return {};
  const LevelInfo_script& level = Game_script::LoadedInfo();
  List<std::string> consumers;
  for (const Consumers group : record->offeredTo) {
    if (group == Consumers::kNone) continue;
    for (const std::string& kind : Members(group)) {
      // Both lists are searched because a consumer may be a building or, like the boat, a card.
      if (level.UnlockedBuildings.Contains(kind) || level.UnlockedShopCards.Contains(kind))
        consumers.push_back(kind);
    }
  }
  return consumers;
}

bool RegencyMenu_script::Refuses(const std::string& consumer, const std::string& good) {
  return consumer == building::kMine && good == good::kJam;
}

Color RegencyMenu_script::BackgroundColorFor(const std::string& Consumer) {
  // The group's value is the index into the colours, so a new group needs a colour at its own
  // place.
  return kGroupColors[static_cast<int>(GroupOf(Consumer))];
}

// ---- The menu

void RegencyMenu_script::DoOpen() {
  OpenPanel("Scepter");
  // Stock and buildings may have changed while the menu was closed, so the counts are taken anew
  // at each opening.
  for (const Entry& entry : AllEntries()) entry->Refresh();
}

void RegencyMenu_script::DoClose() {
  BeginClosing("Crown");
  open = false;
  MenuScript->ShowMenu("");
  ScrollsManager->InfoScroll->Hide();
  ClearReadyForPairingGood();
}

void RegencyMenu_script::Fill() {
  Log("filling regency menu");
  const List<std::string>& goods = Game_script::LoadedInfo().UnlockedConsumables;
  int mostConsumers = 0;
  for (int i = 0; i < goods.Count(); ++i) {
    GoodsPrefabs[i]->SetGood(goods[i]);
    mostConsumers = std::max(mostConsumers, GetConsumersList(goods[i]).Count());
  }
  // The goods fill the slots from 0 on. With five goods they take 0 to 4, the deselector gets 5,
  // and the layout is told six slots for the goods and the longest list of consumers for the other
  // row.
  DeselectorInt = goods.Count();
  layout_->Arrange({DeselectorInt + 1, mostConsumers});
}

void RegencyMenu_script::Clear() {
  for (const Entry& entry : AllEntries()) entry->Clear();
  // The pairs go without messages, unlike in RemovePairingGood.
  PairingListBuilding.clear();
  PairingListGood.clear();
  ReadyForPairingGood = nullptr;
}

void RegencyMenu_script::DisableAllQuestionmarks() {
  for (const Entry& entry : AllEntries()) entry->DisableQuestionmark();
}

void RegencyMenu_script::BlinkCrown() { StartRoutine(routine::kBlinkCrownCoroutine, BlinkCrownCoroutine()); }

List<RegencyMenu_script::Entry> RegencyMenu_script::AllEntries() const {
  List<Entry> entries = GoodsPrefabs;
  entries.Append(BuildingsPrefabs);
  return entries;
}

RegencyMenu_script::Entry RegencyMenu_script::FindEntryByString(const std::string& EntryToFind) const {
  for (const Entry& entry : AllEntries()) {
    // The goods' row is searched first. The name must not be empty, as a good's slot has no
    // building name and would match at once. Consumers have slots only during a selection, so null
    // is a normal answer for them.
    if (entry->MyGood == EntryToFind || entry->MyBuilding == EntryToFind) return entry;
  }
  return nullptr;
}

void RegencyMenu_script::SetHeader(const std::string& text) {
  ConsumptionText->text = ConsumptionTextShadow->text = text;
}

// ---- Pairing

void RegencyMenu_script::SetReadyForPairingGood(RegencyMenuEntry_script& Good) {
  if (!gameStart) SoundMaker->PlaySoundByString(sound::kClicks, sound::kCrunchyClick);
  // Has to come before the steps below, since it resets the header and empties the consumers' row
  // and the deselector's slot, which they fill.
  ClearReadyForPairingGood();
  ReadyForPairingGood = Good;
  SetHeader(Compose(kChoose, "", Good.MyGood));
  ShowBuildingsForSelection();
  Good.StartBlinkFrame();
  GoodsPrefabs[DeselectorInt]->SetGood(RegencyMenuEntry_script::kDeselect);
  GoodsPrefabs[DeselectorInt]->SinusScaleMainIcon();
}

void RegencyMenu_script::ClearReadyForPairingGood() {
  // With nothing selected only this block is skipped; header, consumers' row and deselector are
  // reset in either case.
  if (const Entry selected = std::exchange(ReadyForPairingGood, nullptr)) {
    selected->UnHighlight();
    selected->DisableQuestionmark();
  }
  SetHeader(Game_script::LanguageCutout("Consumers_Konsumenten"));
  for (const Entry& entry : BuildingsPrefabs) entry->Clear();
  GoodsPrefabs[DeselectorInt]->Clear();
}

void RegencyMenu_script::ShowBuildingsForSelection() {
  const std::string& good = ReadyForPairingGood->MyGood;
  for (int i = 0; const std::string& kind : GetConsumersList(good)) {
    // The index needs no check as long as the row has the number of slots registered as
    // regencyConsumerSlots, which covers the good with the most consumers.
    RegencyMenuEntry_script& slot = *BuildingsPrefabs[i++];
    slot.SetBuilding(kind);
    slot.SetBackgroundColor(BackgroundColorFor(kind));
    if (const std::string taken = Consuming(kind); !taken.empty()) {
      // A good that is taken has been through ShowPaired, so its slot exists and carries the small
      // icon that is copied here.
      slot.SetCorrespondingItem(*FindEntryByString(taken));
      slot.Highlight(taken);
    }
    Refuses(kind, good) ? slot.Disable() : slot.SinusScaleMainIcon();
  }
}

void RegencyMenu_script::MakePairing(RegencyMenuEntry_script& Good, RegencyMenuEntry_script& Building) {
  // Copied, because the consumer's slot is emptied by ClearReadyForPairingGood before its name is
  // used for the last time.
  const std::string good = Good.MyGood, kind = Building.MyBuilding;
  // A consumer takes one good at a time. If it takes bread and is now given fish, the bread is
  // released first.
  if (const std::string old = Consuming(kind); !old.empty()) RemovePairingGood(old);
  // While a saved game is loading, the prefix is set and the pair is made without sound or
  // message.
  if (LoadPrefix.empty()) {
    SoundMaker->PlaySoundByString(sound::kClicks, sound::kPairing);
    MessageToPlayerSystem->ShowMessageAfterSeconds(Compose(kPaired, kind, good), 0);
  }
  if (const int pair = PairingListGood.IndexOf(good); pair >= 0) {
    // A good that has a pair keeps its index and only changes its consumer, so no good is listed
    // twice.
    PairingListBuilding[pair] = kind;
  } else {
    PairingListGood.push_back(good);
    PairingListBuilding.push_back(kind);
  }

  // Must run before ShowPaired, as it takes the ring off the selected good, which is the one just
  // paired.
  ClearReadyForPairingGood();
  ShowPaired(Good, kind);
}

void RegencyMenu_script::ShowPaired(RegencyMenuEntry_script& Good, const std::string& kind) {
  Good.Highlight(Good.MyGood);
  Good.SetSmallBuilding(kind);
}

// Taken by value on purpose: TapHighlighted passes the slot's own MyGood, and Clear empties that
// string before SetGood needs it. The good must be paired, since the index is used unchecked; both
// callers make sure of it.
void RegencyMenu_script::RemovePairingGood(std::string Good) {
  const int pair = PairingListGood.IndexOf(Good);
  // Composed before the pair is erased, because it names the consumer.
  MessageToPlayerSystem->ShowMessageAfterSeconds(Compose(kReleased, PairingListBuilding[pair], Good), 0);
  ErasePair(pair);
  const Entry slot = FindEntryByString(Good);
  slot->Clear();
  slot->SetGood(Good);
}

void RegencyMenu_script::RemovePairingBuilding(const std::string& Building) {
  Log("removing pairing (building) for {}", Building);
  const int pair = PairingListBuilding.IndexOf(Building);
  if (pair < 0) return Log("Pairing not found");
  for (const std::string& shown : {Building, PairingListGood[pair]}) {
    // The consumer is in a slot only while it is offered for a selection, so a missing one is
    // passed over.
    if (const Entry slot = FindEntryByString(shown)) slot->UnHighlight();
  }
  ErasePair(pair);
}

void RegencyMenu_script::ErasePair(int index) {
  // Both lists lose the same index, which keeps each good beside its consumer.
  PairingListBuilding.RemoveAt(index);
  PairingListGood.RemoveAt(index);
}

// ---- Saved games

void RegencyMenu_script::SaveMyself(const std::string& Prefix) const {
  // LoadMyself reads as many entries as this count says, so entries left from a longer save do no
  // harm.
  Storage().SetInt(key::InSlot(Prefix, key::kPairingCount), PairingListGood.Count());
  for (int i = 0; i < PairingListGood.Count(); ++i) {
    Storage().SetString(key::Entry(Prefix, key::kPairingBuildingEntry, i), PairingListBuilding[i]);
    Storage().SetString(key::Entry(Prefix, key::kPairingGoodEntry, i), PairingListGood[i]);
  }
}

void RegencyMenu_script::LoadMyself() {
  const int pairs = Storage().GetInt(key::InSlot(LoadPrefix, key::kPairingCount));
  for (int i = 0; i < pairs; ++i) {
    const std::string kind = Storage().GetString(key::Entry(LoadPrefix, key::kPairingBuildingEntry, i));
    const std::string good = Storage().GetString(key::Entry(LoadPrefix, key::kPairingGoodEntry, i));
    Log("Pairing {} with {}", kind, good);
    // A pair that this level does not offer is dropped.
    const Entry goodSlot = FindEntryByString(good);
    if (!goodSlot || !GetConsumersList(good).Contains(kind)) continue;
    // MakePairing takes its consumer from a slot, so the first one is borrowed for it; the
    // clearing inside MakePairing empties it again before the next pair. The goods must be in
    // their slots by now, or each pair would be dropped above.
    BuildingsPrefabs[0]->SetBuilding(kind);
    MakePairing(*goodSlot, *BuildingsPrefabs[0]);
  }
}

}  // namespace hearthmere
