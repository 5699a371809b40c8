/*
 * Sizes a menu's sheet to the slots in use and centres them on it in rows, band below band.
 * Configure reads the bands once; Arrange then measures them all, derives one common zoom from
 * their total height, fits the sheet and places the slots from the top down. Each band remembers
 * its last zoom, because the next Arrange needs it to recover the unzoomed scale.
 */
#include "scripts/Economy/SheetLayout_script.h"

namespace hearthmere {

REGISTER_COMPONENT(SheetLayout_script);

namespace {

using Band = SheetLayout_script::Band;

/// The margins keep the slots off the frame, and at the top off the heading's ribbon.
constexpr float kSideMargin = 0.23f, kTopMargin = 0.38f, kBottomMargin = 0.26f;
/// Enough for the heading and the captions.
constexpr float kLeastWidth = 4.4f;
constexpr float kCaptionHeight = 0.46f;
constexpr float kShadowOverhang = 0.5f;

Ref<Object> Part(const Object& menu, const Node& path) {
  const Ref<Object> part = menu.FindChild(path.scalar);
  if (!part) path.Fail(fmt::format("the menu has no \"{}\"", path.scalar));
  return part;
}

// The path names one slot, and its siblings of the same name become the band's other slots, in
// child order.
Band ReadBand(const Object& menu, const Node& node) {
  Band band;
  const Ref<Object> first = Part(menu, node["slots"]);
  for (Object* sibling : first->Parent()->Children()) {
    if (sibling->Name() == first->Name()) band.slots.push_back(sibling);
  }
  if (const Node* caption = node.Find("caption")) band.caption = Part(menu, *caption);
  if (const Node* rise = node.Find("rise")) rise->Into(band.rise);
  node["columns"].Into(band.columns);
  node["cell"].Into(band.cell);
  band.scale = first->LocalScale().x;
  return band;
}

// Rounds up: 7 slots in 3 columns need (7 + 2) / 3 = 3 rows. For a count of 0 this is 0, by which
// Columns would divide, so callers must rule that out.
int Rows(const Band& band, int count) { return (count + band.columns - 1) / band.columns; }

/// No more than the rows need, so that the last row is not left with a stray slot.
int Columns(const Band& band, int count) { return (count + Rows(band, count) - 1) / Rows(band, count); }

// The size before zooming. An empty band takes no room, not even for its caption.
Vec2 SizeOf(const Band& band, int count) {
  if (count == 0) return Vec2(0);
  const Vec2 slots = Vec2(Columns(band, count), Rows(band, count)) * band.cell * band.scale;
  return slots + Vec2(0, band.caption ? kCaptionHeight : 0);
}

void LayOut(Band& band, int count, float top, float zoom) {
  if (band.caption) {
    band.caption->SetActive(count > 0);
    band.caption->SetLocalY(top - kCaptionHeight * zoom / 2);
    top -= kCaptionHeight * zoom;
  }
  for (int i = 0; i < band.slots.Count(); ++i) band.slots[i]->SetActive(i < count);

  // An empty band's slots keep their old scale, so the zoom that belongs to that scale has to stay
  // too.
  if (count > 0) band.zoom = zoom;
  const float scale = band.scale * zoom;
  for (int i = 0; i < count; ++i) {
    const int columns = Columns(band, count), row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // In cells from the band's top centre. Five slots in at most 4 columns make rows of 3 and 2;
    // slot 3 starts the second row at x = 0 - 0.5 and y = -1 - 0.5, so the shorter row is centred
    // as well.
    const Vec2 middle = Vec2(i % columns, -row) - Vec2(inRow - 1, 1) / 2.0f;
    band.slots[i]->SetLocalXY(Vec2(0, top) + (middle * band.cell + Vec2(0, band.rise)) * scale);
    band.slots[i]->SetLocalScale(scale);
  }
}

}  // namespace

void SheetLayout_script::Configure(Fields& fields) {
  fields.Read("top", top_);
  fields.Read("bottom", bottom_);
  const Node* bands = fields.Take("bands");
  if (!bands) fields.Fail("bands", "a sheet needs its bands");
  for (const Node& band : bands->items) bands_.push_back(ReadBand(Self(), band));
}

// Needs one count for each band, in the order of the configured bands, and none above the band's
// number of slots.
void SheetLayout_script::Arrange(const List<int>& counts) {
  // The slots stand at the scale that the scene gives them on this screen, which may have changed since.
  for (Band& band : bands_) band.scale = band.slots.front()->LocalScale().x / band.zoom;
  Vec2 content(0);
  for (int i = 0; i < bands_.Count(); ++i) {
    const Vec2 size = SizeOf(bands_[i], counts[i]);
    content = {std::max(content.x, size.x), content.y + size.y};
  }
  // The margins are not zoomed, so they are taken off first. With room 6, content of height 8 gets
  // zoom 0.75, while height 4 keeps zoom 1. Width has no influence.
  const float room = top_ - bottom_ - kTopMargin - kBottomMargin;
  const float zoom = room / std::max(room, content.y);
  const Vec2 sheet = content * zoom + Vec2(2 * kSideMargin, kTopMargin + kBottomMargin);
  FitSheet({std::max(sheet.x, kLeastWidth), sheet.y});

  // The sheet's upper edge lies half its height above the middle of the room; the slots start one
  // margin below it.
  float top = (top_ + bottom_ + sheet.y) / 2 - kTopMargin;
  for (int i = 0; i < bands_.Count(); ++i) {
    LayOut(bands_[i], counts[i], top, zoom);
    top -= SizeOf(bands_[i], counts[i]).y * zoom;
  }
}

void SheetLayout_script::FitSheet(Vec2 size) {
  const float middle = (top_ + bottom_) / 2;
  Object& sheet = Self().Child("Sheet");
  sheet.SetLocalY(middle);
  // The box takes the panel's size too, so that the area that reacts matches the picture.
  sheet.Child("Panel").Sprite().size = sheet.Child("Panel").Box().size = size;
  sheet.Child("Shadow").Sprite().size = size + kShadowOverhang;
  Self().Child("NameTag").SetLocalY(middle + size.y / 2);
}

}  // namespace hearthmere
