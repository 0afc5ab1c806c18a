// How the falling piece moves: as the player steers it, and a row down at a steady pace.
#pragma once

#include <optional>

#include "games/stackwell/rules/grid_manager.h"

namespace dozen::Stackwell {

/// Each piece has one while it falls. A move that finds no room is undone.
class ShapeMovementController {
 public:
  enum class Fall { NotYet, OneRow, Landed };

  explicit ShapeMovementController(GridManager& grid) : grid_(grid) {}

  // Seconds a row.
  double transitionInterval = 0.8;
  double fastTransitionInterval = 0.015;
  /// Game time of the last step. A new piece has none, so it steps at once.
  std::optional<double> lastFall;

  /// One column: right when `direction` is 1, else left.
  void MoveHorizontal(int direction) { grid_.Move({direction == 1 ? 1 : -1, 0}); }
  /// By +90° when `isCw`, which on the screen is anticlockwise.
  void RotateClockWise(bool isCw) { grid_.Turn(isCw); }
  /// For the rest of the way down.
  void InstantFall() { transitionInterval = fastTransitionInterval; }
  /// The gravity step, at game time `now`. A piece that has landed stays where it is.
  Fall ShapeUpdate(double now) {
    constexpr double kRounding = 1e-4;
    if (lastFall && now - *lastFall < transitionInterval - kRounding) return Fall::NotYet;
    lastFall = now;
    return grid_.Move({0, -1}) ? Fall::OneRow : Fall::Landed;
  }

 private:
  GridManager& grid_;
};

}  // namespace dozen::Stackwell
