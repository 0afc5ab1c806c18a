/*
 * Moves a tween forward by a slice of time, spending it first on the delay and then on passes of
 * one motion or of a sequence. Time that a part does not use comes back as leftover seconds, so
 * the next step or pass starts without losing any. The parts of a step are timelines themselves,
 * so `Advance` recurses through them.
 */
#include "engine/internal/timeline.h"

#include <algorithm>

namespace dozen {
namespace {

/// A duration of whole frames must not last a frame more through rounding.
constexpr float kTolerance = 1e-4f;

}  // namespace

float Timeline::Advance(float seconds) {
  const float waiting = std::min(seconds, delay - waited);
  waited += waiting;
  seconds -= waiting;
  if (waited + kTolerance < delay) return 0;

  while (IsAlive()) {
    const std::optional<float> left = measure ? AdvanceMotion(seconds) : AdvanceSteps(seconds);
    if (!left || over) return 0;
    // A negative `passes` is never reached, so such a tween repeats until it is over or its owner
    // is gone.
    if (++pass == passes) {
      over = true;
      if (onComplete) onComplete();
      return *left;
    }
    RewindPass();
    // A pass that takes no time would otherwise repeat for ever within this frame.
    if (passes < 0 && *left >= seconds) return 0;
    seconds = *left;
  }
  return seconds;
}

std::optional<float> Timeline::AdvanceMotion(float seconds) {
  if (!motion) {
    motion = measure();
    // Until now `duration` held a speed: 300 units at 600 a second take 0.5 seconds.
    if (bySpeed) duration = duration > 0 ? motion->distance / duration : 0;
  }
  elapsed += seconds;
  const bool ended = elapsed + kTolerance >= duration;
  const float progress = ended ? 1 : elapsed / duration;
  const bool backwards = loopKind == LoopKind::PingPong && pass % 2 == 1;
  motion->apply(Eased(ease, backwards ? 1 - progress : progress));
  if (!ended) return {};
  return std::max(elapsed - duration, 0.f);
}

std::optional<float> Timeline::AdvanceSteps(float seconds) {
  for (; step < steps.size() && !over; ++step) {
    float left = seconds;
    bool busy = false;
    for (Timeline& part : steps[step]) {
      if (over) return {};
      // The slowest part decides: out of 0.5 seconds, parts that need 0.1 and 0.3 leave 0.2.
      if (part.IsAlive()) left = std::min(left, part.Advance(seconds));
      busy |= part.IsAlive();
    }
    if (busy) return {};
    seconds = left;
  }
  return seconds;
}

// Keeps `motion`, so nothing is measured again, and this timeline's own `waited`, so its delay
// runs once.
void Timeline::RewindPass() {
  elapsed = 0;
  step = 0;
  for (std::vector<Timeline>& parts : steps) {
    for (Timeline& part : parts) {
      part.over = false;
      part.waited = 0;
      part.pass = 0;
      part.RewindPass();
    }
  }
}

}  // namespace dozen
