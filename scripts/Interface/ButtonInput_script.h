// Turns the back key and a controller into the same presses that buttons publish.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class ButtonInput_script : public Global_script {
 public:
  void Update() override;

  /// Steps back out of whatever is in front: a question mark, a scroll, a menu, a selection.
  void ESCButton();
  /// Moves the glow while the stick is held.
  void CheckAnalogueSticks();
  void ButtonMenuDown();
  void ButtonMenuUp();
  void ButtonMenuLeft();
  void ButtonMenuRight();
  /// Switches controller mode on after a moment, so that the waking input presses nothing.
  void ActivateControllerInput();
  Routine ActivateWithDelay();
  /// Puts the glow on the open menu's default button.
  void HighLightButtonZero();
  /// Publishes `ClickToSend` as a button would its name.
  Routine SendClick();

  /// A label for the log: "" while a game starts, "InGameDefault" in play.
  std::string Situation;
  bool scrollingAllowed = false;
  /// Seconds since the stick last moved the glow.
  float TimerA = 0;
  std::string ClickToSend;

 private:
  void ReadDebugKeys();
  void ReadController();
  void Publish(const std::string& name);
  /// These tell whether there was something to leave.
  bool LeaveMenu();
  bool LeaveView();
};

}  // namespace hearthmere
