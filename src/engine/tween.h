// Values that move over time:
//
//   tween::MoveTo(node, {0, 100}, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Landed(); });
//
// A tween ends with its owner: the node or graphic that it moves. It takes its starting value when its delay
// is over, and runs on while the node is inactive.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/color.h"
#include "engine/easing.h"
#include "engine/node.h"

namespace dozen {

class Graphic;

enum class LoopKind { Restart, PingPong };

/// Names a tween. Safe to keep after it has ended; calls then do nothing. A routine can `co_await` it.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}

  /// `Ease::OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// `count` passes in all; a ping-pong's way back is a pass. Sequences always restart.
  Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
  /// Reads the duration that was given as a speed, in units (or degrees) a second.
  Tween BySpeed() const;
  /// Ignores the time scale.
  Tween InRealTime() const;
  /// Whatever `callback` captures must live as long as the tween's owner.
  Tween OnComplete(std::function<void()> callback) const;

  // For a `tween::Sequence`, which takes the given tweens over.

  /// Runs `next` after all that has been added so far.
  Tween Then(Tween next) const;
  /// Runs `other` beside the step that was added last.
  Tween With(Tween other) const;
  Tween ThenWait(float seconds) const;
  Tween ThenCall(std::function<void()> callback) const;

  bool IsActive() const;
  void SetPaused(bool paused) const;
  /// Stops it where it is, without its callback.
  void Kill() const;
  /// Jumps to the end and calls its callback. One that loops for ever is killed.
  void Finish() const;

  bool await_ready() const { return !IsActive(); }
  void await_suspend(Routine::Handle routine) const {
    Wait{Wait::Kind::Tween, 0, id_}.await_suspend(routine);
  }
  void await_resume() const {}

 private:
  std::uint64_t id_ = 0;
};

namespace tween {

/// To a `Node::Position`.
Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveBy(Node& node, Vec2 amount, float seconds);
Tween MoveToWorld(Node& node, Vec2 world, float seconds);
/// From where it is through `positions`, in straight lines at an even pace.
Tween MoveAlong(Node& node, std::vector<Vec2> positions, float seconds);
/// The same along a smooth curve.
Tween MoveThrough(Node& node, std::vector<Vec2> positions, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween RotateTo(Node& node, float degrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
Tween SizeTo(Node& node, Vec2 size, float seconds);
/// The alpha of the node and its descendants.
Tween FadeTo(Node& node, float alpha, float seconds);
/// Its owner is the graphic, not the graphic's node.
Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Sequence(const Tracked& owner);

void KillAll(const Tracked& owner);
void FinishAll(const Tracked& owner);
void SetAllPaused(const Tracked& owner, bool paused);
bool IsTweening(const Tracked& owner);

}  // namespace tween
}  // namespace dozen
