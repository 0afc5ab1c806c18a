// A window onto something larger, moved by dragging or the mouse wheel.
#pragma once

#include "engine/input.h"
#include "engine/signal.h"

namespace dozen {

/// Clips to its node and gives it the child "Content", whose top left corner rests on the node's. Give the
/// content a size and fill it; its pivot is its top left corner.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit ScrollView(Axis axis) : axis_(axis) {}

  /// Whether the content glides on after a release.
  bool inertia = true;
  /// The seconds that the content takes to spring back from beyond an end.
  float elasticity = 0.1f;
  /// Off where `onWheel` is used to turn pages.
  bool wheelScrolls = true;

  Signal<> onBeginDrag;
  Signal<> onEndDrag;
  Signal<float> onWheel;

  Node& Content() const { return *content_; }
  bool IsHorizontal() const { return axis_ == Axis::Horizontal; }
  bool IsDragging() const { return finger_.has_value(); }

  /// 0 with the content's left or bottom end in view, 1 with its right or top end.
  float NormalizedPosition() const;
  /// Also stops any gliding.
  void SetNormalizedPosition(float position);
  /// Scrolls at once so that `item`, a descendant of the content, is as near the middle as it can be.
  void CentreOn(const Node& item);

  /// How far the finger of the drag under way, or of the last one, has gone along the axis, in the node's
  /// units; positive towards the right or top end. Beyond an end the content lags behind it.
  float Pull() const { return pull_; }

  /// Of the content, in the node's units a second.
  Vec2 Velocity() const { return IsHorizontal() ? Vec2{-speed_, 0} : Vec2{0, speed_}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnAttach() override;
  void OnUpdate() override;
  void OnDisable() override { finger_.reset(); }

 private:
  /// The part of a vector of the content's movement that adds to `offset_`.
  float Along(Vec2 movement) const { return IsHorizontal() ? -movement.x : movement.y; }
  float ViewLength() const;
  float Range() const;
  void SetOffset(float offset);
  void MeasureSpeed();

  Axis axis_;
  Ref<Node> content_;
  float offset_ = 0;  ///< From the left or top end.
  float speed_ = 0;
  std::optional<int> finger_;
  float offsetAtPress_ = 0;
  float offsetLastFrame_ = 0;
  float pull_ = 0;
};

}  // namespace dozen
