// The tables of poses and animations.
#include "scripts/_NPC/Poses.h"

#include "scripts/_NPC/Tasks.h"

namespace hearthmere {
namespace {

using Tool = Pose::Tool;
using Rod = Pose::Rod;

// Holds the villagers' poses and animations as two constant tables joined by name. An animation is
// a list of pose names, each with the number of steps it lasts; FramesOf unrolls it into one name
// for each step, and PoseNamed turns such a name into the pose to show. The names are matched only
// at run time, and a pose name without an entry gives the rest pose instead of an error.
constexpr float kCrouch = 0.9f;
constexpr float kStoop = 0.975f;
// The angles of tools are in radians, unlike the lean of the body: the pick swings from about -62
// through 17 to 65 degrees. The mirrored strokes share these three values, so a change here alters
// both directions.
constexpr Tool kPickRaised{{0.058f, 0.371f}, -1.0858217f};
constexpr Tool kPickFalling{{-0.223f, 0.409f}, 0.2978928f};
constexpr Tool kPickStruck{{-0.293f, 0.1819f}, 1.1392462f};
// These names go with the side on which the pan is held: the left one with a negative x in the
// poses below, the right one with a positive x.
constexpr char kPanRight[] = "Gold Pan Animation A";
constexpr char kPanLeft[] = "Gold Pan Animation B";
constexpr char kFromBehind[] = "Fisherman Back";

// An entry gives only what differs from rest; the other fields keep the defaults of Pose. The
// named fields must stand in the order in which Pose declares them, or the table does not compile.
const std::map<std::string_view, Pose> kPoses = {
    {"DefaultLow", {.squash = kCrouch}},
    {"TipA", {.lean = 4}},
    {"TipB", {.lean = -4}},
    {"TipALow", {.squash = kCrouch, .lean = 4}},
    {"TipBLow", {.squash = kCrouch, .lean = -4}},
    {"RunningA", {.lift = 0.014f, .lean = -4}},
    {"RunningB", {.lift = 0.014f, .lean = 4}},
    {"HopA", {.liftInTiles = 0.02f}},
    {"HopB", {.liftInTiles = 0.025f}},
    {"CarryingA", {.liftInTiles = 0.02f, .lean = -4}},
    {"CarryingB", {.liftInTiles = 0.02f, .lean = 4}},
    {"HoeingA", {.tool = Tool{{-0.092f, 0.134f}, -0.26153758f}}},
    {"HoeingB", {.squash = kStoop, .tool = Tool{{-0.1f, 0.112f}, -0.026337016f}}},
    {"HoeingC", {.squash = kStoop, .tool = Tool{{-0.036f, 0.119f}, 0.2617994f}}},
    {"HoeingD", {.squash = kStoop, .tool = Tool{{0.003f, 0.122f}, 0.4691096f}}},
    {"DiggingA", {.tool = Tool{{-0.013f, 0.207f}, 0.7137f}}},
    {"DiggingB", {.squash = kStoop, .tool = Tool{{-0.016f, 0.128f}, 0.7137f}}},
    {"DiggingC", {.squash = kStoop, .tool = Tool{{-0.0519f, 0.15499f}, 0.39667845f}}},
    {"DiggingD", {.squash = kStoop, .tool = Tool{{-0.0519f, 0.15499f}, -0.37903315f}}},
    {"CuttingStoneA", {.lean = -5, .tool = kPickRaised}},
    {"CuttingStoneB", {.lean = 1, .tool = kPickFalling}},
    {"CuttingStoneC", {.lean = 10, .tool = kPickStruck}},
    {"CuttingStoneD", {.lean = 5, .mirrored = true, .tool = kPickRaised}},
    {"CuttingStoneE", {.lean = -1, .mirrored = true, .tool = kPickFalling}},
    {"CuttingStoneF", {.lean = -10, .mirrored = true, .tool = kPickStruck}},
    {"ProspectingA", {.squash = kStoop, .tool = Tool{{-0.022f, 0.15f}, 0}, .toolSprite = kPanLeft}},
    {"ProspectingB", {.squash = kStoop, .tool = Tool{{-0.027f, 0.15f}, 0}, .toolSprite = kPanLeft}},
    {"ProspectingC", {.squash = kStoop, .tool = Tool{{0.022f, 0.15f}, 0}, .toolSprite = kPanRight}},
    {"ProspectingD", {.squash = kStoop, .tool = Tool{{0.027f, 0.15f}, 0}, .toolSprite = kPanRight}},
    {"FishingNorth0", {.bodySprite = kFromBehind, .rod = Rod{side::kNorth, 0}}},
    {"FishingNorth1", {.bodySprite = kFromBehind, .rod = Rod{side::kNorth, 1}}},
    {"FishingNorth2", {.bodySprite = kFromBehind, .rod = Rod{side::kNorth, 2}}},
    {"FishingSouth0", {.rod = Rod{side::kSouth, 0}}},
    {"FishingSouth1", {.rod = Rod{side::kSouth, 1}}},
    {"FishingSouth2", {.rod = Rod{side::kSouth, 2}}},
    {"FishingEast0", {.lean = 4, .rod = Rod{side::kEast, 0}}},
    {"FishingEast1", {.rod = Rod{side::kEast, 1}}},
    {"FishingEast2", {.lean = 8, .rod = Rod{side::kEast, 2, true}}},
    {"FishingWest0", {.lean = -4, .rod = Rod{side::kWest, 0}}},
    {"FishingWest1", {.rod = Rod{side::kWest, 1}}},
    {"FishingWest2", {.lean = -8, .rod = Rod{side::kWest, 2, true}}},
};

/// A pose and the steps for which it lasts.
struct Hold {
  // Should be a key of kPoses, or "Default"; a misspelt name shows as standing at rest.
  const char* pose;
  // Must not be negative, since FramesOf passes it on as a count of copies.
  int steps = 1;
};

// "Default" has no entry in kPoses on purpose of the lookup: PoseNamed falls back to the rest pose
// for it. An entry of that name would change each animation that passes through rest.
constexpr Hold kRest{"Default"};

// Takes ten steps for a full stride, where the common gait takes six.
const List<Hold> kRoyalGait = {{"Default", 2}, {"RunningA", 3}, {"Default", 2}, {"RunningB", 3}};

// The keys for fishing must be the animation's prefix followed by a name from side::kNames,
// because the side is appended to the prefix. The four idle animations last 16 steps each, and the
// low ones also begin and end upright, so they can follow the others without a jump.
const std::map<std::string_view, List<Hold>> kAnimations = {
    {animation::kIdle1, {kRest, {"TipA", 4}, kRest, {"TipB", 4}, kRest, {"TipA", 4}, kRest}},
    {animation::kIdle2, {kRest, {"TipB", 4}, kRest, {"TipA", 4}, kRest, {"TipB", 4}, kRest}},
    {animation::kIdle1Low,
     {kRest, {"TipALow", 4}, {"DefaultLow"}, {"TipBLow", 4}, {"DefaultLow"}, {"TipALow", 4}, kRest}},
    {animation::kIdle2Low,
     {kRest, {"TipBLow", 4}, {"DefaultLow"}, {"TipALow", 4}, {"DefaultLow"}, {"TipBLow", 4}, kRest}},
    {animation::kRunning, {kRest, {"RunningA", 2}, kRest, {"RunningB", 2}}},
    {animation::kStop, {kRest, kRest}},
    {animation::kHop, {{"HopA"}, {"HopB", 2}, {"HopA"}, kRest}},
    {animation::kCarrying, {{"CarryingA", 2}, {"Default", 2}, {"CarryingB", 2}, {"Default", 2}}},
    {animation::kHoeing, {{"HoeingA", 3}, {"HoeingB", 2}, {"HoeingC"}, {"HoeingD", 2}}},
    {animation::kDigging, {{"DiggingC", 2}, {"DiggingA", 2}, {"DiggingB", 2}, {"DiggingC"}, {"DiggingD", 2}}},
    {animation::kCuttingStone, {{"CuttingStoneA", 3}, {"CuttingStoneB"}, {"CuttingStoneC", 5}}},
    {animation::kCuttingStoneReversed, {{"CuttingStoneD", 3}, {"CuttingStoneE"}, {"CuttingStoneF", 5}}},
    {animation::kProspect,
     {{"ProspectingA"},
      {"ProspectingB"},
      {"ProspectingA"},
      {"ProspectingC"},
      {"ProspectingD"},
      {"ProspectingC"}}},
    {"ThrowFishingRodNorth", {{"FishingNorth0", 3}, {"FishingNorth1", 1}}},
    {"ThrowFishingRodEast", {{"FishingEast0", 3}, {"FishingEast1", 1}}},
    {"ThrowFishingRodSouth", {{"FishingSouth0", 3}, {"FishingSouth1", 1}}},
    {"ThrowFishingRodWest", {{"FishingWest0", 3}, {"FishingWest1", 1}}},
    {"CatchFishNorth", {{"FishingNorth0", 5}, kRest}},
    {"CatchFishEast", {{"FishingEast0", 5}, kRest}},
    {"CatchFishSouth", {{"FishingSouth0", 5}, kRest}},
    {"CatchFishWest", {{"FishingWest0", 5}, kRest}},
};

}  // namespace

// The reference stays good for the rest of the program, since both the table and the rest pose are
// static.
const Pose& PoseNamed(std::string_view name) {
  static constexpr Pose kRestPose;
  const auto found = kPoses.find(name);
  return found == kPoses.end() ? kRestPose : found->second;
}

// The hop, for example, becomes HopA, HopB, HopB, HopA, Default. An unknown animation gives an
// empty list, which the caller must be ready for.
List<std::string> FramesOf(std::string_view name, bool royal) {
  List<std::string> frames;
  const auto found = kAnimations.find(name);
  if (found == kAnimations.end()) return frames;
  // Only running differs for the King. The lookup above comes first, so the common entry for
  // running must exist for him too.
  const bool strides = royal && name == animation::kRunning;
  for (const Hold& hold : strides ? kRoyalGait : found->second) {
    frames.insert(frames.end(), hold.steps, hold.pose);
  }
  return frames;
}

}  // namespace hearthmere
