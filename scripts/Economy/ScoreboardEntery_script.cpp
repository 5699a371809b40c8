/*
 * Drives one line of two numbers, each a text with a shadow. Start has to run first, since it
 * finds the texts and notes their resting colour. A highlight runs as a routine that leaves its
 * text green, until Activate stops the routines and restores the resting look.
 */
#include "scripts/Economy/ScoreboardEntery_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Routines.h"

namespace hearthmere {

REGISTER_COMPONENT(ScoreboardEntery_script);

namespace {

enum RowChild { kRowBackground, kRowIcon, kRowCount, kRowPlus };

constexpr float kRowBlinkSeconds = 0.33f;
constexpr int kFontSize = 20;

// Step 0 hides the text and step 5 shows it, so the six steps make three blinks in about two
// seconds and end with the text visible. The shadow is not touched.
Routine Celebrate(Ref<TextMesh> text) {
  text->color = {0, 1, 0, 1};
  for (int step = 0; step < 6; ++step) {
    co_await Seconds(kRowBlinkSeconds);
    text->Self().SetActive(step % 2 == 1);
  }
}

}  // namespace

void ScoreboardEntery_script::Start() {
  BindText(Self().Child(kRowCount), CountText, CountTextShadow);
  BindText(Self().Child(kRowPlus), PlusText, PlusTextShadow);
  // Read before a highlight can turn the text green; Activate uses this one colour for both texts.
  DefaultTextColor = CountText->color;
}

void ScoreboardEntery_script::Set(int Count, int Plus) {
  CountText->text = CountTextShadow->text = std::to_string(Count);
  PlusText->text = PlusTextShadow->text = std::to_string(Plus);
}

void ScoreboardEntery_script::HighlightCount() { StartRoutine(routine::kBlinkCount, Celebrate(CountText)); }

void ScoreboardEntery_script::HightlightPlus() { StartRoutine(routine::kBlinkPlus, Celebrate(PlusText)); }

void ScoreboardEntery_script::Activate() {
  // Comes first, or a blink still under way could hide a text again after the reset.
  StopAllRoutines();
  for (Object* part : Self().Children()) part->SetActive(true);
  CountText->color = PlusText->color = DefaultTextColor;
  CountText->fontSize = PlusText->fontSize = kFontSize;
}

// The labels are emptied and not switched off, so they stay active without showing anything.
void ScoreboardEntery_script::Deactivate() {
  for (const int part : {kRowBackground, kRowIcon}) Self().Child(part).SetActive(false);
  for (const int label : {kRowCount, kRowPlus}) SetTextWithShadow(Self().Child(label), "");
}

}  // namespace hearthmere
