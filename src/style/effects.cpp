/*
 * Makes short tweens, one-shot particle bursts and a looping hand gesture. PopIn, EaseIn and
 * EaseOut share a Transition component on the node, which remembers the scale to come back to when
 * one cuts off another. The motions return their tween, so that a caller can extend or stop it.
 * Bursts remove their own node when they are done.
 */
#include "style/effects.h"

#include <cmath>
#include <iterator>

#include "engine/graphics/particles.h"
#include "style/screens.h"

namespace dozen::style {
namespace {

constexpr float kArrivalScale = 0.86f;

/// A node's coming or going. One that interrupts another must not take a passing scale for the node's own.
struct Transition : Component {
  Vec2 restScale{1, 1};
  Tween tween;
};

Transition& BeginTransition(Node& node) {
  Transition* known = node.TryGet<Transition>();
  Transition& transition = known ? *known : node.Add<Transition>();
  // Must be asked before the Kill below. While a tween runs, the node's scale is a passing one: a
  // PopIn caught at 0.4 keeps its remembered 1, where reading the node would leave it small for
  // good.
  if (!transition.tween.IsActive()) transition.restScale = node.Scale();
  transition.tween.Kill();
  return transition;
}

Node& Burst(Node& node, Emission emission) {
  Particles& particles = node.Add<Particles>(std::move(emission));
  particles.inRealTime = true;
  // The node goes with its particles, so pass one that was made for the burst alone.
  particles.destroysNode = true;
  return node;
}

}  // namespace

Tween PopIn(Node& node, float delay) {
  Transition& transition = BeginTransition(node);
  // The node may shrink to 0 only after BeginTransition has noted its scale. Alpha is left alone,
  // so a node hidden by EaseOut needs EaseIn to be seen again.
  transition.tween = tween::ScaleTo(node.SetScale(0), transition.restScale, 0.3f);
  return transition.tween.SetEase(Ease::OutBack).SetDelay(delay).InRealTime();
}

Tween EaseIn(Node& node) {
  Transition& transition = BeginTransition(node);
  node.SetScale(transition.restScale * kArrivalScale).SetAlpha(0);
  transition.tween = tween::Sequence(node);
  return transition.tween.Then(tween::ScaleTo(node, transition.restScale, 0.28f).SetEase(Ease::OutBack))
      .With(tween::FadeTo(node, 1, 0.16f))
      .InRealTime();
}

Tween EaseOut(Node& node, float seconds) {
  // Ends an arrival at once, so that the node leaves from its full scale and alpha.
  tween::FinishAll(node);
  Transition& transition = BeginTransition(node);
  transition.tween = tween::Sequence(node);
  return transition.tween
      .Then(tween::ScaleTo(node, transition.restScale * kArrivalScale, seconds).SetEase(Ease::InQuad))
      .With(tween::FadeTo(node, 0, seconds))
      .ThenCall([&node, scale = transition.restScale] { node.SetScale(scale); })
      .InRealTime();
}

Tween Bump(Node& node, float restScale) {
  // The curve 4t(1 - t) is 0 at both ends and 1 halfway, so the node peaks at 1.2 times restScale.
  // Taking that scale as an argument keeps overlapping bumps from adding up.
  const auto swell = [&node, restScale](float t) { node.SetScale(restScale * (1 + 0.2f * 4 * t * (1 - t))); };
  return tween::Value(node, 0, 1, 0.24f, swell).InRealTime();
}

Tween Wobble(Node& node) {
  // Three full swings that fade out, reaching less than 5 degrees. Rotation is set outright, so a
  // tilted node also ends at 0.
  const auto rock = [&node](float t) { node.SetRotation(5 * (1 - t) * std::sin(t * 6 * kPi)); };
  return tween::Value(node, 0, 1, 0.4f, rock).SetEase(Ease::Linear).InRealTime();
}

Tween Pulse(Node& node, float amount) {
  // The present scale becomes the base of the loop, so call this on a node at rest.
  return tween::ScaleTo(node, node.Scale() * (1 + amount), 0.7f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopKind::PingPong)
      .InRealTime();
}

Node& Sparks(Node& parent, Vec2 position, Color color, float radius) {
  return Burst(parent.AddChild("Sparks").SetPosition(position),
               {.colors = {color, color.Lighter(0.5f), kWhite},
                .burst = 14,
                .seconds = {0.4f, 0.7f},
                .size = {radius * 0.14f, radius * 0.3f},
                .speed = {radius * 2.5f, radius * 5.5f},
                .drag = 4});
}

Node& Confetti() {
  Node& canvas = DesignCanvas(NewNode("Confetti")).SetOrder(Order::kToast - 1).SetY(-200);
  return Burst(canvas, {.sprites = {"Shapes/confetti", "Shapes/confetti", "Shapes/star"},
                        .colors = {std::begin(kAccents), std::end(kAccents)},
                        .burst = 90,
                        .area = {360, 80},
                        .seconds = {1.3f, 2.1f},
                        .size = {26, 48},
                        .speed = {900, 3100},
                        .degrees = {55, 125},
                        .spin = {-500, 500},
                        .gravity = {0, -1500},
                        .drag = 1.9f,
                        .endScale = 0.8f});
}

Node& Hand(Node& node, float height) {
  constexpr Vec2 kFingertip{0.35f, 0.94f};
  node.SetPivot(kFingertip).SetSize(height).Add<Image>("Pictures/hand");
  return node;
}

Tween Demonstrate(Node& hand, std::vector<Vec2> points, float seconds) {
  tween::KillAll(hand);
  // Needs at least one point. The start and the count are read here because the list is moved into
  // the sequence below.
  const Vec2 start = points.front();
  const float travel = points.size() > 1 ? seconds : 0;
  hand.SetPosition(start).SetScale(1).SetAlpha(0);
  return tween::Sequence(hand)
      .ThenCall([&hand, start] { hand.SetPosition(start); })
      .Then(tween::FadeTo(hand, 1, 0.2f))
      .Then(tween::ScaleTo(hand, 0.85f, 0.2f))
      .Then(tween::MoveAlong(hand, std::move(points), travel).SetEase(Ease::InOutSine))
      .Then(tween::ScaleTo(hand, 1, 0.2f))
      .Then(tween::FadeTo(hand, 0, 0.2f).SetDelay(0.2f))
      .ThenWait(0.2f)
      .SetLoops(Tween::kForever)
      .InRealTime();
}

}  // namespace dozen::style
