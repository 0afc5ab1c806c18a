/*
 * Measures lengths, distances and angles in scene positions, but settles sides in whole grid
 * cells, which is exact. `Crossing` needs both: it decides by sides and then places the point in
 * the scene.
 */
#include "tools/levels/oneline/plane.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "games/oneline/rules/grid_manager.h"

namespace dozen::OneLine {
namespace {

glm::vec2 At(int point) { return GridManager::GetPosForGrid(point); }
glm::vec2 Along(Segment segment) { return At(segment.b) - At(segment.a); }

}  // namespace

float Length(Segment segment) { return glm::length(Along(segment)); }

float Distance(glm::vec2 position, Segment segment) {
  const glm::vec2 along = Along(segment), offset = position - At(segment.a);
  // The clamp keeps the nearest place between the ends. These must differ, or the division is by
  // zero.
  return glm::distance(offset,
                       along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.f, 1.f));
}

// In whole columns and rows, so that a point on the line gives exactly 0.
int SideOf(Segment segment, int point) {
  const auto from = [&](int to) {
    return glm::ivec2{GridManager::Column(to) - GridManager::Column(segment.a),
                      GridManager::Row(segment.a) - GridManager::Row(to)};
  };
  return from(segment.b).x * from(point).y - from(segment.b).y * from(point).x;
}

float DegreesBetween(Segment one, Segment other) {
  const float cosine = std::abs(glm::dot(glm::normalize(Along(one)), glm::normalize(Along(other))));
  // Rounding can lift the cosine just above 1, where acos gives NaN.
  return glm::degrees(std::acos(std::min(cosine, 1.f)));
}

bool FormSharpCorner(Segment one, Segment other) {
  // `Along` runs from the lower number to the higher. With the same end in common, both directions
  // leave the point or both reach it; otherwise one must be turned round.
  const bool sameEnd = one.a == other.a || one.b == other.b;
  return glm::dot(Along(one), Along(other)) * (sameEnd ? 1 : -1) > 0;
}

std::optional<glm::vec2> Crossing(Segment one, Segment other) {
  const int first = SideOf(other, one.a), second = SideOf(other, one.b);
  if (first * second >= 0 || SideOf(one, other.a) * SideOf(one, other.b) >= 0) return std::nullopt;
  // With side values of 2 and -6 the crossing lies at 2 / 8, a quarter of the way from `a`.
  return At(one.a) + Along(one) * (static_cast<float>(first) / (first - second));
}

}  // namespace dozen::OneLine
