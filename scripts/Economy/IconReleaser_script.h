// Collects the gains and losses of a turn and lets them rise as icons, causes before effects.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class IconReleaser_script : public Global_script {
 public:
  struct IconInfo {
    std::string IconString;
    int Value = 0;
    int TileInt = 0;

    bool operator==(const IconInfo&) const = default;
  };
  using Icons = List<IconInfo>;

  /// Cuts the last turn's release short and forgets its icons.
  void NextTurnInit();
  /// Files an icon in the list "Tone" + `ListString`; there is none for other names.
  void QueueIcon(const std::string& IconString, int Value, int TileInt, const std::string& ListString);
  void DoReleaseIcons();
  /// Unlocks the achievements for the largest yields of one tile.
  void AchievementsCheck();
  void MakeAndReleaseIcon(const IconInfo& Icon);
  /// Makes an icon with a signed count over a point of the board, and sets it rising.
  static Object& MakeRisingIcon(const std::string& good, int value, Vec3 position);

  Icons ToneCardPayment, ToneBuildingPaymentA, ToneBuildingPaymentB, ToneBuildingPaymentC;
  Icons ToneConsumptionForBasicProduction, ToneBasicProductionDirect, ToneBasicProductionAfterConsumption;
  Icons ToneManuring, ToneConsumptionForFarmBuildings, ToneHarvestDirect, ToneHarvestAfterConsumption;
  Icons ToneConsumptionForForaging, ToneForagingDirect, ToneForagingAfterConsumption;
  Icons ToneConsumptionForProcessing;
  Icons ToneProcessingInADirect, ToneProcessingInAAfterConsumption;
  Icons ToneProcessingInBDirect, ToneProcessingInBAfterConsumption;
  Icons ToneProcessingOutADirect, ToneProcessingOutAAfterConsumption;
  Icons ToneProcessingOutBDirect, ToneProcessingOutBAfterConsumption;
  Icons ToneProcessingInCDirect, ToneProcessingInCAfterConsumption;
  Icons ToneProcessingOutCDirect, ToneProcessingOutCAfterConsumption;
  Icons ToneChurchConsumption, ToneChurchDirect, ToneChurchAfterConsumption;
  /// The icons released in this turn.
  List<Ref<Object>> FreeIcons;
  /// For one frame, the harvest or foraging list about to rise: the cue of fields, flocks and boats.
  std::string PublicQueue;
  std::string QueueToSend;
  /// The last group's chime, which the next turn does not repeat.
  std::string PrevSound;
  float zMinus = 0;

 private:
  /// Icons that rise together, to one chime.
  struct ToneGroup {
    Icons icons;
    std::string tone;
  };
  using ToneGroups = std::array<ToneGroup, 5>;

  ToneGroups BuildGroups() const;
  void ChooseTones(ToneGroups& groups, bool churchBought) const;
  void PlayTone(const std::string& tone);
  Routine ReleaseCoroutine();
  Routine Signal(std::span<const char* const> stages);
  Routine SendQueue();
};

}  // namespace hearthmere
