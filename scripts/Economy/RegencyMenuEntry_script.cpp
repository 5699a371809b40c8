/*
 * Runs one slot of the regency menu: what it holds, how it looks and what a tap on it does. MyType
 * decides how a tap is taken and what is counted, and a visible question mark turns the next tap
 * into a request for the info scroll. The selection is not kept here: the slot reads
 * ReadyForPairingGood from the regency menu and hands it selections and pairings, and the menu
 * calls back to highlight, blink, fill or clear slots. Clear brings a slot back to its vacant
 * state before it is given something else.
 */
#include "scripts/Economy/RegencyMenuEntry_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Labels.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/ColorHolder_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/NameTag_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {

REGISTER_COMPONENT(RegencyMenuEntry_script);

namespace {

// The values are child indices, so their order has to match the children of the slot in the scene.
enum EntryChild { kMainIcon, kRing, kCorrespondingItem, kLargeMark, kSmallMark, kEntryCount, kSmallIcon };

constexpr char kGoodType[] = "Good", kBuildingType[] = "Building";
constexpr float kGoodScale = 0.7f, kPairedScale = 0.9f, kDeselectScale = 0.4f;
constexpr float kEntryBlinkSeconds = 0.33f;
/// The scroll's option for what the regency shows.
constexpr int kConsumableInfo = 2;

const Sprite* SpriteOfConsumer(const std::string& kind) {
  const int index = Global_script::FindBuildingSpriteInt(kind);
  // A negative index means that no sprite was found. The null returned then makes SetBuilding and
  // SetSmallBuilding leave the slot as it was.
  if (index >= 0) return Global_script::BuildingSprites[index];
  Log("{} not found.", kind);
  return nullptr;
}

}  // namespace

void RegencyMenuEntry_script::Configure(Fields&) {
  MainIcon = Self().Child(kMainIcon).Sprite();
  SelectionRing = Self().Child(kRing).Sprite();
  CorrespondingItem = Self().Child(kCorrespondingItem).Sprite();
  QuestionmarkSprite = Self().Child(kLargeMark).Child(0).Sprite();
  QuestionmarkSpriteShadow = Self().Child(kLargeMark).Child(2).Sprite();
  QuestionmarkSpriteSmall = Self().Child(kSmallMark).Child(0).Sprite();
  QuestionmarkSpriteShadowSmall = Self().Child(kSmallMark).Child(1).Sprite();
  BindText(Self().Child(kEntryCount), CountText, CountTextShadow);
  BuildingSprite = Self().Child(kSmallIcon).Child(0).Sprite();
}

void RegencyMenuEntry_script::Start() {
  // Has to be read before Clear, which paints this colour back; the other way round the scene's
  // colour would be lost.
  DefaultBackgroundColor = Self().Parent()->Sprite().color;
  Clear();
}

void RegencyMenuEntry_script::Update() {
  t += Time::Delta() * Speed;
  // Swings by a tenth around the icon's own scale, so the deselector at 0.4 moves between 0.36 and
  // 0.44. Nothing here tests sinusScaling, as SetUpdating switches the pulse on and off.
  MainIcon->Self().SetLocalScale(MainIconDefaultScale * (1 + 0.1f * std::sin(t)));
}

// ---- Taps

void RegencyMenuEntry_script::OnRelease() {
  const Ref<RegencyMenuEntry_script> selected = RegencyMenu->ReadyForPairingGood;
  // The order of these tests matters. An empty type stands for a vacant slot and for the
  // deselector alike, and a tap on either cancels the selection. The question mark is tested
  // before the ring, so a second tap on a selected good opens the scroll instead of deselecting
  // it.
  if (MyType.empty()) {
    if (!selected) return;
    RegencyMenu->ClearReadyForPairingGood();
    SoundMaker->PlaySoundByString("", sound::kCancel);
  } else if (questionmarkOn) {
    ShowInfo();
    EnableQuestionmark();
  } else if (MyType == kBuildingType) {
    TapConsumer();
  } else if (isHighlighted) {
    TapHighlighted();
  } else {
    Select();
  }
}

void RegencyMenuEntry_script::TapConsumer() {
  const Ref<RegencyMenuEntry_script> selected = RegencyMenu->ReadyForPairingGood;
  if (!selected) {
    EnableQuestionmark();
  } else if (RegencyMenu_script::Refuses(MyBuilding, selected->MyGood)) {
    MessageToPlayerSystem->ShowMessageForSeconds(
        "Mines cannot consume jam._Minen können keine Marmelade konsumieren.", 3);
  } else {
    RegencyMenu->MakePairing(*selected, *this);
  }
}

/// A good with a ring is either the selected one or paired; the tap ends that.
void RegencyMenuEntry_script::TapHighlighted() {
  // The selected good itself goes straight to the clearing below. With another good the pair is
  // dissolved first, and a selection that is running elsewhere ends as well.
  if (RegencyMenu->ReadyForPairingGood.Get() != this) {
    if (RegencyMenu->PairingListGood.Contains(MyGood)) RegencyMenu->RemovePairingGood(MyGood);
    SoundMaker->PlaySoundByString("", sound::kCancel);
  }
  RegencyMenu->ClearReadyForPairingGood();
}

void RegencyMenuEntry_script::Select() {
  // Ring and mark can go on before the menu drops the former selection, because that is another
  // slot: a selected one has its ring and never gets here.
  Highlight(MyGood);
  EnableQuestionmark();
  RegencyMenu->SetReadyForPairingGood(*this);
}

void RegencyMenuEntry_script::ShowInfo() {
  // The scroll is looked up by the English part of the sprite's name, whatever language the player
  // uses.
  ScrollsManager->InfoScroll->SetByString(
      Game_script::LanguageCutout(MainIcon->sprite->name, language::kEnglish), kConsumableInfo);
  ScrollsManager->InfoScroll->Show();
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
}

// ---- What the slot holds

void RegencyMenuEntry_script::SetGood(const std::string& GoodsString) {
  MyGood = GoodsString;
  // The deselector gets no type. After a Clear it therefore stays empty, which makes OnRelease
  // take a tap on it as a cancel and Refresh show no count.
  if (GoodsString == kDeselect) {
    SetMainIcon(UIIcon("Deselector"), kDeselectScale);
  } else {
    SetMainIcon(IconsResources[FindIconInt(GoodsString)], kGoodScale);
    MyType = kGoodType;
  }
  Refresh();
}

void RegencyMenuEntry_script::SetBuilding(const std::string& BuildingString) {
  const Sprite* sprite = SpriteOfConsumer(BuildingString);
  if (!sprite) return;
  SetMainIcon(sprite, 1);
  MyBuilding = BuildingString;
  MyType = kBuildingType;
}

void RegencyMenuEntry_script::SetSmallBuilding(const std::string& BuildingString) {
  Log("setting small building to {}", BuildingString);
  const Sprite* sprite = SpriteOfConsumer(BuildingString);
  if (!sprite) return;
  // Despite its name, BuildingSprite shows the good here, while the consumer takes the main icon.
  // MyType and MyGood stay as they are, so the slot still counts the good and answers taps as a
  // good.
  BuildingSprite->sprite = IconsResources[FindIconInt(MyGood)];
  BuildingSprite->enabled = true;
  SetMainIcon(sprite, kPairedScale);
}

void RegencyMenuEntry_script::SetCorrespondingItem(const RegencyMenuEntry_script& GoodEntry) {
  Log("setting corresponding item sprite");
  // The other slot must have been through SetSmallBuilding, which puts the good's icon into the
  // sprite copied here.
  CorrespondingItem->sprite = GoodEntry.BuildingSprite->sprite;
  CorrespondingItem->enabled = true;
}

void RegencyMenuEntry_script::SetMainIcon(const Sprite* sprite, float scale) {
  MainIcon->sprite = sprite;
  MainIconDefaultScale = Vec2(scale);
  MainIcon->Self().SetLocalScale(scale);
}

void RegencyMenuEntry_script::Refresh() {
  int count = 0;
  if (MyType == kBuildingType) count = GameScript->BuildingCount(MyBuilding);
  if (MyType == kGoodType) count = InventoryAndStatistics->GetInventoryCount(MyGood);
  // Zero is shown as a blank, which also covers slots without a type.
  CountText->text = CountTextShadow->text = count == 0 ? "" : std::to_string(count);
}

void RegencyMenuEntry_script::Clear() {
  MyGood = MyBuilding = MyType = "";
  SinusScaleOff();
  SetMainIcon(nullptr, 1);
  BuildingSprite->enabled = false;
  Self().Parent()->Sprite().color = DefaultBackgroundColor;
  DisableQuestionmark();
  UnHighlight();
  Enable();
  Refresh();
}

// ---- How it looks

void RegencyMenuEntry_script::Highlight(const std::string& ItemColor) {
  SelectionRing->color = ColorHolder->GetColor(ItemColor);
  SelectionRing->enabled = isHighlighted = true;
}

void RegencyMenuEntry_script::UnHighlight() {
  CorrespondingItem->enabled = isHighlighted = false;
  StopBlinkFrame();
}

void RegencyMenuEntry_script::StartBlinkFrame() {
  StartRoutine(routine::kBlinkFrameCoroutine, BlinkFrameCoroutine());
}

void RegencyMenuEntry_script::StopBlinkFrame() {
  // Stopped before the ring is hidden, or the next step of the blinking could show it again.
  StopRoutine(routine::kBlinkFrameCoroutine);
  SelectionRing->enabled = false;
}

Routine RegencyMenuEntry_script::BlinkFrameCoroutine() {
  // Has no end of its own and runs until StopBlinkFrame.
  for (bool shown = true;; shown = !shown) {
    SelectionRing->enabled = shown;
    co_await Seconds(kEntryBlinkSeconds);
  }
}

void RegencyMenuEntry_script::EnableQuestionmark() {
  // The sweep comes before the slot's own mark goes on, since it may take in this slot too.
  CardHolderScript->DisableAllQuestionmarks();
  ShowMarks(MyType != kGoodType, MyType == kGoodType);
}

void RegencyMenuEntry_script::DisableQuestionmark() {
  ShowMarks(false, false);
  CardNameTag->Self().SetPosition({0, 0, depth::kHidden});
}

void RegencyMenuEntry_script::ShowMarks(bool large, bool small) {
  QuestionmarkSprite->enabled = QuestionmarkSpriteShadow->enabled = large;
  QuestionmarkSpriteSmall->enabled = QuestionmarkSpriteShadowSmall->enabled = small;
  questionmarkOn = large || small;
}

void RegencyMenuEntry_script::Disable() {
  // This dims the icon and no more: OnRelease does not read the flag, and it is TapConsumer that
  // turns a refused consumer away.
  disabled = true;
  MainIcon->color = kBlack.WithAlpha(0.2f);
}

void RegencyMenuEntry_script::Enable() {
  disabled = false;
  MainIcon->color = kWhite;
}

void RegencyMenuEntry_script::SinusScaleMainIcon() {
  // The sine starts at zero, so the pulse begins at the resting size without a jump.
  t = 0;
  sinusScaling = true;
  SetUpdating(true);
}

void RegencyMenuEntry_script::SinusScaleOff() {
  sinusScaling = false;
  SetUpdating(false);
  MainIcon->Self().SetLocalScale(1);
}

void RegencyMenuEntry_script::SetBackgroundColor(Color NewColor) {
  Self().Parent()->Sprite().color = NewColor.WithAlpha(0.2f);
}

}  // namespace hearthmere
