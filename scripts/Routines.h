// The names under which components run their routines, to start, stop or ask after one. Components
// of different kinds may run routines of the same name.
#pragma once

#include <array>
#include <string_view>

// Every name, once: each becomes a constant k<Name> of that text and an entry of kAll, so that no name
// can be declared without being known.
#define HEARTHMERE_ROUTINES(X)                   \
  X(ActivateAnimationCoroutine)                  \
  X(ActivateWithDelay)                           \
  X(AnimateCoroutine)                            \
  X(AnimateInCoroutine)                          \
  X(AnimateNameTagCoroutine)                     \
  X(AnimateOutCoroutine)                         \
  X(AnimationCoroutine)                          \
  X(AppStartCoroutine)                           \
  X(AttachOverviewCoroutine)                     \
  X(AutoCompleteCoroutine)                       \
  X(BeDestroyedCoroutine)                        \
  X(BlinkBracketsCoroutine)                      \
  X(BlinkCount)                                  \
  X(BlinkCrownCoroutine)                         \
  X(BlinkFrameCoroutine)                         \
  X(BlinkLightBulbCoroutine)                     \
  X(BlinkNewCoroutine)                           \
  X(BlinkOnCoroutine)                            \
  X(BlinkPlus)                                   \
  X(BlinkText)                                   \
  X(CaptionOnceStarted)                          \
  X(ChangeBackgroundCoroutine)                   \
  X(ChangeMenuBackgroundCoroutine)               \
  X(ChangeOrientationCoroutine)                  \
  X(CloseAfterSecondsCoroutine)                  \
  X(CloseInfoAfterSecondsCoroutine)              \
  X(CreateCoroutine)                             \
  X(CreateNewCoroutine)                          \
  X(CreditsCoroutine)                            \
  X(CutStoneCoroutine)                           \
  X(DoBubbleCoroutine)                           \
  X(DoCloseAnimationCoroutine)                   \
  X(DoIdleFishingCoroutine)                      \
  X(DrawCardCoroutine)                           \
  X(DrawThreeCoroutine)                          \
  X(ExitCreditsCoroutine)                        \
  X(FadeInBackgroundCoroutine)                   \
  X(FadeInBlackThing)                            \
  X(FadeInCoroutine)                             \
  X(FadeOutBackgroundCoroutine)                  \
  X(FadeOutCoroutine)                            \
  X(FadeOutThenStartCoroutine)                   \
  X(GameFinishedCoroutine)                       \
  X(GameOverDetectionCoroutine)                  \
  X(GameStartCoroutine)                          \
  X(GameStartCoroutine2)                         \
  X(GatherApplesCoroutine)                       \
  X(GoToCreateMapMenuCoroutine)                  \
  X(GoToMainMenuCoroutine)                       \
  X(GoToScreenshotViewCoroutine)                 \
  X(HoeCoroutine)                                \
  X(IdleActionCoroutine)                         \
  X(LoadCoroutine)                               \
  X(LoadGameCoroutine)                           \
  X(LoadMapCoroutine)                            \
  X(LowerNetAfterSecond)                         \
  X(LowerNetCoroutine)                           \
  X(MainMenuShowCoroutine)                       \
  X(NameTagOnCoroutine)                          \
  X(NextBuildingCoroutine)                       \
  X(NextLevelCoroutine)                          \
  X(NextTurnCoroutine)                           \
  X(PlopCoroutine)                               \
  X(PreviousBuildingCoroutine)                   \
  X(PreviousLevelCoroutine)                      \
  X(RedrawAfterSeconds)                          \
  X(RefreshInTwoFrames)                          \
  X(RefreshWhenDrawIsDone)                       \
  X(RegrowMeadowInSeconds)                       \
  X(ReleaseCoroutine)                            \
  X(ReportRefusedQuit)                           \
  X(RestartLevelCoroutine)                       \
  X(RevertInSeconds)                             \
  X(SawCoroutine)                                \
  X(SendAnimationFinishedSignalCoroutine)        \
  X(SendClick)                                   \
  X(SendDestinationReachedSignal)                \
  X(SendQueue)                                   \
  X(SendWorkDoneSignal)                          \
  X(SetBackgroundCoroutine)                      \
  X(ShakeCoroutine)                              \
  X(ShakeLittleCoroutine)                        \
  X(ShakeTreeCoroutine)                          \
  X(ShowInOneSecondCoroutine)                    \
  X(ShowInTwoSecondsCoroutine)                   \
  X(ShowListCoroutine)                           \
  X(ShowMessageAfterSecondsCoroutine)            \
  X(ShowMessageForSecondsAfterSecondsCoroutine)  \
  X(ShowMessagePermamentlyAfterSecondsCoroutine) \
  X(ShowUntilMouseClickCoroutine)                \
  X(ShowUpDownIndicatorsCoroutine)               \
  X(SlideInCoroutine)                            \
  X(SlideOutCoroutine)                           \
  X(SpawnWorkerAfterSeconds)                     \
  X(SpawnWorkerNextFrame)                        \
  X(TakeScreenshotCoroutine)                     \
  X(TranslateCoroutine)                          \
  X(UnlockFirstAchievementFromList)              \
  X(WaitForQueue)                                \
  X(WellWorkerBeIdleCoroutine)                   \
  X(WorkToDoListCoroutine)

namespace hearthmere::routine {

// The # turns the name itself into the text, so a constant and its text cannot drift apart:
// X(SawCoroutine) becomes kSawCoroutine with the text "SawCoroutine". Code that uses the constant
// has a misspelling caught by the compiler, while a misspelt literal is caught only when Known
// throws. Being inline, the constants may be defined in a header that many sources include.
#define HEARTHMERE_ROUTINE_NAME(name) inline constexpr char k##name[] = #name;
// Expands the list once into the constants, and this must come before kAll, whose entries refer to
// them. The second expansion fills the array, whose length is deduced, so a new routine needs just
// one new X line, with a backslash on each line of the list but the last. A name entered twice
// would define its constant twice and not compile. No semicolon follows here because each expanded
// definition brings its own.
HEARTHMERE_ROUTINES(HEARTHMERE_ROUTINE_NAME)
#undef HEARTHMERE_ROUTINE_NAME

/// Every name above.
#define HEARTHMERE_ROUTINE_ENTRY(name) k##name,
inline constexpr std::array kAll{HEARTHMERE_ROUTINES(HEARTHMERE_ROUTINE_ENTRY)};
#undef HEARTHMERE_ROUTINE_ENTRY

/// The name, if it is one of kAll; any other is a fault of the caller's, and throws.
std::string_view Known(std::string_view name);

}  // namespace hearthmere::routine
