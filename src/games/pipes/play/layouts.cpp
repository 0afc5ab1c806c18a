/*
 * Recomputes positions, sizes and the canvas's match from the current measurements every frame, so
 * the screens follow a change of size without being told. The pointer component instead compares
 * its state with the last frame's and signals the difference.
 */
#include "games/pipes/play/layouts.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/ui/canvas.h"

namespace dozen::Plumber {
namespace {

// The lowest bound is applied last, so it wins if the two conflict. A missing bound has no effect
// on ordinary layout values.
float Within(float value, std::optional<float> lowest, std::optional<float> highest) {
  return std::max(std::min(value, highest.value_or(value)), lowest.value_or(-1e9f));
}

}  // namespace

void CanvasHelper::OnUpdate() {
  // The two aspects must differ, as their distance is the divisor. With 0.5 and 1, an aspect of
  // 0.75 gives a share of 0.5.
  const float share = std::clamp((1 / Screen::Ratio() - minAspect) / (maxAspect - minAspect), 0.f, 1.f);
  node().Get<Canvas>().matchWidthOrHeight = Lerp(minMatch, maxMatch, share);
}

void PositionLayout::OnUpdate() {
  const Vec2 half = node().Parent()->Size() / 2.f;
  Vec2 position = node().Position();
  // Positions count from the parent's centre: 20 from the left of a parent 1000 wide is 20 - 500 =
  // -480.
  if (left) position.x = *left - half.x;
  if (right) position.x = half.x - *right;
  if (top) position.y = half.y - *top;
  if (bottom) position.y = *bottom - half.y;
  node().SetPosition({Within(position.x, minX, maxX), Within(position.y, minY, maxY)});
}

void WidthLayout::OnUpdate() {
  const float width =
      Within(padding ? node().Parent()->Size().x - 2 * *padding : node().Size().x, minWidth, maxWidth);
  node().SetSize({width, node().Size().y});
  const bool pivotIsAtLeft = width > 0 && node().LocalRect().min.x == 0;
  // A node that grows rightwards from its pivot is moved back by half its width, which centres it.
  if (pivotIsAtLeft) node().SetX(-width / 2);
}

void SizeBySize::OnUpdate() {
  Vec2 size = node().Size();
  if (heightByWidth) size.y = size.x * ratio;
  if (widthByHeight) size.x = size.y * ratio;
  node().SetSize(size);
}

void MS::PointerEvent::OnUpdate() {
  const bool isOver = node().ScreenRect().Contains(Input::PointerPosition());
  // The exchange stores the new state and returns the old one, so a signal goes out only on a
  // change.
  if (std::exchange(isOver_, isOver) != isOver) (isOver ? onEnter : onExit).Emit();
  if (isOver) onHover.Emit();
}

}  // namespace dozen::Plumber
