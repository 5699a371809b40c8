/*
 * Composes what a scroll shows from its key. ComposeScroll sends the reward key to a sentence
 * built from the queues of RewardsManager, builds top-5 entries from the key alone, and reads all
 * other keys from the scroll data. Most texts hold several languages and are cut to the player's
 * before they enter the entry. Composing a reward consumes it, so code that only wants to know
 * whether a key is valid must ask IsScroll. CheckBuildingTexts compares the building records with
 * the text files, so that a gap shows up before a player meets it.
 */
#include "scripts/Interface/ScrollCatalogue.h"

#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Levels/RewardsManager_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr std::string_view kCardsReward = "Cards";
constexpr std::string_view kGoodsReward = "Resources";
constexpr std::string_view kCampaignReward = "CardsRoad (T-Junction)";
/// Stands in place of a count of achievements for the reward that the campaign earns.
constexpr int kCampaignFinished = -1;

const Node& Catalogue() { return Resources::LoadData("texts/scrolls"); }

std::string Cut(const std::string& text) { return language::InPlayersLanguage(text); }

/// The text under that name in the map, or "".
std::string Field(const Node& map, std::string_view name) {
  const Node* field = map.Find(name);
  return field ? field->As<std::string>() : "";
}

/// Whether the text begins with the prefix and goes on after it.
bool Extends(std::string_view text, std::string_view prefix) {
  // The text must be longer than the prefix, so a bare "Cards" or "HighscoreList" is no match and
  // the rest is never empty.
  return text.size() > prefix.size() && text.starts_with(prefix);
}

// The folder picks the sprite table and the name the sprite in it. An unlisted folder gives no
// icon.
const Sprite* FindIcon(std::string_view folder, std::string_view name) {
  if (folder == "Buildings") return Hub::BuildingSprites[Hub::FindBuildingSpriteInt(name)];
  if (folder == "GroundTextures") return Hub::GroundTextures[Hub::FindGroundTextureInt(name)];
  if (folder == "UIIcons") return Hub::UIIcon(name);
  if (folder == "Resources") return Hub::IconsResources[Hub::FindIconInt(name)];
  return nullptr;
}

std::string TypeLine(const Node& row) {
  const std::string type = Cut(Field(row, "type"));
  if (!row.Find("class")) return type;
  // The row holds only the key of its class; the colour and the shown name come from the shared
  // table, so that all scrolls of a class look alike.
  const Node& consumers = Catalogue()["classes"][Field(row, "class")];
  return fmt::format("{}<color={}> -{}-</color>", type, Field(consumers, "color"),
                     Cut(Field(consumers, "name")));
}

ScrollEntry ListedScroll(const Node& row) {
  // A list of folder and sprite name. With the folder alone, the sprite bears the scroll's own
  // key. The folder is required.
  const auto icon = row["icon"].As<List<std::string>>();
  ScrollEntry entry{Cut(Field(row, "title")),
                    TypeLine(row),
                    ScrollBody(row.key),
                    FindIcon(icon[0], icon.Count() > 1 ? icon[1] : row.key),
                    {}};
  // The mark "building" replaces the body read above with the text that the info panel composes.
  if (Field(row, "body") == "building") entry.body = InfoPanel_script::GetBuildingInfoText(row.key);
  if (const Node* overlays = row.Find("overlays")) overlays->Into(entry.overlays);
  return entry;
}

/// The words from which a reward's sentence is made, in the player's language.
struct RewardWords {
  // Tells a reward of goods from one of cards; the Korean sentence chooses its noun form and
  // wording by it.
  bool goods = false;
  std::string number, wording;
  /// The English name of the card or good.
  std::string item;
};

// Splits a reward into its kind and its item: "CardsRoad (T-Junction)" is a card reward with the
// item "Road (T-Junction)". A reward with neither prefix leaves all the words empty.
RewardWords WordsFor(const std::string& reward, int count) {
  RewardWords words;
  if (Extends(reward, kCardsReward)) {
    words.item = reward.substr(kCardsReward.size());
    words.wording = Cut(count == 1 ? "additional free card_zusätz-\nlichen Freikarte"
                                   : "additional free cards_zusätz-\nlichen Freikarten");
    if (count == 1) words.number = Cut("one_einer");
    if (count == 2) words.number = Cut("two_zwei");
  } else if (Extends(reward, kGoodsReward)) {
    // The amount for goods is fixed in the wording; the count matters only for cards.
    words = {true, Cut("ten_zehn"), Cut("additional starting resources_zusätz-\nlichen Start-Ressourcen"),
             reward.substr(kGoodsReward.size())};
  }
  // Must follow the prefix split, which yields the full tile name. The short form is what both
  // sentences look up.
  if (words.item == ground::kRoadTJunction) words.item = "T-Junction";
  if (words.item == ground::kRoadJunction) words.item = "Junction";
  return words;
}

std::string RewardSentence(const RewardWords& words) {
  return fmt::format("{} <color=blue>{}{}{} <i>{}</i></color>.",
                     Cut("From now on you will start every game with_Ab sofort startest du jedes Spiel mit"),
                     words.number, language::IsEnglish() ? "\n" : " ", words.wording,
                     Hub::Translate(words.item));
}

// Korean needs its own sentence, because the order of its parts differs and a particle depends on
// the word before it.
std::string KoreanRewardSentence(const std::string& reward, const RewardWords& words) {
  std::string key = words.item;
  if (words.goods) {
    // The marker is added after the lowering and keeps its capitals: a good "Stone" is looked up
    // as "stone--PLURAL". The unsigned parameter matters, since std::tolower is undefined for
    // negative values.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    key += "--PLURAL";
  }
  const std::string item = language::Korean(key);
  const std::string amount = words.number + (words.goods ? "의 추가 " : "의 무료 ");
  const std::string gift = item + (words.goods ? "" : " 카드");
  Log("CR = {} -- RoS = {} -- ItemString = {} -- NumberString = {} -- CardsWordString = {}", reward,
      words.item, item, words.number, words.wording);
  Log("지금부터 당신은 모든 게임을 {}{}와/과 함께 하게 됩니다.", amount, gift);
  // The particle is chosen for the whole gift, including the word for card, because it must fit
  // the sound that ends the phrase.
  return fmt::format("지금부터 당신은 모든 게임을 <color=blue>{}\n{}</Color>{} 함께 하게 됩니다.", amount,
                     gift, Hub::KoreanParticle(gift, "과", "와"));
}

template <class T>
T TakeFirst(List<T>& list) {
  // Copied before the removal, which would invalidate a reference to the element. The list must
  // not be empty.
  T first = list.front();
  list.RemoveAt(0);
  return first;
}

ScrollEntry RewardScroll() {
  RewardsManager_script& rewards = *Hub::RewardsManager;
  ScrollEntry entry;
  entry.title = Cut("Reward_Belohnung");
  entry.icon = Hub::UIIcon("Gift");
  // With no reward waiting, the scroll has its title and icon but no body, and nothing is taken
  // from the lists.
  if (rewards.RewardStringList.empty()) return entry;

  // The names, the values and the achievement counts are three parallel lists. One entry must
  // leave each of them per reward, or later rewards are shown with the wrong numbers. Only this
  // list is tested for being empty.
  const std::string reward = TakeFirst(rewards.RewardStringList);
  const RewardWords words = WordsFor(reward, TakeFirst(rewards.ValueList));
  entry.body = language::IsKorean() ? KoreanRewardSentence(reward, words) : RewardSentence(words);
  // Compares the whole reward, not the shortened item, so it must use the string as it came from
  // the list.
  if (reward == kCampaignReward) entry.body += Cut(" Congratulations!_ Glückwunsch!");

  const int achievements = TakeFirst(rewards.NumberOfAchievementsList);
  // The marker is not a real count, so it has to be caught before the number is put into the line.
  if (achievements == kCampaignFinished) {
    entry.typeLine = Cut("Campaign finished_Kampagne abgeschlossen");
    entry.icon = Hub::UIIcon("Gift2");
  } else {
    entry.typeLine = fmt::format("{}{}{}", achievements, language::IsKorean() ? "" : " ",
                                 Cut("achievements unlocked_Erfolge erzielt"));
  }
  return entry;
}

}  // namespace

ScrollEntry ComposeScroll(const std::string& key) {
  // The reward is composed at run time, so it is answered before the catalogue is searched.
  if (key == scroll::kReward) return RewardScroll();
  if (Extends(key, scroll::kHighscoreList)) {
    // The rest of the key names the good whose icon is shown. This entry has neither title nor
    // body.
    return {"", "Top 5", "", FindIcon("Resources", key.substr(scroll::kHighscoreList.size())), {}};
  }
  const Node* row = Catalogue()["scrolls"].Find(key);
  if (!row) throw std::runtime_error(fmt::format("there is no scroll \"{}\"", key));
  return ListedScroll(*row);
}

// Must accept the special keys without composing them, since composing a reward would take it out
// of its lists.
bool IsScroll(const std::string& key) {
  return key == scroll::kReward || Extends(key, scroll::kHighscoreList) || Extends(key, scroll::kCredits) ||
         Catalogue()["scrolls"].Find(key) != nullptr;
}

std::string ScrollBody(const std::string& key) {
  // Road tiles share one text: any longer key that begins with "Road" reads the common row. The
  // tutorial "Road Network" begins the same way but has a row of its own.
  const bool isRoad = Extends(key, "Road") && key != scroll::kRoadNetwork;
  const Node* row = isRoad ? &Catalogue()["road"] : Catalogue()["scrolls"].Find(key);
  // The body lies under the code of the player's language. A missing row or a missing language
  // gives an empty text.
  return row ? Field(*row, language::Players()) : "";
}

void CheckBuildingTexts(const BuildingTexts& texts) {
  const auto expect = [](bool holds, const Node& file, std::string_view what, std::string_view building) {
    if (!holds) file.Fail(fmt::format("the building \"{}\" has no {} here", building, what));
  };
  for (const building::Record& record : building::kRecords) {
    // Buildings that no lot can take need none of these texts.
    if (!record.onLot) continue;
    const std::string name(record.name);
    expect(texts.scrolls.Find(name), texts.scrolls, "scroll", name);
    // Exactly one page is required, so a building listed twice fails as well as one left out.
    expect(std::ranges::count(texts.glossary.items, name, &Node::scalar) == 1, texts.glossary, "page", name);
    const Node* description = texts.descriptions.Find(name);
    for (const char* code : {language::kEnglish, language::kGerman, language::kKorean}) {
      // The first test guards the second when the building has no description at all.
      expect(description && description->Find(code), texts.descriptions,
             fmt::format("description in {}", code), name);
    }
    for (const std::string_view word : {record.name, record.plural}) {
      // A record may leave its plural empty, and then no Korean word is asked for.
      if (!word.empty()) {
        expect(texts.korean.Find(word), texts.korean, fmt::format("Korean word for \"{}\"", word), name);
      }
    }
  }
}

void CheckBuildingTexts() {
  CheckBuildingTexts({.scrolls = Catalogue()["scrolls"],
                      .glossary = Resources::LoadData("texts/glossary")["Buildings"],
                      .descriptions = Resources::LoadData("texts/buildings"),
                      .korean = Resources::LoadData("texts/korean")});
}

}  // namespace hearthmere
