/*
 * Shows one notice at a time on a plate sized to its text, at once or after a wait, and clears it
 * by timer, by a press or on demand. The showing operations all end in MakeMessage, which places
 * the bar and has it dodge what it would cover. Delayed operations pass their text and times to
 * coroutines through shared members, so a later call overwrites them. Start must run before a
 * message is shown, as it finds the text and the plate.
 */
#include "scripts/Interface/MessageToPlayerSystem_script.h"

#include "scripts/Game_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

// Positions among the bar's children in the scene; reordering them there breaks Start and FitInto.
constexpr int kTextChild = 0;
constexpr int kPlateChild = 1;

}  // namespace

REGISTER_COMPONENT(MessageToPlayerSystem_script);

void MessageToPlayerSystem_script::Start() {
  MessageText = Self().Child(kTextChild).Text();
  Background = Self().Child(kPlateChild).Sprite();
  DeleteMessage();
}

void MessageToPlayerSystem_script::MakeMessage(const std::string& Text) {
  MessageText->text = Text;
  // The size must be set before the overlap test below, because ShiftedBox measures the plate.
  Background->size = MessageText->Size() + kPlateMargin;
  Background->enabled = true;
  messageOn = true;
  Shift(Vec2(0));
  if (Blocks(ShiftedBox(Vec2(0)), true)) Dodge();
}

void MessageToPlayerSystem_script::FitInto(Vec2 box) {
  // The camera lays the interface out before the bar's own start.
  Self().Child(kTextChild).Text().box = box;
  FitPlate();
}

void MessageToPlayerSystem_script::FitPlate() {
  // Reaches the text through the child, since MessageText is not set until Start. Without a
  // message the plate keeps its size, and MakeMessage sets it anew.
  if (messageOn) Background->size = Self().Child(kTextChild).Text().Size() + kPlateMargin;
}

void MessageToPlayerSystem_script::DeleteMessage() {
  MessageText->text.clear();
  Background->enabled = false;
  messageOn = false;
  StopRoutine(routine::kShowMessagePermamentlyAfterSecondsCoroutine);
}

void MessageToPlayerSystem_script::ShowMessageForSeconds(const std::string& Text, float Seconds) {
  MakeMessage(Game_script::LanguageCutout(Text));
  // Ends an earlier countdown. If a 5-second notice is replaced after 4 seconds by a 3-second one,
  // the new one gets its full 3 seconds instead of 1.
  StopRoutine(routine::kCloseAfterSecondsCoroutine);
  SecondsToShow = Seconds;
  StartRoutine(routine::kCloseAfterSecondsCoroutine, CloseAfterSecondsCoroutine());
}

Routine MessageToPlayerSystem_script::CloseAfterSecondsCoroutine() {
  co_await Seconds(SecondsToShow);
  DeleteMessage();
}

void MessageToPlayerSystem_script::ShowMessagePermamentlyAfterSeconds(const std::string& Text,
                                                                      float SecondsToWait) {
  MessageToShowString = Text;
  SecondsToWaitFloat = SecondsToWait;
  StartRoutine(routine::kShowMessagePermamentlyAfterSecondsCoroutine,
               ShowMessagePermamentlyAfterSecondsCoroutine());
}

Routine MessageToPlayerSystem_script::ShowMessagePermamentlyAfterSecondsCoroutine() {
  // Copied before the wait, so a later operation that changes the shared member does not change
  // this text.
  const std::string text = MessageToShowString;
  co_await Seconds(SecondsToWaitFloat);
  MakeMessage(Game_script::LanguageCutout(text));
}

void MessageToPlayerSystem_script::ShowMessageForSecondsAfterSeconds(const std::string& Text,
                                                                     float ShowForSeconds,
                                                                     float SecondsToWait) {
  MessageToShowString = Text;
  SecondsToShow = ShowForSeconds;
  SecondsToWaitFloat = SecondsToWait;
  StartRoutine(routine::kShowMessageForSecondsAfterSecondsCoroutine,
               ShowMessageForSecondsAfterSecondsCoroutine());
}

Routine MessageToPlayerSystem_script::ShowMessageForSecondsAfterSecondsCoroutine() {
  co_await Seconds(SecondsToWaitFloat);
  ShowMessageForSeconds(MessageToShowString, SecondsToShow);
}

void MessageToPlayerSystem_script::ShowMessageAfterSeconds(const std::string& Text, float SecondsToWait) {
  MessageToShowString = Text;
  SecondsToWaitFloat = SecondsToWait;
  StartRoutine(routine::kShowMessageAfterSecondsCoroutine, ShowMessageAfterSecondsCoroutine());
}

Routine MessageToPlayerSystem_script::ShowMessageAfterSecondsCoroutine() {
  const std::string text = Game_script::LanguageCutout(MessageToShowString);
  co_await Seconds(SecondsToWaitFloat);
  MakeMessage(text);
  co_await WaitForMouseClick();
  // Keeps the bar up for the rest of the frame in which the press came.
  co_await EndOfFrame();
  DeleteMessage();
}

Routine MessageToPlayerSystem_script::WaitForMouseClick() {
  while (!Input::PointerDown()) co_await NextFrame();
}

}  // namespace hearthmere
