// What the real renderer puts on the screen.
#include <SDL_image.h>

#include "platform/sdl/Renderer.h"
#include "platform/sdl/Sdl.h"
#include "tests/support/EngineTest.h"

namespace platform {
namespace {

class RendererTest : public EngineTest {
 protected:
  static SpriteView& Put(std::string_view picture, Vec3 position, Color color = kWhite) {
    auto& view = NewObject("").Add<SpriteView>();
    view.Self().SetPosition(position);
    view.sprite = Resources::LoadPicture(picture);
    view.color = color;
    return view;
  }

  /// Frames that are worked out but not drawn.
  void Build(int frames) {
    while (frames-- > 0) host.renderer().Build(engine.scene, host.ScreenSize());
  }

  // Asks for the whole atlas page, so the answer is the same for each picture that shares it.
  bool Holds(const SpriteView& view) { return host.renderer().Holds(view.sprite->picture->page); }

  /// The screen's pixels as 0xRRGGBB, row by row.
  List<Uint32> Draw() {
    // Goes through the saved file and back, so the tests compare what was really drawn. Rows of
    // four-byte pixels have no padding in SDL, which lets the surface be read as one block; the
    // mask then clears the unused top byte.
    const std::string file = folder.Path() / "shot.png";
    host.Save(engine.scene, file);
    const auto loaded = Own(IMG_Load(file.c_str()), file);
    const auto shot = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XRGB8888, 0), file);
    const auto* first = static_cast<const Uint32*>(shot->pixels);
    List<Uint32> pixels(first, first + std::ptrdiff_t{shot->w} * shot->h);
    for (Uint32& pixel : pixels) pixel &= 0xffffff;
    return pixels;
  }
};

TEST_F(RendererTest, DepthDecidesWhatIsSeen) {
  // The nearest is made first, so the order of making cannot pass for depth. The blue one lies
  // behind the camera, and the pixel looked at is the middle of the screen.
  Put("white", {0, 0, -2}, {0, 1, 0, 1});
  Put("white", {0, 0, -1}, {1, 0, 0, 1});
  Put("white", {0, 0, -200}, {0, 0, 1, 1});
  EXPECT_EQ(Draw()[480 * 540 + 270], 0x00ff00u);
}

TEST_F(RendererTest, TilesMeetWithoutSeamsAtEveryZoom) {
  for (int i = 0; i < 60 * 60; ++i)
    Put("white", Vec3(i % 60 - 30, i / 60 - 30, 0)).Self().SetRotation(i % 4 * 90.0f);
  // A crooked place lets the edges of the tiles fall between pixels, where the background could
  // shine through.
  camera.Self().SetXY({0.123f, 0.457f});
  for (const float pixelsATile : {20.0f, 37.3f, 96.0f, 400.0f}) {
    // The size is half the height of the view in units. At 20 pixels a tile the screen shows 27 by
    // 48 tiles, still within the 60 by 60 laid out.
    camera.size = 480 / pixelsATile;
    EXPECT_EQ(std::ranges::count(Draw(), 0xffffffu), 540 * 960) << pixelsATile;
  }
}

TEST_F(RendererTest, AnUprightSpriteStandsHoweverItsObjectAndTheCameraTurn) {
  SpriteView& castle = Put("building-castle", {0, 0, 0});
  const List<Uint32> standing = Draw();
  camera.Self().SetRotation(90);
  castle.Self().SetRotation(180);
  // Shows that the turns do change the picture, without which the match below would say nothing.
  EXPECT_FALSE(Draw() == standing);
  castle.upright = true;
  EXPECT_TRUE(Draw() == standing);
}

TEST_F(RendererTest, TextSurvivesAFullGlyphCache) {
  auto& text = NewObject("").Add<TextMesh>();
  text.text = "Hearthmere\n숲 타일에서";
  text.fontSize = 90;
  const List<Uint32> first = Draw();
  // Makes sure that there is text to see; two empty pictures would be equal as well.
  EXPECT_GT(std::ranges::count(first, 0x43302bu), 1000);
  // The text's own font size is the counter. Each size needs new glyphs, which crowd out those of
  // size 90, and these must come back just as they were.
  for (text.fontSize = 200; text.fontSize < 208; ++text.fontSize) Draw();
  text.fontSize = 90;
  EXPECT_TRUE(Draw() == first);
}

// The badges of the achievements' first and last pages lie on atlas pages of their own.
TEST_F(RendererTest, APageLongOutOfViewLeavesMemoryAndIsReadAgainWhenDrawn) {
  SpriteView& badge = Put("achievement-woodcutter", {0, 0, 0});
  const List<Uint32> shown = Draw();
  badge.enabled = false;
  Build(10);
  EXPECT_TRUE(Holds(badge)) << "a page seen a moment ago stays";
  // Frames that are built count towards a page's age without being drawn, so this long absence
  // needs no 600 pictures.
  Build(600);
  EXPECT_FALSE(Holds(badge));
  badge.enabled = true;
  EXPECT_TRUE(Draw() == shown);
}

TEST_F(RendererTest, APageComingInTakesThePlaceOfThoseThatWentOutOfView) {
  SpriteView& first = Put("achievement-woodcutter", {0, 0, 0});
  SpriteView& kept = Put("white", {2, 0, 0});
  Draw();
  first.enabled = false;
  // Two frames out of view are not enough to lose the page. It goes once another page needs to
  // come in, while the page of `kept`, in view throughout, stays.
  Build(2);
  EXPECT_TRUE(Holds(first));
  const SpriteView& last = Put("achievement-bread-total", {0, 0, 0});
  Draw();
  EXPECT_FALSE(Holds(first));
  EXPECT_TRUE(Holds(last));
  EXPECT_TRUE(Holds(kept));
}

/// The baked art with the goods' page cut short, as a damaged install has it.
class DamagedPageTest : public testing::Test {
 protected:
  // Works on a copy, since the cut would spoil the art that the other tests read. A hundred bytes
  // still hold a PNG's signature and header, but not the whole picture. Returning the folder lets
  // the damage be done before Content opens it.
  static std::filesystem::path WithDamagedPage(const std::filesystem::path& assets) {
    copy(Content::Locate("") / "baked", assets / "baked", std::filesystem::copy_options::recursive);
    std::filesystem::resize_file(assets / "baked/atlas-goods.png", 100);
    return assets;
  }

  // The order matters: each member is built from those above it and is destroyed before them.
  hearthmere::TemporaryFolder folder;
  Content content{WithDamagedPage(folder.Path())};
  OffscreenHost host{content.atlas()};
  Store store;
  Engine engine{host, content, store, 1};
};

TEST_F(DamagedPageTest, LeavesOutThePicturesOfAPageThatCannotBeReadAndTellsItOnce) {
  // This fixture does not build on EngineTest, so the test has to bring its own camera.
  NewObject("Camera").Add<Camera>().Self().SetZ(-100);
  for (const char* picture : {"good-wood", "white"}) {
    NewObject("").Add<SpriteView>().sprite = Resources::LoadPicture(picture);
  }
  // Three shots, so that a report made anew for each frame would be counted more than once.
  for (int shot = 0; shot < 3; ++shot) host.Save(engine.scene, folder.Path() / "shot.png");
  EXPECT_EQ(std::ranges::count_if(host.log,
                                  [](const std::string& line) {
                                    return line.starts_with("cannot read") &&
                                           line.find("atlas-goods.png") != line.npos;
                                  }),
            1);
  EXPECT_TRUE(host.renderer().Holds(Resources::LoadPicture("white")->picture->page));
}

}  // namespace
}  // namespace platform
