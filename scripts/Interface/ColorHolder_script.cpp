// The colours that stand for goods.
#include "scripts/Interface/ColorHolder_script.h"

namespace hearthmere {
namespace {

using Palette = ColorHolder_script;

const std::map<std::string_view, Color Palette::*> kColors = {
    {good::kWood, &Palette::WoodColor},
    {building::kWoodcutter, &Palette::WoodColor},
    {building::kPotatoFarm, &Palette::WoodColor},
    {good::kStone, &Palette::StoneColor},
    {building::kStonemason, &Palette::StoneColor},
    {good::kPlanks, &Palette::PlanksColor},
    {building::kSawmill, &Palette::PlanksColor},
    {building::kWheatFarm, &Palette::PlanksColor},
    {building::kFisherman, &Palette::PlanksColor},
    {building::kGatherer, &Palette::PlanksColor},
    {good::kWheat, &Palette::WheatColor},
    {good::kWool, &Palette::WoolColor},
    {good::kCloth, &Palette::ClothColor},
    {good::kFlour, &Palette::ClothColor},
    {good::kWildberrys, &Palette::WildberrysColor},
    {good::kJam, &Palette::WildberrysColor},
    {good::kGold, &Palette::GoldColor},
    {good::kWater, &Palette::WaterColor},
    {good::kApple, &Palette::AppleColor},
    {good::kEgg, &Palette::EggColor},
    {good::kDiamond, &Palette::DiamondColor},
    {good::kJewellery, &Palette::JewelleryColor},
    {good::kPotato, &Palette::PotatoColor},
    {good::kFish, &Palette::FishColor},
    {good::kBread, &Palette::BreadColor},
    {good::kApplePie, &Palette::ApplePieColor},
    {good::kLobster, &Palette::LobsterColor},
};

}  // namespace

REGISTER_COMPONENT(ColorHolder_script);

Color ColorHolder_script::GetColor(const std::string& item) const {
  const auto found = kColors.find(item);
  return found == kColors.end() ? kWhite : this->*found->second;
}

}  // namespace hearthmere
