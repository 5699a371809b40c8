// The order within a frame, routines, and the net under script errors.
#include "tests/support/EngineTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What happened, in order, each entry led by the number of its frame: "2 drag" is a drag in frame
// 2. The fixture empties it before each test.
List<std::string> trace;

/// Notes each step that it is given, with the number of the frame.
struct Probe : Component {
  void Note(std::string_view what) const {
    trace.push_back(fmt::format("{} {}", Engine::Current().FrameCount(), what));
  }

  // Takes the text by value, because a routine goes on after the caller's argument is gone; a view
  // or a reference would dangle at the first wait.
  Routine NoteAfter(Wait wait, std::string what, int times = 1) {
    while (times-- > 0) {
      co_await wait;
      Note(what);
    }
  }
  // Stopping the running routine does not cut it off on the spot: it goes on to its next wait, so
  // "stopped" is still noted and "never" is not.
  Routine StopItself() {
    co_await NoteAfter(NextFrame(), "inner");
    StopRoutine("Itself");
    Note("stopped");
    co_await NoteAfter(NextFrame(), "never");
  }
  Routine Touch(Ref<Object> object) {
    co_await NextFrame();
    Note(object->Name());
  }
  // A failure inside the awaited routine has to end this one too, before it reaches its note.
  Routine TouchWithin(Ref<Object> object) {
    co_await Touch(object);
    Note("never");
  }

  // Destroys one object during the frame and the other at its end, and looks at each at the next
  // point where it must be gone: the first at the end of the same frame, the second in the next
  // frame.
  Routine DestroyInTurn(Ref<Object> early, Ref<Object> late) {
    co_await NextFrame();
    early->Destroy();
    co_await EndOfFrame();
    Note(early ? "early kept" : "early gone");
    late->Destroy();
    co_await NextFrame();
    Note(late ? "late kept" : "late gone");
  }

  void OnPress() override { Note("press"); }
  void OnDrag() override { Note("drag"); }
  void OnRelease() override { Note("release"); }
  void OnExit() override { Note("exit"); }
};

/// Goes at its first press.
struct FleetingProbe : Probe {
  void OnPress() override {
    Note("press");
    Self().Destroy();
  }
};

// Kept apart from Probe, so that the traces of the other tests are not filled with starts and
// updates.
struct SteppingProbe : Probe {
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
};

class FrameTest : public EngineTest {
 protected:
  FrameTest() { trace.clear(); }

  // Made once the engine of the base class stands, and before the constructor's body empties the
  // trace. The scene owns the object, and the reference dangles once a test destroys it and runs
  // on.
  Probe& probe = NewObject("Probe").Add<Probe>();
};

TEST_F(FrameTest, StepsComeInTheirOrder) {
  probe.Self().Add<Collider>();
  probe.StartRoutine("", probe.NoteAfter(EndOfFrame(), "end A", 2));
  probe.StartRoutine("", probe.NoteAfter(EndOfFrame(), "end B"));
  probe.StartRoutine("", probe.NoteAfter(NextFrame(), "frame"));
  NewObject("Stepping").Add<SteppingProbe>();
  // The middle of the 540 by 960 screen, where the probe stands. Press and release both arrive
  // before the first frame, yet the release is told in frame 2, so a quick tap still spans two
  // frames.
  engine.input.MovePointer({270, 480});
  engine.input.SetButton(0, true);
  engine.input.SetButton(0, false);
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("1 press", "1 drag", "1 start", "1 update", "1 frame", "1 end A", "1 end B",
                                 "2 release", "2 update", "2 end A"));
}

TEST_F(FrameTest, DestroyedObjectsGoBeforeTheEndOfTheFrameAndAgainAfterIt) {
  probe.StartRoutine("", probe.DestroyInTurn(NewObject("Early"), NewObject("Late")));
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("1 early gone", "2 late gone"));
}

TEST_F(FrameTest, APressStaysWithItsObjectWhenThePointerLeaves) {
  probe.Self().Add<Collider>();
  engine.input.MovePointer({270, 480});
  engine.input.SetButton(0, true);
  // Off the collider. The exit is told in frame 2, but drag and release still go to the object
  // that was pressed.
  engine.input.MovePointer({10, 10});
  engine.input.SetButton(0, false);
  Frames(3);
  EXPECT_THAT(trace, ElementsAre("1 press", "1 drag", "2 exit", "2 drag", "3 release"));
}

TEST_F(FrameTest, AnObjectThatGoesOnItsPressGetsNoMorePointerCalls) {
  Object& fleeting = NewObject("Fleeting");
  fleeting.Add<FleetingProbe>();
  fleeting.Add<Collider>();
  engine.input.MovePointer({270, 480});
  engine.input.SetButton(0, true);
  engine.input.SetButton(0, false);
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("1 press"));
}

TEST_F(FrameTest, AnInactiveObjectStartsWhenItWakes) {
  // Nothing is noted in the two frames under the sleeping parent. Start is put off, not lost, and
  // comes in frame 3 ahead of the first update.
  NewObject("Stepping").Add<SteppingProbe>().Self().SetParent(probe.Self());
  probe.Self().SetActive(false);
  Frames(2);
  probe.Self().SetActive(true);
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("3 start", "3 update"));
}

TEST_F(FrameTest, SecondsAreCountedInWholeFrames) {
  // At 30 frames a second, half a second is 15 frames. The second wait counts from the end of the
  // first and so falls due in frame 30.
  probe.StartRoutine("", probe.NoteAfter(Seconds(0.5f), "due", 2));
  Frames(40);
  EXPECT_THAT(trace, ElementsAre("15 due", "30 due"));
}

TEST_F(FrameTest, RoutinesStopByNameFromWithinAndWithTheirOwner) {
  probe.StartRoutine("Twice", probe.NoteAfter(NextFrame(), "never"));
  // Two routines may share a name, and one StopRoutine ends both.
  probe.StartRoutine("Twice", probe.NoteAfter(EndOfFrame(), "never"));
  probe.StartRoutine("Itself", probe.StopItself());
  probe.StartRoutine("Lasting", probe.NoteAfter(NextFrame(), "lasting", 100));
  probe.StopRoutine("Twice");
  Frames(2);
  EXPECT_FALSE(probe.IsRunning("Itself"));
  probe.Self().Destroy();
  // Lasting has 98 notes to go, but its owner is gone, so these frames add nothing and the
  // scheduler ends up empty.
  Frames(3);
  EXPECT_THAT(trace, ElementsAre("1 inner", "1 stopped", "1 lasting", "2 lasting"));
  EXPECT_EQ(engine.scheduler.Count(), 0);
}

TEST_F(FrameTest, ADeadReferenceEndsOnlyTheRoutineThatUsesIt) {
  const Ref<Object> victim = NewObject("Victim");
  victim->Destroy();
  // A destroyed object stays reachable through its references until the frame has cleared it away,
  // though it can no longer be found by name.
  EXPECT_TRUE(victim);
  EXPECT_FALSE(Find("Victim"));
  Frames(1);
  // Even if the new object gets the freed place, the old reference must not come to mean it.
  NewObject("Heir of the slot");
  EXPECT_FALSE(victim);

  probe.StartRoutine("Careless", probe.TouchWithin(victim));
  probe.StartRoutine("Careful", probe.Touch(probe.Self()));
  Frames(2);
  EXPECT_THAT(trace, ElementsAre("2 Probe"));
  EXPECT_THAT(engine.Errors(),
              ElementsAre(HasSubstr("Probe.Careless on \"Probe\": used a reference to no Object")));
}

TEST_F(FrameTest, ASoundKeepsTimeWithoutADevice) {
  // Whichever clip the folder lists first; the test takes its length from the content, so it does
  // not depend on the choice.
  const std::string clip = std::filesystem::directory_iterator(folder.Path() / "baked/sound")->path().stem();
  WriteFile("templates/Sound.yaml", "SoundSource: {clip: " + clip + "}");
  const Ref<SoundSource> sound = Instantiate(Resources::LoadTemplate("Sound")).Get<SoundSource>();
  sound->Play();
  Frames(1);
  EXPECT_NEAR(sound->PlaybackTime(), 1.0f / 30, 1e-5);
  // Rounded down and one added, besides the frame already run, this passes the end of any clip:
  // 1.25 seconds are 37.5 frames, and 1 + 37 + 1 = 39 have gone by.
  Frames(static_cast<int>(content.ClipLength(clip) * 30) + 1);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_THAT(engine.Errors(), IsEmpty());
}

}  // namespace
}  // namespace platform
