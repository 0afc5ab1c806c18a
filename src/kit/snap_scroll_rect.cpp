/*
 * Turns free scrolling into paging. Arrow buttons, wheel turns, finished drags and taps on
 * thumbnails all end in `TurnTo`, which sets the current page and its target position, updates the
 * indicators and tells the listeners. `OnUpdate` then eases the view to that target frame by
 * frame. The start of a drag cancels both that easing and a page choice still pending from a
 * swipe.
 */
#include "kit/snap_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/tween.h"
#include "kit/options.h"
#include "services/sound.h"

namespace dozen::kit {
namespace {

constexpr float kQuickSwipeSeconds = 0.15f;
/// How long the content glides after a quick swipe before its page is chosen.
constexpr float kGlideSeconds = 0.1f;
/// A quick swipe that ends within this share of a page from one settles there.
constexpr float kSettlingShare = 0.2f;
constexpr float kArrived = 1e-4f;

}  // namespace

void SnapScrollRect::InitPoints(int pages) {
  screens = std::max(pages, 1);
  points_.assign(screens, 0);
  // Spreads the pages evenly from 0 to 1: five pages lie at 0, 0.25, 0.5, 0.75 and 1. A single
  // page skips the loop, which would divide by zero.
  for (int page = 1; page < screens; ++page) points_[page] = static_cast<float>(page) / (screens - 1);
  index = std::min(index, screens - 1);
}

void SnapScrollRect::MoveToPage(int page) { TurnTo(page, true); }
void SnapScrollRect::SetPage(int page) { TurnTo(page, false); }

void SnapScrollRect::NextPage() {
  MoveToPage(index + 1);
  Sound::Click();
}

void SnapScrollRect::PreviousPage() {
  MoveToPage(index - 1);
  Sound::Click();
}

void SnapScrollRect::OnAttach() {
  scroll = node().Get<ScrollView>();
  scroll->onBeginDrag.Connect(*this, &SnapScrollRect::OnBeginDrag);
  scroll->onEndDrag.Connect(*this, &SnapScrollRect::OnEndDrag);
  scroll->onWheel.Connect(*this, &SnapScrollRect::OnWheel);
}

void SnapScrollRect::OnCreate() {
  if (screens != 0) InitPoints(screens);
}

void SnapScrollRect::OnUpdate() {
  if (!lerp_ || scroll->IsDragging()) return;
  // Capped at 1 so that a long frame lands on the target instead of passing it. Speed 10 and
  // elasticity 0.1 cover 2% of the remaining way in a frame of 0.02 s.
  const float share = std::min(1.f, speed * scroll->elasticity * Time::Delta());
  const float position = Lerp(scroll->NormalizedPosition(), target_, share);
  // Easing by shares just gets nearer, so within `kArrived` the view is put exactly on the target
  // and the glide ends.
  lerp_ = screens > 1 && std::abs(position - target_) > kArrived;
  scroll->SetNormalizedPosition(lerp_ ? position : target_);
}

void SnapScrollRect::OnBeginDrag() {
  // Otherwise the last swipe's delayed choice would turn the page during this drag.
  swipe_.Stop();
  lerp_ = false;
  beginDragTimer_ = Time::Now();
}

void SnapScrollRect::OnEndDrag() {
  if (!Options().paging.quickSwipes || Time::Now() - beginDragTimer_ > kQuickSwipeSeconds) {
    MoveToPage(FindNearest(scroll->NormalizedPosition()));
    return;
  }
  const Vec2 velocity = scroll->Velocity();
  // A positive velocity heads for lower pages, zero or a negative one for higher pages.
  direction_ = (scroll->IsHorizontal() ? velocity.x : velocity.y) > 0 ? -1 : 1;
  swipe_ = After(kGlideSeconds, [this] { MoveToPage(FindNearest_FastSwipe(scroll->NormalizedPosition())); });
}

void SnapScrollRect::OnWheel(float notches) {
  if (scroll->wheelScrolls || scroll->IsDragging()) return;
  // A touchpad sends fractions of a notch.
  wheelTurn_ += notches;
  if (std::abs(wheelTurn_) < 1) return;
  const bool forwards = (wheelTurn_ < 0) == scroll->IsHorizontal();
  // Drops any surplus, so one call turns a single page however many notches it brings.
  wheelTurn_ = 0;
  MoveToPage(index + (forwards ? 1 : -1));
}

int SnapScrollRect::FindNearest(float position) const {
  const auto distance = [position](float point) { return std::abs(point - position); };
  return static_cast<int>(std::ranges::min_element(points_, {}, distance) - points_.begin());
}

int SnapScrollRect::FindNearest_FastSwipe(float position) const {
  const int pages = static_cast<int>(points_.size());
  if (pages < 2) return 0;
  const float threshold = (points_[1] - points_[0]) * kSettlingShare;
  for (int page = index; page >= 0 && page < pages; page += direction_) {
    const float ahead = (points_[page] - position) * direction_;
    if (ahead > 0 || (std::abs(page - index) <= 1 && std::abs(ahead) < threshold)) return page;
  }
  return direction_ > 0 ? pages - 1 : 0;
}

void SnapScrollRect::TurnTo(int page, bool animated) {
  // Lets callers pass a page beyond either end. `points_` holds at least one entry, so the range
  // is valid.
  index = std::clamp(page, 0, static_cast<int>(points_.size()) - 1);
  target_ = points_[index];
  lerp_ = animated;
  if (!animated) scroll->SetNormalizedPosition(target_);

  for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->SetActive(i == index);
  if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
  onPageChanged.Emit(index);

  if (!scaleItem.enabled) return;
  for (Node* item : scroll->Content().Children()) {
    const float scale = item->SiblingIndex() == index ? scaleItem.scaleTo : scaleItem.scaleNormal;
    // A tween left from the last turn would work against the new scale.
    tween::KillAll(*item);
    if (animated) {
      tween::ScaleTo(*item, scale, scaleItem.time);
    } else {
      item->SetScale(scale);
    }
  }
}

void ScrollViewContent::OnPointerClick(const PointerEvent& event) {
  const Rect strip = node().LocalRect();
  const float x = node().FromScreen(event.position).x - strip.min.x;
  // On a strip 600 wide with 6 items, x = 250 gives page 2.
  snapScroll->MoveToPage(static_cast<int>(x / (strip.Size().x / numItems)));
}

}  // namespace dozen::kit
