/*
 * Lays out a price by its number of digits and colours it by comparing it with the faith in stock.
 * Configure binds the texts, icon and scaler that SetInt uses. The comparison is made only inside
 * SetInt, so a change in stock shows after the next call.
 */
#include "scripts/Economy/FaithPriceTag_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Economy/NewSinusScalerFaithPriceTag_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"

namespace hearthmere {

REGISTER_COMPONENT(FaithPriceTag_script);

namespace {

enum FaithTagChild { kFaithText, kFaithIcon };

/// In front of the trees on a forest card.
constexpr float kDepth = -2.1f;

struct Layout {
  float iconX, textX;
  int fontSize;
};
constexpr Layout kTwoDigits{-0.209f, -0.025f, 35}, kThreeDigits{-0.3f, -0.133f, 35},
    kLonger{-0.3f, -0.081f, 25};

}  // namespace

void FaithPriceTag_script::Configure(Fields&) {
  SinusScaler = Self().Get<NewSinusScalerFaithPriceTag_script>();
  BindText(Self().Child(kFaithText), Text, TextShadow);
  IconTransform = Self().Child(kFaithIcon);
}

void FaithPriceTag_script::SetInt(int Value) {
  MyPrice = Value;
  Text->text = TextShadow->text = std::to_string(Value);
  // 99 takes the first layout, 100 the second and 1000 the third, whose smaller font makes room
  // for more digits.
  const Layout& layout = Value < 100 ? kTwoDigits : Value < 1000 ? kThreeDigits : kLonger;
  IconTransform->SetLocalPosition({layout.iconX, 0.02f, kDepth});
  Text->Self().SetLocalPosition({layout.textX, -0.034f, kDepth});
  Text->fontSize = TextShadow->fontSize = layout.fontSize;

  // A stock equal to the price is enough: 30 faith pays for 30.
  red = InventoryAndStatistics->GetInventoryCount(good::kFaith) < Value;
  Text->color = red ? Color{1, 0, 0, 1} : kWhite;
  red ? SinusScaler->SinusScaleOff() : SinusScaler->SinusScaleOn();
}

}  // namespace hearthmere
