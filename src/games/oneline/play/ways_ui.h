// One way of the figure on the screen.
#pragma once

#include "engine/graphics/line.h"
#include "engine/tween.h"
#include "games/oneline/rules/level.h"

namespace dozen::OneLine {

/// Its node's first two children mark the start and the end point, each with a collider. Ways that share a
/// point each have a marker there.
class WaysUI : public Component {
 public:
  static constexpr Color kOpenColor{0.886f, 0.886f, 0.886f, 1};

  Ways way;
  /// Its place among the level's ways.
  int index = 0;
  Ref<Line> line;
  /// Lies under a red way, which would be dull on the dark board, and glows around a finished one.
  Ref<Line> underlay;
  /// Splits the line in two while more than one pass is left, so that colour is not the only sign of that.
  Ref<Line> groove;
  Ref<Node> dot1, dot2;

  /// Lays it out from `way`.
  void createUI();
  /// 0 is the start point and 1 the end point.
  Vec2 childPos(int child) const;
  /// A fifth of the way from the start point to the end point.
  Vec2 pointOnLine() const;

  /// The pass that ends on one of its two markers.
  Pass PassTo(const Node& dot) const { return {index, &dot == dot2}; }
  Node& OtherDot(const Node& dot) const { return &dot == dot1 ? *dot2 : *dot1; }

  /// Shows that it has been passed `connectTime` times.
  void chageColor(int connectTime);
  /// Swells and settles, as a plucked string does.
  void Twang();

 private:
  Tween twang_;
};

}  // namespace dozen::OneLine
