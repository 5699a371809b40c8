// The sign on a goods plate that tells how the stock has changed.
#include "scripts/Interface/UpDownIndicator_script.h"

namespace hearthmere {
namespace {

/// In the order of the children.
constexpr std::array<std::string_view, 4> kSigns = {"GreyLine", "GreenArrow", "RedArrow", "OrangeLine"};
constexpr float kShownSeconds = 6.5f;

}  // namespace

REGISTER_COMPONENT(UpDownIndicator_script);

void UpDownIndicator_script::Set(const std::string& setTo) {
  int child = 0;
  for (const std::string_view sign : kSigns) Self().Child(child++).SetActive(sign == setTo);
}

void UpDownIndicator_script::CloseAfterSeconds() {
  shown = true;
  CloseTimer = 0;
  SetUpdating(true);
}

void UpDownIndicator_script::Update() {
  if (!shown) return SetUpdating(false);
  CloseTimer += Time::Delta();
  if (CloseTimer <= kShownSeconds) return;
  Set("");
  shown = false;
}

}  // namespace hearthmere
