// Measuring a figure's points and ways, in scene units. Points are named by their grid number.
#pragma once

#include <compare>
#include <glm/vec2.hpp>
#include <optional>

namespace dozen::OneLine {

/// A way's place, whichever way it runs.
struct Segment {
  Segment(int one, int other) : a(one < other ? one : other), b(one < other ? other : one) {}

  int a, b;

  bool Touches(int point) const { return a == point || b == point; }
  bool Meets(Segment other) const { return Touches(other.a) || Touches(other.b); }
  // clang-tidy 14 takes the literal 0 inside a defaulted comparison for a null pointer.
  auto operator<=>(const Segment&) const = default;  // NOLINT(modernize-use-nullptr)
};

float Length(Segment segment);
float Distance(glm::vec2 position, Segment segment);
/// Above 0 when `point` lies on the left of the segment's line, and below 0 on its right.
int SideOf(Segment segment, int point);
/// Between the two lines, from 0 to 90.
float DegreesBetween(Segment one, Segment other);
/// For two that meet: whether they leave their common point less than a right angle apart.
bool FormSharpCorner(Segment one, Segment other);
/// Where they cross, away from their ends.
std::optional<glm::vec2> Crossing(Segment one, Segment other);

}  // namespace dozen::OneLine
