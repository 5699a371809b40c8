/*
 * Writes one good's last gain and trend from the goods store onto a small plate, and times when
 * the plate appears and goes. Init must run before Set or Refresh, as it binds the texts and the
 * sign they write to. A delayed showing is counted in Update, while the removal is a routine that
 * waits for that showing first.
 */
#include "scripts/Inventory/InfoPlateA_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Interface/UpDownIndicator_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "scripts/Routines.h"

namespace hearthmere {

REGISTER_COMPONENT(InfoPlateA_script);

namespace {

// The values are child indices, so their order must match the plate's children.
enum InfoPlateChild { kInfoGain, kInfoTrend, kBackground };
/// Among the gain text's children.
constexpr int kBrackets = 6;
constexpr float kShownDepth = 10.1f;

}  // namespace

void InfoPlateA_script::Configure(Fields& fields) { fields.Read("MyInventoryPlate", MyInventoryPlate); }

void InfoPlateA_script::Update() {
  Timer += Time::Delta();
  if (!waitingToShow || Timer <= WaitForSeconds) return;
  Self().SetLocalZ(kShownDepth);
  waitingToShow = false;
}

void InfoPlateA_script::Init() {
  BindText(Self().Child(kInfoGain), PerMinuteText, PerMinuteTextShadow);
  UpDownIndicator = Self().Child(kInfoTrend).Get<UpDownIndicator_script>();
}

void InfoPlateA_script::Set(const std::string& Content) {
  const InventoryAndStatistics_script& store = *InventoryAndStatistics;
  PerMinuteText->text = PerMinuteTextShadow->text =
      store.FreeStorage(Content) == 0 ? "MAX" : Signed(store.GetInventoryGain(Content));
  // Until two turns have finished there is no trend, and the sign stays as it was. Gains of 3 and
  // then 5 give 2, a green arrow.
  if (const std::optional<int> trend = store.GetTrend(Content)) {
    UpDownIndicator->Set(*trend < 0 ? "RedArrow" : *trend > 0 ? "GreenArrow" : "GreyLine");
  }
}

void InfoPlateA_script::Refresh() { Set(MyInventoryPlate->MyIconString); }

void InfoPlateA_script::ShowAfterSeconds(float Seconds) {
  Self().SetLocalZ(depth::kHidden);
  Timer = 0;
  WaitForSeconds = Seconds;
  waitingToShow = true;
}

void InfoPlateA_script::CloseAfterSeconds(float Seconds) {
  SecondsForIEnumerator = Seconds;
  StartRoutine(routine::kCloseAfterSecondsCoroutine, CloseAfterSecondsCoroutine());
}

// With ShowAfterSeconds(2) just called, a delay of 3 destroys the plate about 5 seconds from now.
Routine InfoPlateA_script::CloseAfterSecondsCoroutine() {
  while (waitingToShow) co_await NextFrame();
  co_await Seconds(SecondsForIEnumerator);
  Self().Destroy();
}

void InfoPlateA_script::Activate() { SetPartsActive(true); }
void InfoPlateA_script::Deactivate() { SetPartsActive(false); }

void InfoPlateA_script::SetPartsActive(bool active) {
  for (const int child : {kInfoGain, kInfoTrend, kBackground}) Self().Child(child).SetActive(active);
  activated = active;
}

void InfoPlateA_script::BlinkBrackets() {
  StartRoutine(routine::kBlinkBracketsCoroutine,
               BlinkBracketsCoroutine(this, Self().Child(kInfoGain).Child(kBrackets).Sprite()));
}

}  // namespace hearthmere
