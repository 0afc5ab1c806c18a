// Routines, tweens, the animator and sound: all that runs on the engine's clock.
#include <memory>
#include <stdexcept>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/tween.h"
#include "style/effects.h"
#include "tests/engine/engine_test.h"

namespace dozen {
namespace {

// Its routines write words into the notes as they go on, so a missing word shows that one stopped
// early.
class RoutineTest : public EngineTest {
 protected:
  static Component& NewOwner() { return NewNode("owner").Add<Component>(); }

  // A coroutine keeps its parameters until it is destroyed, so the unnamed token counts the living
  // copies of this routine. The word is taken by value because the caller's string may be gone
  // when the wait is over.
  Routine Say(std::string word, Wait wait, std::shared_ptr<int> = {}) {
    co_await wait;
    Note(word);
  }
  Routine Nest(std::shared_ptr<int> token) {
    Note("begun");
    // The long text has memory of its own, so destroying it twice would not pass unnoticed.
    co_await Say("a word too long to be stored inside its string", Seconds(0.5f), token);
    Note("ended");
  }
  Routine Slide(Ref<Node> node) {
    co_await tween::MoveTo(*node, {10, 0}, 0.1f).SetEase(Ease::Linear);
    Note(std::to_string(static_cast<int>(node->Position().x)));
    co_await tween::Sequence(*node).Then(tween::MoveBy(*node, {10, 0}, 0.1f)).ThenWait(0.1f);
    Note(std::to_string(static_cast<int>(node->Position().x)));
    // An empty tween has nothing to wait for and must let the routine go on.
    co_await Tween();
    Note("done");
  }
  // Each level waits for the one below, and the exception has to climb back through all of them
  // without reaching a Note.
  Routine Descend(int depth) {
    if (depth == 0) throw std::runtime_error("the bottom");
    co_await Descend(depth - 1);
    Note("went on");
  }
};

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
  Component& owner = NewOwner();
  Time::SetScale(0.5f);
  owner.StartRoutine(Say("game", Seconds(0.5f)));
  owner.StartRoutine(Say("real", RealSeconds(0.5f)));
  owner.StartRoutine(Say("end", EndOfFrame()));
  owner.StartRoutine(Say("next", NextFrame()));
  // At half speed, half a second of game time takes 60 frames and of real time 30. The frames add
  // up to 1, 29, 30, 59 and 60, so each wait is checked just before and just when it ends.
  for (const auto& [frames, heard] :
       {std::pair{1, "next end"}, {28, ""}, {1, "real"}, {29, ""}, {1, "game"}}) {
    Frames(frames);
    EXPECT_EQ(Notes(), heard);
  }
}

// The token's count would show a temporary of a co_await expression being destroyed twice, or never.
TEST_F(RoutineTest, ANestedRoutineEndsOnceHoweverItEnds) {
  // The flag tells whether the routine still completes. Disabling the component alone lets it run
  // on; stopping it, or turning off or destroying its node, ends it, and turning the node on again
  // does not revive it.
  const std::pair<std::function<void(Component&, RunningRoutine)>, bool> endings[] = {
      {[](Component& owner, RunningRoutine) { owner.SetEnabled(false); }, true},
      {[](Component&, RunningRoutine routine) { routine.Stop(); }, false},
      {[](Component& owner, RunningRoutine) { owner.StopAllRoutines(); }, false},
      {[](Component& owner, RunningRoutine) { owner.node().SetActive(false).SetActive(true); }, false},
      {[](Component& owner, RunningRoutine) { owner.node().Destroy(); }, false}};
  for (const auto& [interfere, completes] : endings) {
    const auto token = std::make_shared<int>();
    Component& owner = NewOwner();
    const RunningRoutine routine = owner.StartRoutine(Nest(token));
    // One frame short of the half second that the inner routine waits.
    Frames(29);
    EXPECT_EQ(Notes(), "begun");
    interfere(owner, routine);
    EXPECT_EQ(routine.IsRunning(), completes);
    Frames();
    EXPECT_EQ(Notes(), completes ? "a word too long to be stored inside its string ended" : "");
    EXPECT_FALSE(routine.IsRunning());
    // Only the test's own pointer is left, so every copy inside the routines has gone exactly
    // once.
    EXPECT_EQ(token.use_count(), 1);
  }
}

TEST_F(RoutineTest, AwaitsTweens) {
  NewOwner().StartRoutine(Slide(NewNode("node")));
  // The two moves and the wait take 0.3 seconds, or 18 frames, so half a second is ample.
  Frames(30);
  EXPECT_EQ(Notes(), "10 20 done");
}

TEST_F(RoutineTest, AFailureDeepInsideEndsTheWholeRoutine) {
  // The whole descent happens inside StartRoutine, so the routine has ended by the time it
  // returns. At this depth, neither going down nor coming back may use up the stack.
  EXPECT_FALSE(NewOwner().StartRoutine(Descend(50'000)).IsRunning());
  Frames();
  EXPECT_TRUE(TakeLogged("the bottom"));
  EXPECT_EQ(Notes(), "");
}

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = NewNode("node");
  }
  Tween Slide(float x, float seconds) { return tween::MoveTo(*node, {x, 0}, seconds).SetEase(Ease::Linear); }
  float XAfter(double seconds) {
    driver->Wait(seconds);
    // Frames add up to slightly inexact times, so the position is rounded before it is compared.
    return std::round(node->Position().x);
  }
  Ref<Node> node;
};

TEST_F(TweenTest, EveryEasingRunsFromNoughtToOneWithoutAJump) {
  // Counts on Linear being the last of the easings; one placed after it would not be tested.
  for (int ease = 0; ease <= static_cast<int>(Ease::Linear); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.05f) << ease;
    }
  }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndCanGoBySpeed) {
  // By speed, the 100 means units a second. The node is moved to 100 during the delay, so there
  // are 200 units to go: it is at 200 after one second and at 300 after two.
  Slide(300, 100).BySpeed().SetDelay(0.5f).OnComplete(Noting("done"));
  Frames();
  node->SetX(100);
  Frames(29);
  EXPECT_EQ(XAfter(1), 200);
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(XAfter(1), 300);
  EXPECT_EQ(Notes(), "done");
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  Slide(100, 1).SetLoops(2, LoopKind::PingPong).OnComplete(Noting("back"));
  // The second loop runs backwards, and a quarter of it is done.
  EXPECT_EQ(XAfter(1.25), 75);
  EXPECT_EQ(XAfter(1), 0);
  const Tween endless = Slide(100, 1).SetLoops(Tween::kForever).OnComplete(Noting("never"));
  EXPECT_EQ(XAfter(2.25), 25);
  // An endless tween has no end to jump to, so it stops where it is and does not report
  // completion.
  endless.Finish();
  EXPECT_EQ(XAfter(0.5), 25);
  // With no length and three loops, it still completes just once.
  Slide(50, 0).SetLoops(3).OnComplete(Noting("instant")).Finish();
  EXPECT_EQ(Notes(), "back instant");
}

TEST_F(TweenTest, PausesFollowsTheTimeScaleAndEndsWithItsOwner) {
  const Tween slide = Slide(100, 1).OnComplete(Noting("done"));
  slide.SetPaused(true);
  EXPECT_EQ(XAfter(0.5), 0);
  slide.SetPaused(false);
  Time::SetScale(0);
  EXPECT_EQ(XAfter(0.5), 0);
  // Changes the clock of a tween already under way, which then moves although game time stands
  // still.
  slide.InRealTime();
  EXPECT_EQ(XAfter(0.5), 50);
  node->Destroy();
  driver->Wait(1);
  EXPECT_FALSE(slide.IsActive());
  EXPECT_EQ(Notes(), "");
}

TEST_F(TweenTest, ASequenceWaitsForEachStepsLongestPart) {
  // The first step lasts 1 second, as long as the fade, though the slide ends after 0.5. With the
  // wait, the path begins at 1.5 and one loop takes 2.5 seconds.
  tween::Sequence(*node)
      .Then(Slide(100, 0.5f))
      .With(tween::FadeTo(*node, 0, 1))
      .ThenCall(Noting("call"))
      .ThenWait(0.5f)
      .Then(tween::MoveAlong(*node, {{200, 0}, {200, 300}}, 1).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete(Noting("done"));
  EXPECT_EQ(XAfter(1.5), 100);
  driver->Wait(0.5);
  // The path is 100 units across and 300 up, covered at an even speed. Half of the 400 is the
  // whole first leg and 100 of the second.
  EXPECT_TRUE(Near(node->Position(), {200, 100}));
  // A quarter of a second into the second loop, which starts again from 0.
  EXPECT_EQ(XAfter(0.75), 50);
  driver->Wait(2.25);
  EXPECT_EQ(Notes(), "call call done");
}

TEST_F(TweenTest, ASequenceCanBeKilledOrFinishedFromItsOwnCallback) {
  // Both end the sequence while it is running its own callback. Killing leaves the node at 10,
  // while finishing also carries out the step after the callback, to 99, and reports completion.
  for (const auto end : {tween::KillAll, tween::FinishAll}) {
    tween::Sequence(node->SetX(0))
        .Then(Slide(10, 0.1f))
        .ThenCall([&] { end(*node); })
        .Then(Slide(99, 5))
        .OnComplete(Noting("done"));
    EXPECT_EQ(XAfter(0.2), end == tween::KillAll ? 10 : 99);
    EXPECT_EQ(Notes(), end == tween::KillAll ? "" : "done");
    EXPECT_FALSE(tween::IsTweening(*node));
  }
}

TEST_F(TweenTest, AStretchedNodeChangesSizeWithoutAJump) {
  Node& bar = node->SetSize(400).AddChild("bar").SetSize({0, 10}).StretchAcross();
  // A stretched node's width is what it adds to its parent's, so 0 stands for the full 400 and
  // only the height changes, from 10 to 30.
  tween::SizeTo(bar, {0, 30}, 1).SetEase(Ease::Linear);
  driver->Wait(0.5);
  EXPECT_TRUE(Near(bar.Size(), {400, 20}));
}

TEST_F(TweenTest, ComingsAndGoingsKeepANodesOwnScale) {
  node->SetScale(2);
  // Three frames break off each animation midway and 60 let it finish. An animation that took the
  // half-changed scale for the node's own would end at something other than 2.
  for (const int frames : {3, 60}) {
    style::PopIn(*node);
    Frames(frames);
    style::EaseIn(*node);
    Frames(frames);
    style::EaseOut(*node);
    Frames(frames);
    style::EaseIn(*node);
    Frames(60);
    EXPECT_TRUE(Near(node->Scale(), {2, 2}));
    EXPECT_EQ(node->Alpha(), 1);
  }
}

TEST_F(TweenTest, AnAnimatorFollowsTriggersAndFlags) {
  const auto pose = [this](float progress) { node->SetX(100 * progress); };
  Animator& animator = node->Add<Animator>();
  // Has no pose, so the node stays at 100 when the hop is over.
  animator.AddState({.name = "Idle"})
      .AddState({.name = "Hop", .seconds = 1, .pose = pose, .next = "Idle"})
      .AddState({.name = "Spin", .seconds = 1, .pose = pose, .loops = true})
      .OnTrigger("hop", "Hop")
      .OnBool("spin", "Spin", "Idle");
  Frames();
  animator.SetTrigger("hop");
  EXPECT_EQ(XAfter(0.5), 50);
  EXPECT_EQ(XAfter(1), 100);
  EXPECT_TRUE(animator.IsIn("Idle"));
  animator.SetBool("spin", true);
  EXPECT_EQ(XAfter(1.25), 25);
  // Setting a flag to the value it has must not start the state again: it goes on from 25 to 50.
  animator.SetBool("spin", true);
  EXPECT_EQ(XAfter(0.25), 50);
  node->SetActive(false);
  // Turning the node off puts the animator back in its first state and clears its flags.
  EXPECT_TRUE(animator.IsIn("Idle") && !animator.GetBool("spin"));
  animator.SetTrigger("fly");
  EXPECT_TRUE(TakeLogged("fly"));
}

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, ALoopIsHeardUntilItIsMutedPausedOrDestroyed) {
  const auto heard = [&] { return !driver->audio.AudibleLoops().empty(); };
  AudioSource& source = NewNode("music").Add<AudioSource>("Sounds/click", true);
  source.Play();
  // Far longer than the clip, which ends within 2 seconds when it is not looped, so the sound must
  // have repeated.
  driver->Wait(5);
  EXPECT_TRUE(heard() && source.IsPlaying());
  source.SetMuted(true);
  EXPECT_FALSE(heard());
  source.SetMuted(false);
  source.Pause();
  EXPECT_FALSE(heard());
  source.Play();
  driver->Background();
  EXPECT_FALSE(heard());
  driver->Foreground();
  EXPECT_TRUE(heard());
  // The new scene destroys the source without stopping it first, and its loop must end with it.
  LoadTestScene([] {});
  EXPECT_FALSE(heard());
}

TEST_F(AudioSourceTest, AClipEndsByItselfAndOneShotsFollowTheVolume) {
  AudioSource& source = NewNode("sound").Add<AudioSource>("Sounds/click");
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  driver->Wait(2);
  EXPECT_FALSE(source.IsPlaying());

  driver->audio.played.clear();
  source.SetVolume(0.5f);
  source.PlayOneShot("Sounds/click", 0.5f);
  source.PlayOneShot("Sounds/absent");
  source.SetMuted(true);
  source.PlayOneShot("Sounds/click");
  // The absent clip and the muted shot are not played, which leaves one. Its volume is the
  // source's times its own, 0.5 * 0.5 = 0.25.
  ASSERT_EQ(driver->audio.played.size(), 1u);
  EXPECT_EQ(driver->audio.played[0].volume, 0.25f);
  EXPECT_TRUE(TakeLogged("Sounds/absent"));
}

}  // namespace
}  // namespace dozen
