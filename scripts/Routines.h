// The names under which components run their routines, to start, stop or ask after one. Components
// of different kinds may run routines of the same name.
#pragma once

#include <array>
#include <string_view>

namespace hearthmere::routine {

inline constexpr char kActivateAnimationCoroutine[] = "ActivateAnimationCoroutine";
inline constexpr char kActivateWithDelay[] = "ActivateWithDelay";
inline constexpr char kAnimateCoroutine[] = "AnimateCoroutine";
inline constexpr char kAnimateInCoroutine[] = "AnimateInCoroutine";
inline constexpr char kAnimateNameTagCoroutine[] = "AnimateNameTagCoroutine";
inline constexpr char kAnimateOutCoroutine[] = "AnimateOutCoroutine";
inline constexpr char kAnimationCoroutine[] = "AnimationCoroutine";
inline constexpr char kAppStartCoroutine[] = "AppStartCoroutine";
inline constexpr char kAttachOverviewCoroutine[] = "AttachOverviewCoroutine";
inline constexpr char kAutoCompleteCoroutine[] = "AutoCompleteCoroutine";
inline constexpr char kBeDestroyedCoroutine[] = "BeDestroyedCoroutine";
inline constexpr char kBlinkBracketsCoroutine[] = "BlinkBracketsCoroutine";
inline constexpr char kBlinkCount[] = "BlinkCount";
inline constexpr char kBlinkCrownCoroutine[] = "BlinkCrownCoroutine";
inline constexpr char kBlinkFrameCoroutine[] = "BlinkFrameCoroutine";
inline constexpr char kBlinkLightBulbCoroutine[] = "BlinkLightBulbCoroutine";
inline constexpr char kBlinkNewCoroutine[] = "BlinkNewCoroutine";
inline constexpr char kBlinkOnCoroutine[] = "BlinkOnCoroutine";
inline constexpr char kBlinkPlus[] = "BlinkPlus";
inline constexpr char kBlinkText[] = "BlinkText";
inline constexpr char kCaptionOnceStarted[] = "CaptionOnceStarted";
inline constexpr char kChangeBackgroundCoroutine[] = "ChangeBackgroundCoroutine";
inline constexpr char kChangeMenuBackgroundCoroutine[] = "ChangeMenuBackgroundCoroutine";
inline constexpr char kChangeOrientationCoroutine[] = "ChangeOrientationCoroutine";
inline constexpr char kCloseAfterSecondsCoroutine[] = "CloseAfterSecondsCoroutine";
inline constexpr char kCloseInfoAfterSecondsCoroutine[] = "CloseInfoAfterSecondsCoroutine";
inline constexpr char kCreateCoroutine[] = "CreateCoroutine";
inline constexpr char kCreateNewCoroutine[] = "CreateNewCoroutine";
inline constexpr char kCreditsCoroutine[] = "CreditsCoroutine";
inline constexpr char kCutStoneCoroutine[] = "CutStoneCoroutine";
inline constexpr char kDoBubbleCoroutine[] = "DoBubbleCoroutine";
inline constexpr char kDoCloseAnimationCoroutine[] = "DoCloseAnimationCoroutine";
inline constexpr char kDoIdleFishingCoroutine[] = "DoIdleFishingCoroutine";
inline constexpr char kDrawCardCoroutine[] = "DrawCardCoroutine";
inline constexpr char kDrawThreeCoroutine[] = "DrawThreeCoroutine";
inline constexpr char kExitCreditsCoroutine[] = "ExitCreditsCoroutine";
inline constexpr char kFadeInBackgroundCoroutine[] = "FadeInBackgroundCoroutine";
inline constexpr char kFadeInBlackThing[] = "FadeInBlackThing";
inline constexpr char kFadeInCoroutine[] = "FadeInCoroutine";
inline constexpr char kFadeOutBackgroundCoroutine[] = "FadeOutBackgroundCoroutine";
inline constexpr char kFadeOutCoroutine[] = "FadeOutCoroutine";
inline constexpr char kFadeOutThenStartCoroutine[] = "FadeOutThenStartCoroutine";
inline constexpr char kGameFinishedCoroutine[] = "GameFinishedCoroutine";
inline constexpr char kGameOverDetectionCoroutine[] = "GameOverDetectionCoroutine";
inline constexpr char kGameStartCoroutine[] = "GameStartCoroutine";
inline constexpr char kGameStartCoroutine2[] = "GameStartCoroutine2";
inline constexpr char kGatherApplesCoroutine[] = "GatherApplesCoroutine";
inline constexpr char kGoToCreateMapMenuCoroutine[] = "GoToCreateMapMenuCoroutine";
inline constexpr char kGoToMainMenuCoroutine[] = "GoToMainMenuCoroutine";
inline constexpr char kGoToScreenshotViewCoroutine[] = "GoToScreenshotViewCoroutine";
inline constexpr char kHoeCoroutine[] = "HoeCoroutine";
inline constexpr char kIdleActionCoroutine[] = "IdleActionCoroutine";
inline constexpr char kLoadCoroutine[] = "LoadCoroutine";
inline constexpr char kLoadGameCoroutine[] = "LoadGameCoroutine";
inline constexpr char kLoadMapCoroutine[] = "LoadMapCoroutine";
inline constexpr char kLowerNetAfterSecond[] = "LowerNetAfterSecond";
inline constexpr char kLowerNetCoroutine[] = "LowerNetCoroutine";
inline constexpr char kMainMenuShowCoroutine[] = "MainMenuShowCoroutine";
inline constexpr char kNameTagOnCoroutine[] = "NameTagOnCoroutine";
inline constexpr char kNextBuildingCoroutine[] = "NextBuildingCoroutine";
inline constexpr char kNextLevelCoroutine[] = "NextLevelCoroutine";
inline constexpr char kNextTurnCoroutine[] = "NextTurnCoroutine";
inline constexpr char kPlopCoroutine[] = "PlopCoroutine";
inline constexpr char kPreviousBuildingCoroutine[] = "PreviousBuildingCoroutine";
inline constexpr char kPreviousLevelCoroutine[] = "PreviousLevelCoroutine";
inline constexpr char kRedrawAfterSeconds[] = "RedrawAfterSeconds";
inline constexpr char kRefreshInTwoFrames[] = "RefreshInTwoFrames";
inline constexpr char kRefreshWhenDrawIsDone[] = "RefreshWhenDrawIsDone";
inline constexpr char kRegrowMeadowInSeconds[] = "RegrowMeadowInSeconds";
inline constexpr char kReleaseCoroutine[] = "ReleaseCoroutine";
inline constexpr char kReportRefusedQuit[] = "ReportRefusedQuit";
inline constexpr char kRestartLevelCoroutine[] = "RestartLevelCoroutine";
inline constexpr char kRevertInSeconds[] = "RevertInSeconds";
inline constexpr char kSawCoroutine[] = "SawCoroutine";
inline constexpr char kSendAnimationFinishedSignalCoroutine[] = "SendAnimationFinishedSignalCoroutine";
inline constexpr char kSendClick[] = "SendClick";
inline constexpr char kSendDestinationReachedSignal[] = "SendDestinationReachedSignal";
inline constexpr char kSendQueue[] = "SendQueue";
inline constexpr char kSendWorkDoneSignal[] = "SendWorkDoneSignal";
inline constexpr char kSetBackgroundCoroutine[] = "SetBackgroundCoroutine";
inline constexpr char kShakeCoroutine[] = "ShakeCoroutine";
inline constexpr char kShakeLittleCoroutine[] = "ShakeLittleCoroutine";
inline constexpr char kShakeTreeCoroutine[] = "ShakeTreeCoroutine";
inline constexpr char kShowInOneSecondCoroutine[] = "ShowInOneSecondCoroutine";
inline constexpr char kShowInTwoSecondsCoroutine[] = "ShowInTwoSecondsCoroutine";
inline constexpr char kShowListCoroutine[] = "ShowListCoroutine";
inline constexpr char kShowMessageAfterSecondsCoroutine[] = "ShowMessageAfterSecondsCoroutine";
inline constexpr char kShowMessageForSecondsAfterSecondsCoroutine[] =
    "ShowMessageForSecondsAfterSecondsCoroutine";
inline constexpr char kShowMessagePermamentlyAfterSecondsCoroutine[] =
    "ShowMessagePermamentlyAfterSecondsCoroutine";
inline constexpr char kShowUntilMouseClickCoroutine[] = "ShowUntilMouseClickCoroutine";
inline constexpr char kShowUpDownIndicatorsCoroutine[] = "ShowUpDownIndicatorsCoroutine";
inline constexpr char kSlideInCoroutine[] = "SlideInCoroutine";
inline constexpr char kSlideOutCoroutine[] = "SlideOutCoroutine";
inline constexpr char kSpawnWorkerAfterSeconds[] = "SpawnWorkerAfterSeconds";
inline constexpr char kSpawnWorkerNextFrame[] = "SpawnWorkerNextFrame";
inline constexpr char kTakeScreenshotCoroutine[] = "TakeScreenshotCoroutine";
inline constexpr char kTranslateCoroutine[] = "TranslateCoroutine";
inline constexpr char kUnlockFirstAchievementFromList[] = "UnlockFirstAchievementFromList";
inline constexpr char kWaitForQueue[] = "WaitForQueue";
inline constexpr char kWellWorkerBeIdleCoroutine[] = "WellWorkerBeIdleCoroutine";
inline constexpr char kWorkToDoListCoroutine[] = "WorkToDoListCoroutine";

/// Every name above.
inline constexpr std::array kAll{kActivateAnimationCoroutine,
                                 kActivateWithDelay,
                                 kAnimateCoroutine,
                                 kAnimateInCoroutine,
                                 kAnimateNameTagCoroutine,
                                 kAnimateOutCoroutine,
                                 kAnimationCoroutine,
                                 kAppStartCoroutine,
                                 kAttachOverviewCoroutine,
                                 kAutoCompleteCoroutine,
                                 kBeDestroyedCoroutine,
                                 kBlinkBracketsCoroutine,
                                 kBlinkCount,
                                 kBlinkCrownCoroutine,
                                 kBlinkFrameCoroutine,
                                 kBlinkLightBulbCoroutine,
                                 kBlinkNewCoroutine,
                                 kBlinkOnCoroutine,
                                 kBlinkPlus,
                                 kBlinkText,
                                 kCaptionOnceStarted,
                                 kChangeBackgroundCoroutine,
                                 kChangeMenuBackgroundCoroutine,
                                 kChangeOrientationCoroutine,
                                 kCloseAfterSecondsCoroutine,
                                 kCloseInfoAfterSecondsCoroutine,
                                 kCreateCoroutine,
                                 kCreateNewCoroutine,
                                 kCreditsCoroutine,
                                 kCutStoneCoroutine,
                                 kDoBubbleCoroutine,
                                 kDoCloseAnimationCoroutine,
                                 kDoIdleFishingCoroutine,
                                 kDrawCardCoroutine,
                                 kDrawThreeCoroutine,
                                 kExitCreditsCoroutine,
                                 kFadeInBackgroundCoroutine,
                                 kFadeInBlackThing,
                                 kFadeInCoroutine,
                                 kFadeOutBackgroundCoroutine,
                                 kFadeOutCoroutine,
                                 kFadeOutThenStartCoroutine,
                                 kGameFinishedCoroutine,
                                 kGameOverDetectionCoroutine,
                                 kGameStartCoroutine,
                                 kGameStartCoroutine2,
                                 kGatherApplesCoroutine,
                                 kGoToCreateMapMenuCoroutine,
                                 kGoToMainMenuCoroutine,
                                 kGoToScreenshotViewCoroutine,
                                 kHoeCoroutine,
                                 kIdleActionCoroutine,
                                 kLoadCoroutine,
                                 kLoadGameCoroutine,
                                 kLoadMapCoroutine,
                                 kLowerNetAfterSecond,
                                 kLowerNetCoroutine,
                                 kMainMenuShowCoroutine,
                                 kNameTagOnCoroutine,
                                 kNextBuildingCoroutine,
                                 kNextLevelCoroutine,
                                 kNextTurnCoroutine,
                                 kPlopCoroutine,
                                 kPreviousBuildingCoroutine,
                                 kPreviousLevelCoroutine,
                                 kRedrawAfterSeconds,
                                 kRefreshInTwoFrames,
                                 kRefreshWhenDrawIsDone,
                                 kRegrowMeadowInSeconds,
                                 kReleaseCoroutine,
                                 kReportRefusedQuit,
                                 kRestartLevelCoroutine,
                                 kRevertInSeconds,
                                 kSawCoroutine,
                                 kSendAnimationFinishedSignalCoroutine,
                                 kSendClick,
                                 kSendDestinationReachedSignal,
                                 kSendQueue,
                                 kSendWorkDoneSignal,
                                 kSetBackgroundCoroutine,
                                 kShakeCoroutine,
                                 kShakeLittleCoroutine,
                                 kShakeTreeCoroutine,
                                 kShowInOneSecondCoroutine,
                                 kShowInTwoSecondsCoroutine,
                                 kShowListCoroutine,
                                 kShowMessageAfterSecondsCoroutine,
                                 kShowMessageForSecondsAfterSecondsCoroutine,
                                 kShowMessagePermamentlyAfterSecondsCoroutine,
                                 kShowUntilMouseClickCoroutine,
                                 kShowUpDownIndicatorsCoroutine,
                                 kSlideInCoroutine,
                                 kSlideOutCoroutine,
                                 kSpawnWorkerAfterSeconds,
                                 kSpawnWorkerNextFrame,
                                 kTakeScreenshotCoroutine,
                                 kTranslateCoroutine,
                                 kUnlockFirstAchievementFromList,
                                 kWaitForQueue,
                                 kWellWorkerBeIdleCoroutine,
                                 kWorkToDoListCoroutine};

/// The name, if it is one of kAll; any other is a fault of the caller's, and throws.
std::string_view Known(std::string_view name);

}  // namespace hearthmere::routine
