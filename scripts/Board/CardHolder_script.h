// The card supply: the deck, the bar with its three slots, and the test for a lost game.
#pragma once

#include <list>

#include "scripts/Global_script.h"

namespace hearthmere {

class CardHolderTile_script;

class CardHolder_script : public Global_script {
 public:
  static constexpr int kSlotCount = 3;

  void Start() override;
  void Update() override;

  // ---- The bar and its slots (CardHolder_script.cpp)

  /// Slides the bar in or out and shows or hides the menu buttons beside it.
  void Show();
  void Hide();
  void HideInstant();
  /// Shows or hides only those buttons.
  void ShowCardHolder0();
  void HideCardHolder0();
  /// On the held cards, in the treasury and in the regency menu.
  void DisableAllQuestionmarks();

  void DrawCard(int cardHolderInt);
  void DrawThree();
  Routine DrawThreeCoroutine();
  /// Lets the slot draw shortly, once no other does, and then counts the other cards down.
  void RedrawCard(int cardHolderInt);
  Routine RedrawAfterSeconds();
  /// Whether a slot is drawing or is about to.
  bool DrawsPending() const;
  /// Ends every draw, redraw and waiting game-over test where it stands, for a game that is left.
  void StopDraws();
  /// Completes every pending draw at once, so that three whole cards can be saved.
  void FinishDraws();

  void SaveMyself(const std::string& prefix);
  void LoadMyself();

  // ---- The deck (CardHolder_script.Deck.cpp)

  /// Builds the named deck with the level's additions, and shuffles it.
  void MakeDeck(const std::string& deckString);
  void RefillStack();
  /// Deals the next kind that suits the other slots and makes its card.
  Ref<Card_script> NextCard(int forInt);
  /// A card of that kind, turned at random and in no slot yet.
  static Card_script& MakeCard(const std::string& kind);
  std::string RandomLandscapeFromDeck() const;
  /// Also lets the held road cards expire at their next countdown.
  void RemoveRoadsFromDeck();
  static bool isRoadCard(const std::string& cardString);

  // ---- The lost game (CardHolder_script.GameOver.cpp)

  /// Ends the game when no card can be placed, as soon as the pending draws are done.
  void GameOverDetection();
  bool anyCardHolderCardFits();
  bool anyShopCardFits();
  /// Whether a card of the kind keeps the game going: it fits somewhere, and a lot only while the stock
  /// pays for some building to put on it.
  bool cardBoardCheck(const std::string& cardString);
  /// Whether a card of the kind would show green on some free tile in some turn, as a dragged card does.
  /// The game-over test and the treasury both go by it.
  static bool FitsAnywhere(std::string_view kind);
  bool anyBuildingPlacable() const;

  Vec3 DesiredPosition{0};
  bool hidden = true;
  List<Ref<CardHolderTile_script>> CardHolder = List<Ref<CardHolderTile_script>>(kSlotCount);
  /// Card kinds, and markers such as "RemoveWater" that keep a kind from being dealt.
  List<std::string> Deck;
  /// Shuffled copies of the deck; entry 0 is dealt next.
  List<std::string> Stack;
  List<Ref<Card_script>> AllCards = List<Ref<Card_script>>(kSlotCount);
  std::string DeckStringToSave;
  /// The stack entries that the present draw has taken.
  int NextCardCallsCount = 0;
  /// Lets the present draw take a kind that the other slots hold already.
  bool skipOnlyOneOnlyTwoQuestions = false;
  /// The slot of the next redraw, and whether it leaves the other cards' countdowns alone.
  int TmpCardHolderInt = 0;
  bool skipCountDown = false;

 private:
  /// A redraw that has been asked for and has not yet run its course.
  struct Redraw {
    int slot;
    bool countsDown;
    bool drawBegun = false;
  };

  bool SlotsIdle() const;
  void CountOthersDown(int slot);
  Routine DrawAndWait(int slot);
  /// Takes one entry off the stack and gives the kind that it is dealt as, or "".
  std::string NextKind();
  bool SuitsOtherSlots(const std::string& kind, int forInt) const;
  Routine GameOverDetectionCoroutine();
  void EndGame();

  std::list<Redraw> redraws_;
};

}  // namespace hearthmere
