/*
 * Fills one goods plate from the goods store. Init binds the child objects and has to come first;
 * Set then picks the good and writes its picture and stock, and the refresh methods find that good
 * again in MyIconString. Gain and trend are written apart from the stock, so Set alone leaves them
 * as they were. Goods for which Kept finds no icon show a dash and never reach the store's
 * look-ups.
 */
#include "scripts/Inventory/InventoryPlate_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Interface/UpDownIndicator_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Routines.h"

namespace hearthmere {

REGISTER_COMPONENT(InventoryPlate_script);

namespace {

// The values serve as child indices, so their order has to match the order of the plate's
// children.
enum PlateChild { kIcon, kCount, kGain, kTrend, kBar };
constexpr int kLongCapacity = 1000;
constexpr int kLongCapacityFontSize = 20;
constexpr float kFlashSeconds = 0.1f;

/// Whether the goods store keeps the good. The categories name coal, iron and the tools too, which
/// nothing makes; a look-up of theirs would find the wood.
bool Kept(const std::string& good) {
  // The underscore keeps longer names apart: for "wool", the icons "wool" and "wool_2" match, but
  // "woollen" does not.
  return std::ranges::any_of(Global_script::IconsResources, [&](const Sprite* icon) {
    return icon->name == good || icon->name.starts_with(good + "_");
  });
}

/// "Fishing Rod" is drawn as "good-fishing-rod".
const Sprite* UnkeptIcon(const std::string& good) {
  std::string id = "good-" + good;
  std::ranges::replace(id, ' ', '-');
  std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
  return Resources::LoadPicture(id);
}

}  // namespace

void InventoryPlate_script::Init() {
  IconSprite = Self().Child(kIcon).Sprite();
  BindText(Self().Child(kCount), CountText, CountTextShadow);
  BindText(Self().Child(kGain), GainText, GainTextShadow);
  UpDownIndicator = Self().Child(kTrend).Get<UpDownIndicator_script>();
  UpDownIndicator->Set("");
  MyProgressBar = Self().Child(kBar).Get<ProgressBar_script>();
  if (!MyProgressBar) return;
  MyProgressBar->MyInventoryPlate = this;
  MyProgressBar->InitInventoryBar();
}

void InventoryPlate_script::Set(const std::string& Content) {
  MyIconString = Content;
  const bool kept = Kept(Content);
  MyCount = kept ? InventoryAndStatistics->GetInventoryCount(Content) : 0;
  StorageMax = kept ? InventoryAndStatistics->GetStorageMax(Content) : 0;
  IconSprite->sprite = kept ? IconsResources[FindIconInt(Content)] : UnkeptIcon(Content);

  std::string count = MyCount == 0 ? "-" : std::to_string(MyCount);
  // An empty store with room for 20 reads "-/20", and just "-" where the capacity is left out.
  if (!GameScript->unlimitedStorageCheat && Self().Name() != kStockOnlyName)
    count += fmt::format("/{}", StorageMax);
  CountText->text = CountTextShadow->text = count;
  if (StorageMax < kLongCapacity) return;
  for (const auto& text : {CountText, CountTextShadow, GainText, GainTextShadow})
    text->fontSize = kLongCapacityFontSize;
}

void InventoryPlate_script::Refresh() {
  Set(MyIconString);
  if (MyProgressBar) MyProgressBar->RefreshInventory();
}

void InventoryPlate_script::RefreshGain() {
  MyGain = Kept(MyIconString) ? InventoryAndStatistics->GetInventoryGain(MyIconString) : 0;
  GainText->text = GainTextShadow->text = MyGain == 0 ? "-" : Signed(MyGain);
}

void InventoryPlate_script::ShowUpDownIndicator() {
  if (!Kept(MyIconString)) return UpDownIndicator->Set("");
  const bool full = InventoryAndStatistics->FreeStorage(MyIconString) == 0;
  // A full store shows no arrow even if the good has a trend, and a good without a trend counts as
  // steady.
  const int trend = full ? 0 : InventoryAndStatistics->GetTrend(MyIconString).value_or(0);
  UpDownIndicator->Set(trend < 0 ? "RedArrow" : trend > 0 ? "GreenArrow" : "");
}

void InventoryPlate_script::HideInfoPart() {
  // The parts are moved out of sight, not destroyed, so RefreshGain and ShowUpDownIndicator can
  // still write to them.
  for (const int child : {kGain, kTrend}) Self().Child(child).SetPosition({0, 0, depth::kHidden});
  // The list's pill holds the gain too; without it, the pill ends after the stock.
  if (const Ref<Object> stockOnly = Self().FindChild("StockOnly")) {
    Self().Sprite().size = stockOnly->LocalScale();
    Self().Sprite().offset = stockOnly->LocalXY();
  }
}

void InventoryPlate_script::BlinkBrackets() {
  StartRoutine(routine::kBlinkBracketsCoroutine, BlinkBracketsCoroutine(this, Self().Child(kGain).Sprite()));
}

Routine BlinkBracketsCoroutine(Ref<Global_script> plate, Ref<SpriteView> brackets) {
  if (Global_script::MarkedObjectIsType != "StatisticsScroll") plate->UnMarkMarkedObject();
  for (int flash = 0; flash < 3; ++flash) {
    // Steps 0 and 2 show the brackets and step 1 hides them: two flashes in 0.3 seconds.
    brackets->enabled = flash != 1;
    co_await Seconds(kFlashSeconds);
  }
  brackets->enabled = false;
}

}  // namespace hearthmere
