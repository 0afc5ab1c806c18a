/*
 * Every way to turn a page, from an arrow, a dot, a level button or a swipe, ends in TurnTo, which
 * holds the page in range and tweens the strip to it. While that tween runs, canmove_ is false, so
 * a drag neither shifts the strip nor turns a page at its end. Otherwise the strip follows the
 * finger, and swipePage then chooses by where the current page has come to stand.
 */
#include "games/shikaku/play/level_pages.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/tween.h"

namespace dozen::shikaku {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kDimDot = 0.5f;
/// The slowest flick, in screen widths a second.
constexpr float kFlickSpeed = 0.3f;
// The length of the prefix, so that clickDot reads 12 out of "dot_12".
constexpr std::size_t kDotPrefix = std::string_view("dot_").size();

}  // namespace

void LevelPages::ShowPageOf(const Node& button) {
  TurnTo(button.Parent()->SiblingIndex());
  // Ends the tween that TurnTo has just begun, so that no turn is seen.
  tween::FinishAll(Strip());
}

void LevelPages::GoRight() { TurnTo(page_ + 1); }
void LevelPages::GoLeft() { TurnTo(page_ - 1); }
void LevelPages::clickDot(const Node& dot) { TurnTo(std::stoi(dot.Parent()->Name().substr(kDotPrefix))); }
void LevelPages::returnPage() { TurnTo(page_); }

void LevelPages::TurnTo(int page) {
  // Past either end the page stays: with three pages, GoRight on page 2 asks for 3 and gets 2.
  // There must be at least one page, since the strip is found through the first.
  page_ = std::clamp(page, 0, static_cast<int>(gContainer.size()) - 1);
  canmove_ = false;
  tween::KillAll(Strip());
  tween::MoveTo(Strip(), {-gContainer[page_]->Position().x, 0}, kTurnSeconds)
      .SetEase(Ease::OutExpo)
      .InRealTime()
      .OnComplete([this] { canmove_ = true; });
  for (int dot = 0; dot < std::ssize(pageDots); ++dot) {
    pageDots[dot]->color = kWhite.WithAlpha(dot == page_ ? 1 : kDimDot);
  }
}

void LevelPages::move(float dis) {
  if (canmove_) Strip().SetX(Strip().Position().x + dis);
}

void LevelPages::swipePage(float force) {
  // In screen widths; a page at rest is at one half.
  const float x = gContainer[page_]->ScreenPosition().x / Screen::Size().x;
  // Only the size of the force counts; the direction comes from where the page stands. At 0.3 a
  // slow drag lets the page return, while a flick turns to the right.
  const bool strong = std::abs(force) >= 1;
  if (x < (strong ? 0.5f : 0.25f)) return GoRight();
  if (x > (strong ? 0.5f : 1)) return GoLeft();
  returnPage();
}

// Counts from one frame back, so that a drag which begins and ends in the same frame still has a
// duration for OnEndDrag to divide by.
void LevelPages::OnBeginDrag(const PointerEvent&) { dragStart_ = Time::RealNow() - Time::RealDelta(); }

void LevelPages::OnDrag(const PointerEvent& event) { move(event.delta.x / node().ToScreenMap().Scale().x); }

void LevelPages::OnEndDrag(const PointerEvent& event) {
  // A page that was still turning has not followed the finger.
  if (!canmove_) return;
  // A drag over 0.15 widths in 0.25 seconds runs at 0.6 widths a second, which is a force of 2 and
  // so a flick.
  const float widths = (event.position.x - event.pressPosition.x) / Screen::Size().x;
  swipePage(widths / static_cast<float>(Time::RealNow() - dragStart_) / kFlickSpeed);
}

}  // namespace dozen::shikaku
