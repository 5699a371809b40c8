// Scene files: what they can say, and how a wrong one is reported.
#include "platform/scene/SceneNumbers.h"
#include "tests/support/EngineTest.h"

namespace platform {
namespace {

// Names of the objects in the order in which their Start ran. Load empties it first, so a test
// sees the starts of the scene it loaded last.
List<std::string> started;

struct Early : Component {
  void Start() override { started.push_back(Self().Name()); }
};
// Notes its start just as Early does; it is a type of its own so that a scene's `start` list can
// put it elsewhere in the order.
struct Late : Early {};
struct Linked : Early {
  // The scene gives the name of an object, and the field turns it into a reference to that object.
  void Configure(Fields& fields) override { fields.Read("to", to); }
  Ref<Object> to;
};
REGISTER_COMPONENT(Early);
REGISTER_COMPONENT(Late);
REGISTER_COMPONENT(Linked);
// Scenes write this as $testDots: `count: $testDots` below makes three objects named Dot.
REGISTER_SCENE_NUMBER(testDots, 3);

class ContentTest : public EngineTest {
 protected:
  // Writes the text as the scene's file, loads it and runs one frame, in which the Start steps of
  // the new objects come. An error in the file leaves this method as a ContentError, which the
  // tests of wrong files wait for.
  void Load(const std::string& scene, std::string_view text) {
    started.clear();
    WriteFile("scenes/" + scene + ".yaml", text);
    App::LoadScene(scene);
    Frames(1);
  }
};

TEST_F(ContentTest, TemplatesAreFilledRepeatedAndOverridden) {
  WriteFile("templates/Sign.yaml", R"(
with: {label: none, width: 2}
Collider: {size: [$width-0.5, 1]}
children: [{name: Label, Text: {text: "<$label>", fontSize: 20}}])");
  // The portrait block replaces the position, so the grid starts at (0, 1). With two columns and a
  // step of (2, -1), Sign1 lies in column 1 of row 0, at (0 + 2, 1) = (2, 1), and Sign2 in column
  // 0 of row 1, at (0, 1 - 1) = (0, 0).
  WriteFile("scenes/signs.yaml", R"(
- use: Sign
  name: Sign$i
  position: [1, 0]
  portrait: {position: [0, 1]}
  landscape: {scale: 9}
  grid: {columns: 2, step: [2, -1]}
  each: [{}, {with: {label: b, width: 4}}, {change: {Label: {Text: {fontSize: 40}}}, children: [{name: Extra}]}])");
  Load("Signs",
       "objects: [{include: scenes/signs}, {name: Dots, children: [{name: Dot, count: $testDots}]}]");

  EXPECT_EQ(Require("Sign0").Child("Label").Text().text, "<none>");
  EXPECT_EQ(Require("Sign1").Child("Label").Text().text, "<b>");
  // The entry's width of 4 goes into the template's `$width-0.5`, which makes 3.5.
  EXPECT_EQ(Require("Sign1").Box().size, Vec2(3.5f, 1));
  EXPECT_EQ(Require("Sign1").XY(), Vec2(2, 1));
  EXPECT_EQ(Require("Sign2").XY(), Vec2(0, 0));
  // The landscape block's scale of 9 must leave no trace while the screen is in portrait.
  EXPECT_EQ(Require("Sign2").Scale(), Vec2(1));
  EXPECT_EQ(Require("Sign2").Child(0).Text().fontSize, 40);
  // Children given by an entry are added behind those of the template, so Label stays child 0.
  EXPECT_EQ(Require("Sign2").Child(1).Name(), "Extra");
  EXPECT_EQ(Require("Dots").ChildCount(), 3) << "the number that the program gives";
}

TEST_F(ContentTest, EachShapeOfScreenTakesItsOwnOverrides) {
  WriteFile("scenes/shapes.yaml", "[{name: Sign, narrow: {scale: 2}, wide: {scale: 3}}]");
  // The size is stated for portrait in the landscape rows too, and turning the screen does not
  // change the choice. Width by height, 540:960 is 0.56 and takes neither override, 1080:2400 is
  // 0.45 and takes narrow, 1536:2048 is 0.75 and takes wide, as does a square.
  const struct {
    glm::ivec2 size;
    Orientation orientation;
    float scale;
  } kCases[] = {
      {{540, 960}, Orientation::kPortrait, 1},   {{540, 960}, Orientation::kLandscape, 1},
      {{1080, 2400}, Orientation::kPortrait, 2}, {{1080, 2400}, Orientation::kLandscape, 2},
      {{1536, 2048}, Orientation::kPortrait, 3}, {{1536, 2048}, Orientation::kLandscape, 3},
      {{1080, 1080}, Orientation::kPortrait, 3},
  };
  for (const auto& [size, orientation, scale] : kCases) {
    host.portraitSize = size;
    host.SetOrientation(orientation);
    Frames(1);
    Load("Shapes", "objects: [{include: scenes/shapes}]");
    EXPECT_EQ(Require("Sign").Scale(), Vec2(scale)) << size.x << "x" << size.y;
  }
}

TEST_F(ContentTest, ASceneAskedForAsTheWindowChangesIsPlannedForItsNewShape) {
  WriteFile("scenes/shapes.yaml", "[{name: Sign, narrow: {scale: 2}}]");
  Load("Shapes", "objects: [{include: scenes/shapes}]");
  // Makes sure that the first load was not narrow already; otherwise the 2 at the end would prove
  // nothing about the resize.
  ASSERT_EQ(Require("Sign").Scale(), Vec2(1));
  // No frame passes between the resize and the request.
  host.portraitSize = {1080, 2400};
  Load("Shapes", "objects: [{include: scenes/shapes}]");
  EXPECT_EQ(Require("Sign").Scale(), Vec2(2));
}

TEST_F(ContentTest, AShownSceneTakesWhatEachNewShapeOfScreenSaysOtherwise) {
  WriteFile("templates/Badge.yaml",
            "{Sprite: {picture: white, size: [1, 1]}, landscape: {Sprite: {size: [2, 1]}}}");
  Load("Live", R"(
objects:
  - name: Panel
    position: [1, 2]
    scale: 1.5
    landscape: {position: [3, 0], scale: 1}
    narrow: {scale: 0.75}
    children:
      - {name: Frame, portrait: {children: [{name: Sprig}]}}
      - {name: Label, Text: {text: a, fontSize: 20}, landscape: {Text: {fontSize: 30}}})");
  Object& panel = Require("Panel");
  // Made by the running game and not listed in the scene file, yet its template's landscape block
  // has to follow the screen as well.
  Object& badge = engine.scene.Instantiate(*Resources::LoadTemplate("Badge"));
  // What the game has done with them since they were made stays done.
  panel.SetLocalPosition({1.5f, 2, 0});
  // The landscape block of Label speaks of the font size alone, so a text set by the game has to
  // outlive each change of shape.
  panel.Child("Label").Text().text = "b";

  // The game moved the panel by 0.5 to the right, and that shift is kept on top of what the file
  // says: landscape puts it at 3 + 0.5 = 3.5, portrait at 1 + 0.5 = 1.5. Where landscape and
  // narrow both set the scale, narrow wins with 0.75. The last row goes back to the first shape,
  // so a change that piled up or was not undone would show there.
  const struct {
    glm::ivec2 size;
    Orientation orientation;
    Vec2 position;
    float scale, fontSize;
    bool sprig;
    Vec2 badge;
  } kShapes[] = {
      {{540, 960}, Orientation::kLandscape, {3.5f, 0}, 1, 30, false, {2, 1}},
      {{1080, 2400}, Orientation::kPortrait, {1.5f, 2}, 0.75f, 20, true, {1, 1}},
      {{1080, 2400}, Orientation::kLandscape, {3.5f, 0}, 0.75f, 30, false, {2, 1}},
      {{540, 960}, Orientation::kPortrait, {1.5f, 2}, 1.5f, 20, true, {1, 1}},
  };
  for (const auto& [size, orientation, position, scale, fontSize, sprig, badgeSize] : kShapes) {
    host.portraitSize = size;
    host.SetOrientation(orientation);
    Frames(1);
    EXPECT_EQ(panel.LocalXY(), position);
    EXPECT_EQ(panel.LocalScale(), Vec2(scale));
    EXPECT_EQ(panel.Child("Label").Text().fontSize, fontSize);
    EXPECT_EQ(panel.Child("Label").Text().text, "b");
    EXPECT_EQ(panel.Child("Frame").ChildCount(), sprig ? 1 : 0);
    EXPECT_EQ(badge.Sprite().size, badgeSize);
  }
}

TEST_F(ContentTest, AFieldThatOnlyOneShapeOfScreenSetsIsRefusedSinceAResizeCouldNotSetItBack) {
  // Loading in portrait succeeds. The refusal comes in the frame that takes up the landscape
  // shape, and its message names the scene's file and the field.
  Load("Offset", R"(
objects:
  - name: Plate
    Sprite: {picture: white}
    landscape: {Sprite: {offset: [0, -1]}})");
  host.SetOrientation(Orientation::kLandscape);
  EXPECT_THAT([&] { Frames(1); },
              testing::ThrowsMessage<ContentError>(testing::AllOf(
                  testing::StartsWith("assets/scenes/Offset.yaml:"), testing::HasSubstr("\"offset\""))));
}

TEST_F(ContentTest, StartStepsFollowTheStatedOrderAndNamesMeanTheNearest) {
  // Objects in neither list start between `first` and `last`, and a child starts before its
  // parent, although the parent stands first in the file. Of the two Twins, the one under `last`
  // comes earlier in the file, but the sibling of `child` is nearer and is the one meant.
  Load("Order", R"(
start: {first: [Early], last: [Late]}
objects:
  - {name: last, Late: {}, children: [{name: Twin}]}
  - {name: parent, Linked: {}, children: [{name: child, Linked: {to: Twin}}, {name: Twin}]}
  - {name: first, Early: {}})");
  EXPECT_THAT(started, testing::ElementsAre("first", "child", "parent", "last"));
  EXPECT_EQ(Require<Linked>("child")->to->Parent()->Name(), "parent");
}

TEST_F(ContentTest, AWrongFileIsReportedWithItsLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"position: [0, high]", "expected a number, not \"high\""},
      {"Sprite: {picture: no-such}", "there is no picture \"no-such\""},
      {"Collider: {sise: 1}", "Collider has no field \"sise\""},
      {"Colider: {}", "\"Colider\" is neither"},
      {"Linked: {to: Nobody}", "no object is named \"Nobody\""},
      {"use: Nothing", "there is no templates/Nothing.yaml"},
      {"name: Again", "\"name\" stands twice"},
      {"tag: a: b", "illegal map value"},
      {"children: [{name: Dot, count: $noSuchNumber}]", "the game gives scenes no number \"$noSuchNumber\""},
  };
  for (int number = 0; const auto& [line, reason] : cases) {
    // A name of its own for each case, so that the path in the message can belong to no other
    // case's file.
    const std::string scene = fmt::format("Wrong{}", number++);
    const auto load = [&, line = line] { Load(scene, fmt::format("objects:\n  - name: A\n    {}\n", line)); };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                          testing::StartsWith(fmt::format("assets/scenes/{}.yaml:3: {}", scene, reason))));
  }
}

}  // namespace
}  // namespace platform
