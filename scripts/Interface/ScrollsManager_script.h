// The queue of info scrolls, and the memory of those that the player has seen or dismissed for good.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class InfoScroll_script;

class ScrollsManager_script : public Global_script {
 public:
  void Start() override;

  /// Shows the scroll now, or after those that are open or waiting. With option 1 the player can
  /// dismiss it for good, and it is dropped if that has happened.
  void QueueTutorialMessage(const std::string& ENTitle, int ShowAgainOption);
  /// Queues the start messages of the loaded level.
  void QueueLevelStartScrolls();
  /// Shows the first scroll that waits, if any.
  void NextMessage();
  /// Empties the queue and closes the scroll.
  void ClearAllMessages();
  /// Offered: queues the scrolls of the cards and tiles.
  void ShowAllScrolls();
  /// Shows one rolled edge for each scroll that waits.
  void UpdateQueueFakes();

  void LoadMyself();
  void SaveMyself();

  Ref<InfoScroll_script> InfoScroll;
  List<std::string> DoNotShowAgainList;
  /// Every key that was ever filled in, once.
  List<std::string> ShownList;
  /// The queue: the keys, and the option of each.
  List<std::string> QueuedMessages;
  List<int> QueuedMessageShowAgainOption;
};

}  // namespace hearthmere
