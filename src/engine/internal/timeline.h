// The running state behind a `Tween`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween.h"

namespace dozen {

/// What a tween moves, measured as it begins.
struct Motion {
  float distance = 0;
  std::function<void(float eased)> apply;
};

/// One motion over time, or a sequence of steps that each hold timelines running side by side.
struct Timeline {
  Ref<const Tracked> owner;
  std::function<Motion()> measure;  ///< Empty for a sequence.
  std::vector<std::vector<Timeline>> steps;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int passes = 1;
  LoopKind loopKind = LoopKind::Restart;
  bool bySpeed = false;
  bool inRealTime = false;
  bool paused = false;
  bool finishing = false;  ///< It is to jump to its end as soon as its own code has returned.
  bool over = false;
  std::function<void()> onComplete;

  /// Moves on by `seconds`, and returns how many of them were left over at the end.
  float Advance(float seconds);
  bool IsAlive() const { return !over && owner; }

  // Progress.
  std::optional<Motion> motion;
  float waited = 0;
  float elapsed = 0;
  int pass = 0;
  std::size_t step = 0;

 private:
  /// Each returns the seconds left over when the pass has ended, and none while it goes on.
  std::optional<float> AdvanceMotion(float seconds);
  std::optional<float> AdvanceSteps(float seconds);
  void RewindPass();
};

/// Hands a timeline to the engine, which advances it from this frame on.
Tween StartTimeline(Timeline timeline);

}  // namespace dozen
