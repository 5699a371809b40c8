// The service hub through which components reach each other, and the base class of most of them.
#pragma once

#include "scripts/Prelude.h"
#include "scripts/RoutineOwner.h"

namespace hearthmere {

class AchievementManager_script;
class BibleMenu_script;
class Board_script;
class ButtonInput_script;
class Camera_script;
class Campaign_script;
class CardHolder_script;
class Card_script;
class CastleButton_script;
class ColorHolder_script;
class DancingArrow_script;
class DeckMessage_script;
class FaithPointsPanel_script;
class FinalStarDisplay_script;
class GameMarker_script;
class Game_script;
class GlobalNavigationController_script;
class GlossaryArrows_script;
class Glossary_script;
class HighscoreManager_script;
class IconReleaser_script;
class InventoryAndStatistics_script;
class InventoryMenu_script;
class Language_script;
class LevelStarInfoScreen_script;
class LevelTarget_script;
class LevelTitle_script;
class MapCreator_script;
class MenuBackgroundAndAnimation_script;
class Menu_script;
class MessageToPlayerSystem_script;
class NameTag_script;
class RegencyMenu_script;
class RewardsManager_script;
class ScorePanel_script;
class ScrollsManager_script;
class SoundMaker_script;
class Tile_script;
class Treasury_script;

class Global_script : public RoutineOwner {
 public:
  // ---- The hub and its look-ups (Global_script.cpp)

  /// Fills the hub. Only the plain component on "ScriptHolder" does; derived classes get no fill.
  void Start() override;

  /// Puts the state that outlives a scene back to what it is when the program starts.
  static void ResetProgramState();

  // Positions in the atlases by exact name, or -1.
  static int FindGroundTextureInt(std::string_view textureToFind);
  static int FindBuildingSpriteInt(std::string_view buildingToFind);
  static int FindSpriteInt(std::string_view type);

  // Positions of the first loaded name that begins with the text, or 0.
  static int FindIconInt(std::string_view iconToFind);
  static int FindUIIconInt(std::string_view iconToFind);
  static int FindBuildingChildInt(std::string_view buildingToFind);
  static int FindToolInt(std::string_view toolToFind);

  /// The interface icon that FindUIIconInt finds.
  static const Sprite* UIIcon(std::string_view name) { return UIIcons[FindUIIconInt(name)]; }
  /// The tool sprite of exactly that name, or null.
  static const Sprite* GetToolSprite(std::string_view toolString);
  /// Offered: the main good of a building, or "".
  static std::string BuildingsItem(std::string_view building);
  /// The bilingual name of the building's sprite.
  static std::string BuildingTypeToLanguageString(std::string_view type);

  static int GetTileInt(int x, int y) { return x + y * BoardSizeX; }
  /// The tile's column and row.
  static Vec2 GetTileVector(int tileInt);
  /// Offered: the tile at a column and row given as a vector, each cut toward zero.
  static Ref<Tile_script> GetTileFromVector(Vec2 myVector);
  /// Offered: the world point halfway between two tiles.
  static Vec2 PointBetween(int tileA, int tileB);
  /// Offered: the world point of a point in the board's own space.
  static Vec3 BoardPointToWorldPoint(Vec2 point);
  static bool isEven(int n) { return n % 2 == 0; }
  static std::string OppositeCardinal(std::string_view cardinal);
  /// The index of the tile under a world point, or -1.
  static int OnTile(Vec2 point);
  /// The depth at which something on the board covers what is higher up on the screen.
  static float NewYToZ(Vec2 position, std::string_view layer);

  /// Clears the selection and the interface around it.
  void UnMarkMarkedObject();
  static void DestroyAllChildren(Object& tr);
  /// Makes a thing that stands upright on the screen, and turns along when the window turns.
  static Object& InstantiateStanding(const Template* plan, Vec3 position);
  /// Stands a piece upright on the screen, and has it turn along when the window turns.
  static void StandUpright(Object& piece);
  /// Offered: lets a good's icon without a number rise and fade.
  static void ReleaseFreeMiniIcon(const std::string& content, Vec2 position);

  /// Keeps this component's next UnMarkMarkedObject from showing the card holder bar again.
  bool doNotShowCardSelectorOnUnmark = false;

  // The board.
  static inline Ref<Object> BoardGO;
  static inline Ref<Board_script> BoardScript;
  /// Columns and rows of the grid, the outer ring included.
  static inline int BoardSizeX = 0, BoardSizeY = 0;
  /// Row by row from the top left.
  static inline List<Ref<Tile_script>> Tiles;

  // The selection.
  static inline Ref<Object> MarkedObject;
  /// "Card", "Tile", "Building", "Worker" or "".
  static inline std::string MarkedObjectIsType;
  static inline Ref<Tile_script> MarkedTile;
  static inline Ref<Card_script> SnappedCard;

  // The managers.
  static inline Ref<Menu_script> MenuScript;
  static inline Ref<Game_script> GameScript;
  static inline Ref<Camera_script> CameraScript;
  static inline Ref<CardHolder_script> CardHolderScript;
  static inline Ref<GameMarker_script> GameMarkerScript;
  static inline Ref<InventoryMenu_script> InventoryMenuScript;
  static inline Ref<GlobalNavigationController_script> GlobalNavigationController;
  static inline Ref<InventoryAndStatistics_script> InventoryAndStatistics;
  static inline Ref<ScrollsManager_script> ScrollsManager;
  static inline Ref<Treasury_script> TreasuryScript;
  static inline Ref<RegencyMenu_script> RegencyMenu;
  static inline Ref<CastleButton_script> CastleButton;
  static inline Ref<MessageToPlayerSystem_script> MessageToPlayerSystem;
  static inline Ref<ColorHolder_script> ColorHolder;
  static inline Ref<LevelStarInfoScreen_script> LevelStarInfoScreen;
  static inline Ref<FinalStarDisplay_script> FinalStarDisplay;
  static inline Ref<Campaign_script> CampaignScript;
  static inline Ref<DeckMessage_script> DeckMessageScript;
  static inline Ref<LevelTitle_script> LevelTitleScript;
  static inline Ref<ScorePanel_script> ScorePanel;
  static inline Ref<FaithPointsPanel_script> FaithPointsPanel;
  static inline Ref<HighscoreManager_script> HighscoreManager;
  static inline Ref<Glossary_script> Glossar;
  static inline Ref<BibleMenu_script> BibleMenu;
  static inline Ref<SoundMaker_script> SoundMaker;
  static inline Ref<IconReleaser_script> IconReleaser;
  static inline Ref<DancingArrow_script> DancingArrow;
  static inline Ref<GlossaryArrows_script> GlossaryArrows;
  static inline Ref<MenuBackgroundAndAnimation_script> MenuBackgroundAndAnimation;
  static inline Ref<MapCreator_script> MapCreator;
  static inline Ref<AchievementManager_script> AchievementManager;
  static inline Ref<RewardsManager_script> RewardsManager;
  static inline Ref<ButtonInput_script> ButtonInput;
  static inline Ref<Language_script> LanguageScript;
  static inline Ref<LevelTarget_script> InGameLevelTarget;
  static inline Ref<NameTag_script> CardNameTag;

  // Sprites and templates.
  static inline List<const Sprite*> GroundTextures, BuildingSprites, WorkerSprites, TreeSprites;
  /// A good's position here is its goods index.
  static inline List<const Sprite*> IconsResources;
  static inline List<const Sprite*> UIIcons, BubbleSpriteList, BorderSprites, ToolSprites;
  static inline const Sprite* BridgeSprite = nullptr;
  static inline const Sprite* PondSprite = nullptr;
  static inline List<const Template*> BuildingChilds, Tools;
  static inline const Template* EmptyTile = nullptr;
  static inline const Template* Card = nullptr;
  static inline const Template* DefaultWorker = nullptr;
  static inline const Template* Tree = nullptr;
  static inline const Template* FreeInventoryIcon = nullptr;
  static inline const Template* FishPrefab = nullptr;
  static inline const Template* FlockOfSheepPrefab = nullptr;
  static inline const Template* FaithPriceTag = nullptr;
  static inline const Template* ShopPriceTag = nullptr;
  static inline const Template* Boat = nullptr;
  static inline const Template* BigButtonGlow = nullptr;
  static inline const Template* BonusCardSelector = nullptr;

  // The screen.
  static inline Ref<Object> TopLeftOfScreen, TopRightOfScreen, BottomLeftOfScreen, BottomRightOfScreen;
  static inline Ref<Object> GlobalTopLeft, GlobalBottomRight;
  static inline float ScreenWidthWorld = 0, ScreenHeightWorld = 0;
  /// The screen's up and right on the board.
  static inline Vec2 GlobalVectorUp{0, 1}, GlobalVectorRight{1, 0};
  /// The rotation at which things stand upright on the screen: 0 in portrait, 90 in landscape.
  static inline float CurrentQuaternion = 0;
  static inline bool landscape = false;
  /// The pointer's place in the world.
  static inline Vec3 MousePoint{0};
  static inline Ref<Object> NameTag, SplashLogo;
  static inline Ref<TextMesh> NameTagText, DebugText;
  /// How faint free tiles and the outer ring are drawn.
  static inline float UnlockColorAlpha = 0;

  // The program.
  /// language::kEnglish, kGerman or kKorean.
  static inline std::string MyLanguage = language::kGerman;
  /// The name of the button pressed in this frame, or "".
  static inline std::string UIButtonPress;
  /// The slot of the game that is being loaded, "Main Menu" for the menu's board, or "".
  static inline std::string LoadPrefix;
  /// Whether a game's start phases are running.
  static inline bool gameStart = false;
  static inline bool pcVersion = false;
  static inline bool controllerInput = false;
  static inline bool cancelIcons = false;

  // ---- Resetting a game (Global_script.CleanUp.cpp)

  /// Takes down the running game: its board, goods, cards, menus and routines.
  static void CleanUp();
  /// Resets the game's state for a freshly built sandbox map; destroys nothing and touches no menu.
  static void ClearForSandbox();

  // ---- Word tables (Language/Words.cpp; the particle in Language/KoreanParticle.cpp)

  /// The name of a good, building or card: unchanged in English, else its German or "".
  static std::string Translate(const std::string& IconName);
  /// The plural of an English or German name, or "*no plural*".
  static std::string GetPluralString(const std::string& Singular);
  /// The plural of a good as it follows a number, or "no accusative plural".
  static std::string AccusativePlural(const std::string& InputString);
  /// The one of a Korean particle pair that follows the word: the first after a closing consonant
  /// (을, 이, 은, 과), the second after a vowel (를, 가, 는, 와). Markup and blanks at its end are
  /// passed over, and a digit is read as its Korean number.
  static std::string_view KoreanParticle(std::string_view word, std::string_view afterConsonant,
                                         std::string_view afterVowel) {
    return language::KoreanParticle(word, afterConsonant, afterVowel);
  }
};

}  // namespace hearthmere
