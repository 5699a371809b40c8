/*
 * Dresses a landscape card and answers the player's questions about it. Set starts from
 * GroundString and redoes the trees, the mine picture and the icon, so it must run again whenever
 * that ground changes. The question mark hangs under the same overlay object as the icon, which is
 * why each icon change ends by resizing it. The two treasury flags, together with the price tag,
 * decide whether ShowCardInfo adds a note that the card fits nowhere.
 */
#include "scripts/TileAndCard/Card_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/NameTag_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/NameTable.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {

REGISTER_COMPONENT(Card_script);

namespace {

constexpr NamePair kSpecialIcons[] = {
    {ground::kBuildingLot, "Hammer"}, {ground::kShepherd, "Crook"}, {ground::kBoat, "Boat"}};

constexpr float kNearestCardTree = -2, kFarthestCardTree = -1.5f;
constexpr float kShadowOffset = 0.2f;

/// Why the treasury holds a card back, in two lines; the second for a card to buy, or a free one.
constexpr std::string_view kFitsNowhere =
    "This card fits on no free tile any more,_Diese Karte passt auf kein freies Feld mehr";
constexpr std::string_view kNotForSale = "so it is not for sale._und ist darum nicht zu kaufen.";
constexpr std::string_view kNotToTake =
    "so it cannot be taken now._und kann darum jetzt nicht genommen werden.";

}  // namespace

void Card_script::Configure(Fields& fields) {
  fields.Read("ScaleSpeed", ScaleSpeed);
  fields.Read("dragDisabled", dragDisabled);
  // The children are found by position: 0 is the question mark and 2 its shadow, so reordering
  // them in the scene object breaks this lookup.
  const Object& holder = Self().Child(kOverlayChild).Child(0);
  QuestionmarkSprite = holder.Child(0).Sprite();
  QuestionmarkSpriteShadow = holder.Child(2).Sprite();
}

void Card_script::Set() {
  // Old trees go first, or a card dressed twice would carry two forests.
  CardRemoveForest();
  if (GroundString == ground::kForest || GroundString == ground::kAppleOrchard) CardTurnForest();

  // The mine's ground alone does not tell what the card is.
  const Sprite* mine = BuildingSprites[FindBuildingSpriteInt(building::kMine)];
  Self().Child(kBuildingHolderChild).Sprite().sprite = GroundString == ground::kMine ? mine : nullptr;

  SpecialIcon = LookUp(kSpecialIcons, GroundString);
  // A pond keeps whatever extra sprite it already has, and ClearSpecialIcon likewise spares a
  // bridge's. For other grounds the old icon is wiped before EnableSpecialIcon may set a new one.
  if (GroundString != ground::kPond) ClearSpecialIcon();
  EnableSpecialIcon();
}

void Card_script::CardTurnForest() {
  for (int k = 0; k < kTreeCount; ++k) {
    TreePoints[k] = TreeOffset(k);
    const float z = Random::Float(kNearestCardTree, kFarthestCardTree);
    // TreePoints holds unscaled offsets here, so the world place needs the card's scale: at scale
    // 2 the offset (-0.32, 0.32) becomes (-0.64, 0.64).
    const Vec3 place = Self().Position() + Vec3(TreePoints[k] * Self().Scale().x, z);
    // The bare z is kept in MyZ because GetForestFromCard adds it to the board's forest depth,
    // which preserves the order in which the trees overlap.
    PlantTree(place, Self().Child(kCardTreesChild)).MyZ = z;
  }
}

void Card_script::CardRemoveForest() { DestroyAllChildren(Self().Child(kCardTreesChild)); }

void Card_script::EnableSpecialIcon() {
  if (SpecialIcon.empty()) return;
  SetExtraSprite(UIIcon(SpecialIcon), true, SpecialIcon == "Boat" ? 0.5f : 0.8f);
  ResizeQuestionmark();
}

void Card_script::ClearSpecialIcon() {
  if (GroundString != ground::kBridge) SetExtraSprite(nullptr, true, 1);
  ResizeQuestionmark();
}

void Card_script::ResizeQuestionmark() {
  Object& overlay = Self().Child(kOverlayChild);
  // The reciprocal cancels the overlay's own scale: at 0.5 the child gets 2, and the product stays
  // 1. The overlay's scale must therefore not be zero.
  overlay.Child(0).SetLocalScale(1.0f / overlay.LocalScale());
}

void Card_script::EnableQuestionmark() {
  // Clearing all question marks has to come first, since doing it afterwards could switch off the
  // one enabled here.
  CardHolderScript->DisableAllQuestionmarks();
  StandUpright(*QuestionmarkSprite->Self().Parent());
  QuestionmarkSprite->enabled = QuestionmarkSpriteShadow->enabled = true;
  questionmarkOn = MenuScript->questionmarkOn = true;
}

void Card_script::DisableQuestionmark() {
  QuestionmarkSprite->enabled = QuestionmarkSpriteShadow->enabled = false;
  questionmarkOn = false;
}

void Card_script::ShowCardInfo() {
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
  ScrollsManager->QueueTutorialMessage(GroundString, kPlainScroll);
  InfoScroll_script& scroll = *ScrollsManager->InfoScroll;
  const bool heldBack = (isShopCardToBuy || isFreeShopCard) && MyPriceTag && !MyPriceTag->fits;
  // The message is only queued, so the scroll may be closed or show another text. The title check
  // keeps the note off a foreign message.
  if (heldBack && scroll.shown && scroll.ENTitle == GroundString) {
    scroll.AddNote({Game_script::LanguageCutout(std::string(kFitsNowhere)),
                    Game_script::LanguageCutout(std::string(isFreeShopCard ? kNotToTake : kNotForSale))});
  }
}

void Card_script::EnableShadow() {
  Object& shadow = Self().Child(kCardShadowChild);
  shadow.SetActive(true);
  shadow.SetPosition(Self().Position() + Vec3((GlobalVectorRight - GlobalVectorUp) * kShadowOffset, 1));
}

void Card_script::DisableShadow() { Self().Child(kCardShadowChild).SetActive(false); }

void Card_script::NameTagOff() { CardNameTag->Self().SetPosition({0, 0, depth::kHidden}); }

void Card_script::MakeShopCardToBuy(int index) {
  isShopCardToBuy = true;
  ShopIndex = index;
}

void Card_script::MakeFreeShopCard(int index) {
  isFreeShopCard = true;
  ShopIndex = index;
}

}  // namespace hearthmere
