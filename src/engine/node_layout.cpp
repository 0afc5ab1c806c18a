// A node's geometry and look.
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/ui/canvas.h"

namespace dozen {

// The setters only store values; rectangles and maps are worked out on each query, so there is
// nothing to invalidate.
Node& Node::SetPosition(Vec2 position) {
  position_ = position;
  return *this;
}

Node& Node::SetScale(Vec2 scale) {
  scale_ = scale;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  rotation_ = degrees;
  return *this;
}

Node& Node::SetSize(Vec2 size) {
  size_ = size;
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

Node& Node::SetAlpha(float alpha) {
  alpha_ = alpha;
  return *this;
}

Node& Node::SetOrder(int order) {
  order_ = order;
  return *this;
}

Node& Node::SetClips(bool clips) {
  clips_ = clips;
  return *this;
}

Node& Node::SetBlocksInput(bool blocks) {
  blocksInput_ = blocks;
  return *this;
}

Node& Node::SetInteractable(bool interactable) {
  interactable_ = interactable;
  return *this;
}

Node& Node::SetHitMargin(float margin) {
  hitMargin_ = margin;
  return *this;
}

void Node::SetFeedback(float scale, float alpha) {
  feedbackScale_ = scale;
  feedbackAlpha_ = alpha;
}

Node& Node::AnchorAt(Vec2 anchor, Vec2 position) {
  anchors_ = Rect{anchor, anchor};
  return SetPosition(position);
}

// The position depends on the current pivot, so set that first. With insets of 10 left, 20 top, 30
// right and 40 bottom and a central pivot, `size_` becomes (-40, -60) and the position (-10, 10);
// in a parent of 200 by 100 the node is then 160 by 40.
Node& Node::Stretch(Insets insets) {
  anchors_ = Rect{{0, 0}, {1, 1}};
  size_ = -Vec2{insets.left + insets.right, insets.top + insets.bottom};
  return SetPosition(Vec2{insets.left, insets.bottom} + size_ * pivot_);
}

// Keeps the vertical anchors, position and size. A margin of 10 makes `size_.x` -20 and, with a
// central pivot, x 0.
Node& Node::StretchAcross(float margin) {
  const Rect before = anchors_.value_or(Rect{Anchor::kCentre, Anchor::kCentre});
  anchors_ = Rect{{0, before.min.y}, {1, before.max.y}};
  size_.x = -2 * margin;
  return SetX(margin + size_.x * pivot_.x);
}

// Climbs the tree only when the result counts: an unanchored node ignores it, and a canvas goes by
// the screen.
Rect Node::ParentRect() const { return parent_ && anchors_ && !canvas_ ? parent_->LocalRect() : Rect{}; }

Vec2 Node::AnchorIn(const Rect& parent) const {
  return anchors_ && !canvas_ ? parent.At(anchors_->At(pivot_)) : Vec2{};
}

Rect Node::RectIn(const Rect& parent) const {
  if (canvas_) return Rect::Around({}, Screen::Size() / canvas_->ScaleFactor());
  const Vec2 size = anchors_ ? size_ + anchors_->Size() * parent.Size() : size_;
  // The pivot is the origin: size (100, 40) with pivot (0.5, 0) spans (-50, 0) to (50, 40).
  return {-pivot_ * size, (1.f - pivot_) * size};
}

Affine Node::MapIn(const Rect& parent) const {
  return Affine::From(AnchorIn(parent) + position_, scale_, rotation_);
}

Rect Node::LocalRect() const { return RectIn(ParentRect()); }

// The resolved size, not the stored one: a stretched node may store -40 and be 160 wide.
Vec2 Node::Size() const { return LocalRect().Size(); }

Affine Node::ParentToScreen() const {
  if (canvas_) return Affine::From(Screen::Size() / 2.f, Vec2(canvas_->ScaleFactor()));
  return parent_ ? parent_->ToScreenMap() : Camera::WorldToScreenMap();
}

// Applied from right to left: own coordinates to the parent's, then to the screen.
Affine Node::ToScreenMap() const { return ParentToScreen() * MapIn(ParentRect()); }

Affine Node::ParentToWorld() const {
  // A canvas is fixed to the screen, so its place in the world follows the camera.
  if (canvas_) return Camera::WorldToScreenMap().Inverse() * ParentToScreen();
  return parent_ ? parent_->ToWorldMap() : Affine{};
}

Affine Node::ToWorldMap() const { return ParentToWorld() * MapIn(ParentRect()); }

// Takes the point into the parent's coordinates, then subtracts the anchor that `MapIn` adds.
Vec2 Node::PositionAtScreen(Vec2 screen) const {
  return ParentToScreen().Inverse() * screen - AnchorIn(ParentRect());
}

Node& Node::SetScreenPosition(Vec2 screen) { return SetPosition(PositionAtScreen(screen)); }

Node& Node::SetWorldPosition(Vec2 world) {
  return SetPosition(ParentToWorld().Inverse() * world - AnchorIn(ParentRect()));
}

}  // namespace dozen
