// Every good, with all that the game says about it. Who makes a good and from what is the maker's
// record in Buildings.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/Math.h"
#include "scripts/Grounds.h"

namespace hearthmere {

/// The regency's groups of consumers, in the order of the menu's rows.
enum class Consumers : uint8_t { kNone, kProducing, kFarm, kProcessing, kForaging, kOther };

namespace good {

inline constexpr char kWood[] = "Wood";
inline constexpr char kPlanks[] = "Planks";
inline constexpr char kStone[] = "Stone";
inline constexpr char kWater[] = "Water";
inline constexpr char kWheat[] = "Wheat";
inline constexpr char kFlour[] = "Flour";
inline constexpr char kBread[] = "Bread";
inline constexpr char kPotato[] = "Potato";
inline constexpr char kEgg[] = "Egg";
inline constexpr char kApple[] = "Apple";
inline constexpr char kApplePie[] = "Apple Pie";
inline constexpr char kWildberrys[] = "Wildberrys";
inline constexpr char kJam[] = "Jam";
inline constexpr char kWool[] = "Wool";
inline constexpr char kCloth[] = "Cloth";
inline constexpr char kFish[] = "Fish";
inline constexpr char kLobster[] = "Lobster";
inline constexpr char kGold[] = "Gold";
inline constexpr char kDiamond[] = "Diamond";
inline constexpr char kJewellery[] = "Jewellery";
inline constexpr char kFaith[] = "Faith";
inline constexpr char kCoin[] = "Coin";

/// A material is built and scored with; a consumable can also be paired with a trade by the regency.
enum class Kind : uint8_t { kOther, kMaterial, kConsumable };

struct Record {
  std::string_view name;
  Kind kind = Kind::kOther;
  /// The points of a raw good; a made one is worth twice its maker's inputs.
  int points = 0;
  platform::Color colour = platform::kWhite;
  /// The card that makes it, for a good that no building makes.
  std::string_view card;
  std::string_view german;
  /// The plural on its own ("potatoes") and after a number ("jars of jam"), in both languages.
  std::string_view plural, germanPlural, afterNumber, germanAfterNumber;
  /// Unlocked when it is first made, unless its maker's name is.
  std::string_view achievement;
  /// The regency offers it to the consumers of these groups.
  std::array<Consumers, 2> offeredTo{};
};

// The order is the one in which a level lists what it may make.
// clang-format off
inline constexpr Record kRecords[] = {
    {.name = kWood, .kind = Kind::kMaterial, .points = 2, .colour = {0.509f, 0.345f, 0.183f}, .german = "Holz",
     .plural = "wood", .germanPlural = "Holz", .afterNumber = "wood", .germanAfterNumber = "Holz"},
    {.name = kStone, .kind = Kind::kMaterial, .points = 2, .colour = {0.585f, 0.585f, 0.585f},
     .german = "Stein", .afterNumber = "stone", .germanAfterNumber = "Stein"},
    {.name = kPlanks, .kind = Kind::kMaterial, .colour = {0.66f, 0.468f, 0.273f}, .german = "Bretter",
     .afterNumber = "planks", .germanAfterNumber = "Brettern"},
    {.name = kWildberrys, .kind = Kind::kMaterial, .points = 4, .colour = {0.668f, 0.109f, 0.234f},
     .german = "Waldbeeren", .afterNumber = "wildberries", .germanAfterNumber = "Waldbeeren",
     .achievement = "GathererI"},
    {.name = kGold, .kind = Kind::kMaterial, .points = 8, .colour = {0.965f, 0.832f, 0.379f}, .german = "Gold"},
    {.name = kWheat, .kind = Kind::kMaterial, .points = 6, .colour = {0.953f, 0.695f, 0.18f},
     .german = "Weizen", .afterNumber = "wheat", .germanAfterNumber = "Weizen"},
    {.name = kWool, .kind = Kind::kMaterial, .points = 4, .colour = {0.9f, 0.9f, 0.9f}, .card = ground::kShepherd,
     .german = "Wolle", .afterNumber = "wool", .germanAfterNumber = "Wolle"},
    {.name = kCloth, .kind = Kind::kMaterial, .colour = {0.887f, 0.824f, 0.633f}, .german = "Stoff",
     .afterNumber = "cloth", .germanAfterNumber = "Stoff"},
    {.name = kFlour, .kind = Kind::kMaterial, .colour = {0.887f, 0.824f, 0.633f}, .german = "Mehl",
     .afterNumber = "flour", .germanAfterNumber = "Mehl"},
    {.name = kWater, .kind = Kind::kMaterial, .points = 2, .colour = {0.586f, 0.652f, 0.918f}, .card = ground::kWell,
     .german = "Wasser"},
    {.name = kApple, .kind = Kind::kMaterial, .points = 4, .colour = {0.933f, 0.039f, 0.031f},
     .card = ground::kAppleOrchard, .german = "Apfel", .afterNumber = "apples", .germanAfterNumber = "Äpfeln",
     .achievement = "GathererII"},
    {.name = kEgg, .kind = Kind::kMaterial, .points = 4, .colour = {0.84f, 0.676f, 0.488f}, .german = "Ei",
     .afterNumber = "eggs", .germanAfterNumber = "Eiern"},
    {.name = kDiamond, .kind = Kind::kMaterial, .points = 12, .colour = {0.617f, 0.875f, 0.973f},
     .card = ground::kMine, .german = "Diamant", .afterNumber = "diamonds", .germanAfterNumber = "Diamanten"},
    {.name = kJewellery, .kind = Kind::kMaterial, .colour = {0.875f, 0.676f, 0.078f}, .german = "Schmuck",
     .afterNumber = "pieces of jewellery", .germanAfterNumber = "Schmuckstücken"},
    {.name = kPotato, .kind = Kind::kConsumable, .points = 6, .colour = {0.672f, 0.574f, 0.445f},
     .german = "Kartoffel", .plural = "potatoes", .germanPlural = "Kartoffeln", .afterNumber = "potatoes",
     .germanAfterNumber = "Kartoffeln", .offeredTo = {Consumers::kProducing, Consumers::kProcessing}},
    {.name = kFish, .kind = Kind::kConsumable, .points = 4, .colour = {0.328f, 0.554f, 0.523f},
     .german = "Fisch", .plural = "fish", .germanPlural = "Fische", .afterNumber = "fish",
     .germanAfterNumber = "Fisch", .offeredTo = {Consumers::kFarm}},
    {.name = kJam, .kind = Kind::kConsumable, .colour = {0.668f, 0.109f, 0.234f}, .german = "Marmelade",
     .plural = "jam", .germanPlural = "Marmelade", .afterNumber = "jars of jam",
     .germanAfterNumber = "Gläsern Marmelade", .offeredTo = {Consumers::kProcessing, Consumers::kForaging}},
    {.name = kLobster, .kind = Kind::kConsumable, .points = 8, .colour = {0.918f, 0.242f, 0.125f},
     .card = ground::kBoat, .german = "Hummer", .plural = "lobsters", .germanPlural = "Hummer",
     .afterNumber = "lobsters", .germanAfterNumber = "Hummern", .offeredTo = {Consumers::kFarm}},
    {.name = kBread, .kind = Kind::kConsumable, .colour = {0.668f, 0.508f, 0.281f}, .german = "Brot",
     .plural = "bread", .germanPlural = "Brote", .afterNumber = "bread", .germanAfterNumber = "Broten",
     .offeredTo = {Consumers::kProducing, Consumers::kProcessing}},
    {.name = kApplePie, .kind = Kind::kConsumable, .colour = {0.809f, 0.637f, 0.379f}, .german = "Apfelkuchen",
     .plural = "apple pies", .germanPlural = "Apfelkuchen", .afterNumber = "apple pies",
     .germanAfterNumber = "Apfelkuchen", .offeredTo = {Consumers::kFarm, Consumers::kForaging}},
    {.name = kFaith},
    {.name = kCoin},
};
// clang-format on

/// How many goods are of the kind.
constexpr int CountOf(Kind kind) {
  int count = 0;
  for (const Record& record : kRecords) count += record.kind == kind;
  return count;
}

/// Whether the list holds every good that is stocked, a material or a consumable, once, and no other.
template <std::size_t kSize>
constexpr bool EveryStockedGoodOnce(const char* const (&list)[kSize]) {
  for (const Record& record : kRecords) {
    int count = 0;
    for (const char* name : list) count += record.name == name;
    if ((count == 1) != (record.kind != Kind::kOther)) return false;
  }
  return true;
}

constexpr const Record* Find(std::string_view name) {
  for (const Record& record : kRecords) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

}  // namespace good
}  // namespace hearthmere
