// A landscape card: a tile off the board that is dragged, snapped, checked and stamped.
#pragma once

#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

class FaithPriceTag_script;
class ShopPriceTag_script;

class Card_script : public Tile_script {
 public:
  Card_script() { isCard = true; }

  void Configure(Fields& fields) override;
  void Update() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

  // ---- The card's look (Card_script.cpp)

  /// Dresses the card for its ground kind.
  void Set();
  void CardTurnForest();
  void CardRemoveForest();
  void EnableSpecialIcon();
  /// Keeps the question mark at its size whatever the size of the icon that it hangs under.
  void ResizeQuestionmark();
  void EnableQuestionmark();
  void DisableQuestionmark();
  void ShowCardInfo();
  void EnableShadow();
  void DisableShadow();
  /// Offered: hides the shared card name tag.
  void NameTagOff();
  void MakeShopCardToBuy(int index);
  void MakeFreeShopCard(int index);

  // ---- Dragging, snapping and the placement check (Card_script.Drag.cpp)

  Ref<Tile_script> RayCastToBoard(Vec2 point) const;
  void SnapToTile(int tileInt);
  void Unsnap();
  void EndDrag() { draggingFree = false; }
  /// Lets the card glide back to its slot.
  void ReturnToHolder();
  /// Puts the card into its slot at once.
  void ReturnToHolderFast();
  void UnmarkCard();

  /// Judges the snapped card and records the verdict in markedGreen.
  void CheckPosition();
  /// Offered: whether two sides may meet; also counts the road ends that they open and close.
  bool CheckConnection(const std::string& edgeStringA, const std::string& edgeStringB);
  /// Offered: the bonus of the first bonus tile beside the snapped card, or "no bonus".
  std::string FindNeighboringBonusTile() const;
  /// Records the verdict "Green" or "Red".
  void MarkWithColor(const std::string& col);

  // ---- Placing the card (Card_script.Stamp.cpp)

  /// Puts the card on the tile with all that this sets off, starts the turn and destroys the card.
  void StampToTile(int tileInt);
  void StampToTileNow() { StampToTile(SnappedToInt); }
  void IssueBonus(Ref<Tile_script> bonusTile);

  Ref<ShopPriceTag_script> MyPriceTag;
  /// The slot of a held card.
  int CardHolderInt = 0;
  bool returning = false;
  bool markedGreen = false;
  bool bonusRoadConnected = false;
  /// True from the start of a drag to its release.
  bool draggingFree = false;
  Vec3 DragPositionAlphaCard{0}, CardOffset{0}, DragVector{0};
  /// The card's size in the world when it was taken from its slot.
  Vec2 DefaultScale{1};
  float ScaleSpeed = 40;
  Ref<Tile_script> HoveringOverTile;
  /// The tile that the card is, or last was, snapped to.
  int SnappedToInt = 0;
  Ref<Tile_script> SnappedToTile;
  Ref<SpriteView> QuestionmarkSprite, QuestionmarkSpriteShadow;
  bool questionmarkOn = false;
  /// "Hammer", "Crook", "Boat" or "".
  std::string SpecialIcon;
  /// The price of a redraw, while the bible menu is open.
  Ref<FaithPriceTag_script> MyFaithPriceTag;
  bool dragDisabled = false;
  int OpenEndsChange = 0, BonusEndsClosed = 0;
  /// The slot of a treasury card.
  int ShopIndex = -1;

 private:
  bool FromTreasury() const { return isShopCardToBuy || isFreeShopCard; }
  /// The object under which the card rests.
  Object& Home() const;

  void ClearSpecialIcon();

  void BeginDrag();
  void Drop();
  void ScaleToward(Vec2 scale);
  void FollowPointer();
  void SnapUnderPointer();
  void GlideBack();
  void Settle();
  void OnSecondTap();
  void OnTapInSlot();

  void LayOn(Tile_script& tile);
  void CollectBonuses(Tile_script& tile);
  void CloseRoadNetwork();
  void Pay();
  void TakeSpecialEffect(Tile_script& tile);
};

}  // namespace hearthmere
