// Builds the chosen level's figure and lets a finger draw on it.
#pragma once

#include "engine/signal.h"
#include "games/oneline/play/dot_animation.h"
#include "games/oneline/play/ways_ui.h"
#include "games/oneline/rules/drawing.h"

namespace dozen::OneLine {

/// Its node stands at the scene's origin, and positions are in scene units.
class PathReader : public Component {
 public:
  /// A finger meets the point markers whose colliders are this near.
  static constexpr float kTouchRadius = 0.1f;
  /// After the first pass, a stroke must begin this near to the head.
  static constexpr float kHeadRadius = 0.3f;

  // Template paths.
  std::string wayUI, redArrow;
  /// The rubber band from the last point to the finger.
  Ref<Line> line;
  Ref<DotAnimation> head;
  Ref<Node> wonUi;

  /// The figure has been built; it has no ways when the level could not be read.
  Signal<> onBuilt;
  /// A pass has been made or taken back.
  Signal<> onChanged;
  Signal<> onSolved;

  const Drawing& drawing() const { return drawing_; }
  /// Where the figure's points are, each once.
  std::vector<Vec2> PointPositions() const;
  bool IsSolved() const { return drawing_.isStarted() && drawing_.CheckForWins(); }
  /// The line can go no further, and ways are left.
  bool IsStuck() const { return drawing_.isStarted() && targetColliders_.empty() && !IsSolved(); }

  /// Lets go of the rubber band. The points that it could reach can still be tapped.
  void EndLine();
  /// The undo button.
  void revertConnection();
  /// The reset button: loads the scene again.
  void resetGame();

  /// The direction from `vec1` to `vec2`, in degrees from the x axis.
  static float AngleBetweenVector2(Vec2 vec1, Vec2 vec2) { return AngleOf(vec2 - vec1); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void readJson();
  void AddWay(int index);

  bool iSStatingFromRightPosition(Vec2 pos) const;
  /// Anchors a stroke on the point at `pos`, if there is one and the line may go on from it.
  void canStartLine(Vec2 pos);
  void StartLine(Vec2 anchor);
  void MoveLine(Vec2 finger);
  /// Passes the way to the target at `pos`; false when no target is there.
  bool checkIfColliderCollider(Vec2 pos);
  void PassTo(const Node& dot);

  Drawing drawing_;
  std::vector<Ref<WaysUI>> waysUi_;
  /// The far markers of the ways that the line may take next.
  std::vector<Ref<Node>> targetColliders_;
  bool isLineStarted_ = false;
};

}  // namespace dozen::OneLine
