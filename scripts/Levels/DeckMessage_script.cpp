// The shelf that shows which cards a level adds to the deck and which it takes out.
#include "scripts/Levels/DeckMessage_script.h"

#include "scripts/Game_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

constexpr int kCardCount = 4;
constexpr int kMapSizeSignChild = 4;
/// A special condition is this and the kind that it takes out.
constexpr std::string_view kWithout = "No";

void Dress(Card_script& card, const std::string& kind) {
  card.CardRemoveForest();
  // The card serves level after level, and would keep the last one's bridge or icon.
  card.SetExtraSprite(nullptr, true, 1);
  card.SetGround(kind);
  card.Set();
}

}  // namespace

REGISTER_COMPONENT(DeckMessage_script);

void DeckMessage_script::Start() {
  for (int i = 0; i < kCardCount; ++i) Cards.push_back(Self().Child(i).Get<Card_script>());
  MapSizeSign = Self().Child(kMapSizeSignChild);
  HideMapSizeSign();
}

void DeckMessage_script::SetFromLoadedLevel() {
  const LevelInfo_script& info = Game_script::LoadedInfo();
  for (int i = 0; i < kCardCount; ++i) {
    if (Cards[i]->GroundString != info.DeckAdditions[i]) Dress(*Cards[i], info.DeckAdditions[i]);
  }
  Object& condition = Self().Child("SpecialCondition");
  condition.SetActive(!info.SpecialCondition.empty());
  if (condition.ActiveSelf())
    condition.Child("Card").Get<Card_script>()->SetGround(info.SpecialCondition.substr(kWithout.size()));
}

void DeckMessage_script::Clear() {
  for (const auto& card : Cards) card->GroundString.clear();
}

void DeckMessage_script::Show() { Self().SetZ(depth::kMenu); }

void DeckMessage_script::Hide() {
  Self().SetZ(depth::kHidden);
  HideMapSizeSign();
}

void DeckMessage_script::SetMapSizeSignFromLoadedLevel() {
  const LevelInfo_script& info = Game_script::LoadedInfo();
  SetTextWithShadow(MapSizeSign->Child(0), fmt::format("{}x{}", info.SizeY, info.SizeX));
}

void DeckMessage_script::ShowMapSizeSign() { MapSizeSign->SetLocalZ(0); }

void DeckMessage_script::HideMapSizeSign() {
  if (MapSizeSign) MapSizeSign->SetLocalZ(depth::kHidden);
}

}  // namespace hearthmere
