// Puts a catalogue entry or a credits page onto the scroll.
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollCatalogue.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr char kCloseLabel[] = "Close_Schließen";
constexpr Vec3 kShownPage{0, 0, -1};
constexpr Vec3 kHiddenPage{0, 0, -400};
/// The tree sprites before the apple tree.
constexpr int kForestTreeKinds = 3;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.33f;

// Ties a name that a catalogue entry may list among its overlays to the step that switches that
// part on.
struct Overlay {
  std::string_view name;
  void (*switchOn)(InfoScroll_script&);
};

constexpr Overlay kOverlays[] = {
    {"outline", [](InfoScroll_script& scroll) { scroll.CardOutline->enabled = true; }},
    {"lot", [](InfoScroll_script& scroll) { scroll.BuildingLotBackground->enabled = true; }},
    {"bridge", [](InfoScroll_script& scroll) { scroll.Extra->enabled = true; }},
    {"trees", [](InfoScroll_script& scroll) { scroll.MakeForest(); }},
    {"boat", [](InfoScroll_script& scroll) { scroll.EnableBoat(); }},
    {"crook", [](InfoScroll_script& scroll) { scroll.EnableCrook(); }},
    {"hammer", [](InfoScroll_script& scroll) { scroll.EnableHammer(); }},
    {"disabled", [](InfoScroll_script& scroll) { scroll.EnableDisabledIcon(); }},
    {"points", [](InfoScroll_script& scroll) { scroll.ShowPointsOverview(); }},
    {"level start", [](InfoScroll_script& scroll) { scroll.gameStartScreen = true; }},
};

/// The size at which the sprite's longer side is one tile.
Vec2 TileSized(const Sprite& sprite) {
  // A picture of 200 by 100 becomes 1 by 0.5, so its shape is kept.
  const Vec2 size = sprite.picture->box.Size();
  return size / std::max(size.x, size.y);
}

std::string InBlue(const std::string& text) { return "<color=blue>" + text + "</color>"; }

}  // namespace

// Clear comes first because Present only adds to the scroll, and parts that the last entry used
// would otherwise stay. A credits page returns early: it is not recorded in ShownList and leaves
// ENTitle as it was.
void InfoScroll_script::SetByString(std::string SetString, int ShowAgainOption) {
  Clear();
  // The key must be longer than the prefix, so that a page character follows it. That one digit
  // counts from zero: '2' gives 2, the third page.
  if (SetString.size() > scroll::kCredits.size() && SetString.starts_with(scroll::kCredits)) {
    ShowCreditsPage(SetString[scroll::kCredits.size()] - '0');
    return;
  }
  // A key that the catalogue lacks throws before anything is recorded.
  const ScrollEntry entry = ComposeScroll(SetString);
  if (!ScrollsManager->ShownList.Contains(SetString)) {
    ScrollsManager->ShownList.push_back(SetString);
    ScrollsManager->SaveMyself();
  }
  // MakeForest reads ENTitle while Present runs, so the title is set before. The key is moved from
  // here and must not be used below.
  ENTitle = std::move(SetString);
  Present(entry);
  if (ShowAgainOption == kDismissibleScroll) {
    question_->Box().enabled = true;
    DeselectDoNotShow();
  }
  // This follows the question because DeselectDoNotShow puts the close button back beside it.
  if (MenuScript->OpenMenuString == menu::kGlossary) HideCloseButton();
}

void InfoScroll_script::ShowCreditsPage(int page) {
  Object& shown = creditsPages_->Child(page);
  shown.SetLocalPosition(kShownPage);
  const int pages = creditsPages_->ChildCount();
  shown.Child("PageNumber").Text().text =
      fmt::format(fmt::runtime(Game_script::LanguageCutout("{0} of {1}_{0} von {1}")), page + 1, pages);
  // Until the last page the button turns the page. The last page covers the scroll's own buttons
  // with its way to the main menu, so they take no taps there.
  if (page + 1 < pages) return LabelCloseButton("Next_Weiter");
  CloseButton->Box().enabled = false;
  question_->Box().enabled = false;
}

// The label's first child carries the same words, so both texts are set together.
void InfoScroll_script::LabelCloseButton(const std::string& label) {
  const Object& text = CloseButton->Child(0);
  text.Text().text = text.Child(0).Text().text = Game_script::LanguageCutout(label);
}

void InfoScroll_script::Present(const ScrollEntry& entry) {
  Icon->sprite = entry.icon;
  Icon->color = kWhite;
  // An overlay name that the table lacks is passed over. The loop runs before the icon is sized
  // because the size depends on whether it switched the card outline on.
  for (const auto& [name, switchOn] : kOverlays) {
    if (entry.overlays.Contains(name)) switchOn(*this);
  }
  // On a card a picture keeps its size among the layers; alone it takes the whole place.
  Icon->size = entry.icon && !CardOutline->enabled ? TileSized(*entry.icon) : Vec2(0);
  // Clear has emptied the lines, so an entry without a title or type line leaves them blank.
  if (!entry.title.empty()) SetTitle(entry.title);
  if (!entry.typeLine.empty()) {
    TypeStringText = entry.typeLine;
    TypeText->text = InBlue(TypeStringText);
    // Blink remembers the text it finds, so the type line is written before the routine starts.
    StartRoutine(routine::kBlinkNewCoroutine, BlinkNewCoroutine());
  }
  SetBody(entry.body);
}

void InfoScroll_script::SetTitle(const std::string& title) {
  if (language::IsKorean()) {
    TitleText->text = "<size=64>" + title + "</size>";
    return;
  }
  // The initial is cut by code point, as one letter can take several bytes: in "Äpfel" it is two
  // bytes long, and the rest from byte 2 on is "pfel".
  const std::string initial = EncodeUtf8(DecodeUtf8(title).substr(0, 1));
  TitleText->text = "<size=72>" + initial + "</size>" + title.substr(initial.size());
}

void InfoScroll_script::SetBody(const std::string& body) {
  // Indented lines need a straight left margin; the block as a whole stays under the title.
  const bool indented = body.find('\t') != std::string::npos;
  InfoText->text = body;
  InfoText->align = indented ? TextStyle::Align::kLeft : TextStyle::Align::kCentre;
  // The text is set before this, as its width is measured here. With the title at 0 and a block 8
  // wide, indented text starts at -4.
  InfoText->Self().SetLocalX(TitleText->Self().LocalXY().x - (indented ? InfoText->Size().x / 2 : 0));
}

// An existing body is followed by a blank line and then the red lines. With an empty body the
// first line break has nothing to part and is cut off. SetBody then places the longer text afresh.
void InfoScroll_script::AddNote(const List<std::string>& lines) {
  std::string body = InfoText->text;
  if (!body.empty()) body += "\n";
  for (const std::string& line : lines) body += "\n<color=red>" + line + "</color>";
  SetBody(body.starts_with('\n') ? body.substr(1) : body);
}

std::string InfoScroll_script::GetInfoText(const std::string& TitleToSwitch) {
  return ScrollBody(TitleToSwitch);
}

// Takes off what an entry, a table or a credits page put on the scroll. ENTitle, the tick and the
// question are left alone; Hide resets the last two.
void InfoScroll_script::Clear() {
  CloseButton->Box().enabled = true;
  Icon->sprite = nullptr;
  for (const Ref<TextMesh>& line : {TitleText, TypeText, InfoText}) line->text.clear();
  // A blink still under way would write the old type line back.
  StopRoutine(routine::kBlinkNewCoroutine);

  for (const Ref<SpriteView>& overlay : {CardOutline, BuildingLotBackground, Frame, Extra})
    overlay->enabled = false;
  Forest->SetActive(false);
  DisableCrook();
  DisableDisabledIcon();
  DisableHammer();
  DisableBoat();

  HidePointsOverview();
  ClearBuildingCost();
  HideHighscoreList();
  for (Object* page : creditsPages_->Children()) page->SetLocalPosition(kHiddenPage);
  LabelCloseButton(kCloseLabel);
  gameStartScreen = false;
}

// Each tree draws its own sprite from the first three, except in the orchard, where all take the
// last one.
void InfoScroll_script::MakeForest() {
  Forest->SetActive(true);
  for (Object* tree : Forest->Children()) {
    tree->Sprite().sprite = ENTitle == ground::kAppleOrchard
                                ? TreeSprites.back()
                                : TreeSprites[Random::Below(0, kForestTreeKinds)];
  }
}

void InfoScroll_script::EnableBoat() { BoatSprite->enabled = BoatSpriteShadow->enabled = true; }
void InfoScroll_script::DisableBoat() { BoatSprite->enabled = BoatSpriteShadow->enabled = false; }
void InfoScroll_script::EnableCrook() { CrookSprite->enabled = CrookSpriteShadow->enabled = true; }
void InfoScroll_script::DisableCrook() { CrookSprite->enabled = CrookSpriteShadow->enabled = false; }
void InfoScroll_script::EnableHammer() { HammerSprite->enabled = HammerSpriteShadow->enabled = true; }
void InfoScroll_script::DisableHammer() { HammerSprite->enabled = HammerSpriteShadow->enabled = false; }
void InfoScroll_script::EnableDisabledIcon() {
  DisabledSprite->enabled = DisabledSpriteShadow->enabled = true;
}
void InfoScroll_script::DisableDisabledIcon() {
  DisabledSprite->enabled = DisabledSpriteShadow->enabled = false;
}

Routine InfoScroll_script::BlinkNewCoroutine() { return Blink(TypeText); }

// The text mesh is taken by value because the routine outlives the call, and ShowHighscoreList
// clears TextToBlink right after starting it. Three rounds of 0.33 seconds on and 0.33 off last
// about two seconds and end with the text back in place.
Routine InfoScroll_script::Blink(Ref<TextMesh> line) {
  const std::string text = line->text;
  for (int i = 0; i < kBlinks; ++i) {
    co_await Seconds(kBlinkSeconds);
    line->text.clear();
    co_await Seconds(kBlinkSeconds);
    line->text = text;
  }
}

}  // namespace hearthmere
