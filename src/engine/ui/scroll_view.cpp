/*
 * Moves a content node inside a clipping one, with offset_ as the one position that everything
 * here changes through SetOffset. A drag sets the offset directly while MeasureSpeed follows how
 * fast it goes. After the release OnUpdate carries that speed on, or pulls the content back if it
 * lies beyond an end. The wheel only adds speed, so its movement happens in OnUpdate too.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace dozen {
namespace {

/// The share of its speed that gliding content still has after a second.
constexpr float kGlideKept = 0.08f;
/// The share of a pull beyond an end that the content follows.
constexpr float kOverPull = 0.35f;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedSmoothing = 25;

// In lengths of the view.
constexpr float kRestingSpeed = 0.01f;
constexpr float kRestingGap = 0.0005f;
constexpr float kSpeedPerNotch = 0.45f;

}  // namespace

void ScrollView::OnAttach() {
  node().SetClips();
  content_ = node().AddChild("Content").SetPivot(Anchor::kTopLeft).AnchorAt(Anchor::kTopLeft);
}

float ScrollView::ViewLength() const { return IsHorizontal() ? node().Size().x : node().Size().y; }

float ScrollView::Range() const {
  const Vec2 size = content_->Size();
  return std::max((IsHorizontal() ? size.x : size.y) - ViewLength(), 0.f);
}

void ScrollView::SetOffset(float offset) {
  offset_ = offset;
  IsHorizontal() ? content_->SetX(-offset) : content_->SetY(offset);
}

float ScrollView::NormalizedPosition() const {
  const float fromStart = Range() > 0 ? offset_ / Range() : 0;
  return IsHorizontal() ? fromStart : 1 - fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
  speed_ = 0;
  SetOffset((IsHorizontal() ? position : 1 - position) * Range());
}

void ScrollView::CentreOn(const Node& item) {
  speed_ = 0;
  const float fromStart = -Along(content_->FromScreen(item.ScreenRect().Centre()));
  SetOffset(std::clamp(fromStart - ViewLength() / 2, 0.f, Range()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  finger_ = event.finger;
  offsetLastFrame_ = offset_;
  // Content that is caught beyond an end stays under the finger.
  offsetAtPress_ = Lerp(std::clamp(offset_, 0.f, Range()), offset_, 1 / kOverPull);
  speed_ = 0;
  pull_ = 0;
  onBeginDrag.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!IsDragging()) return;
  // Both points go through the view's own node, since the content itself moves during the drag.
  pull_ = Along(node().FromScreen(event.position) - node().FromScreen(event.pressPosition));
  const float pulled = offsetAtPress_ + pull_;
  // With a range of 100, a pull to 140 puts the content at 114.
  SetOffset(Lerp(std::clamp(pulled, 0.f, Range()), pulled, kOverPull));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (!IsDragging()) return;
  MeasureSpeed();
  finger_.reset();
  onEndDrag.Emit();
  // Cleared after the signal, so that its listeners can still read the release speed from
  // Velocity().
  if (!inertia) speed_ = 0;
}

void ScrollView::OnWheel(float notches) {
  if (IsDragging()) return;
  // One notch adds 0.45 view lengths a second, which the decay in OnUpdate turns into a glide of
  // roughly 0.18 view lengths.
  if (wheelScrolls) speed_ -= notches * kSpeedPerNotch * ViewLength();
  onWheel.Emit(notches);
}

void ScrollView::MeasureSpeed() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  const float moved = offset_ - std::exchange(offsetLastFrame_, offset_);
  // At 60 frames a second a new reading has a weight of about 0.42; in a frame of 0.04 seconds or
  // longer it replaces the old speed.
  speed_ = Lerp(speed_, moved / seconds, std::min(kSpeedSmoothing * seconds, 1.f));
}

void ScrollView::OnUpdate() {
  if (IsDragging()) return MeasureSpeed();

  // A finger that comes down catches gliding content.
  for (const Touch& touch : Input::Touches()) {
    if (touch.began && !touch.ended && node().ScreenRect().Contains(touch.position)) speed_ = 0;
  }

  const float seconds = Time::RealDelta();
  const float nearest = std::clamp(offset_, 0.f, Range());
  if (offset_ != nearest) {
    speed_ = 0;
    const float beyond = (offset_ - nearest) * std::exp(-seconds / elasticity);
    // The decay alone only approaches the end, so a small remaining gap is closed outright.
    SetOffset(std::abs(beyond) < kRestingGap * ViewLength() ? nearest : nearest + beyond);
  } else if (std::abs(speed_) > kRestingSpeed * ViewLength()) {
    SetOffset(offset_ + speed_ * seconds);
    speed_ *= std::pow(kGlideKept, seconds);
  } else {
    speed_ = 0;
  }
}

}  // namespace dozen
