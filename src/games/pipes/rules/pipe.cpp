/*
 * Does the arithmetic of sides, turns and paint mixing. It leans on the numeric order of Side and
 * PipeColor, so reordering either enum breaks it.
 */
#include "games/pipes/rules/pipe.h"

namespace dozen::Plumber {

// Opposite sides differ only in the lowest bit: L and R are 0 and 1, T and B are 2 and 3.
Side Opposite(Side side) { return static_cast<Side>(static_cast<int>(side) ^ 1); }

glm::ivec2 StepTo(Side side) {
  constexpr glm::ivec2 kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  return kSteps[static_cast<int>(side)];
}

PipeColor MixPipeColor(Colors colors) {
  using enum PipeColor;
  const auto has = [&](PipeColor color) { return colors[static_cast<int>(color)]; };
  // A lone colour is returned as it is, even a mixture such as AB. With more than one, only A, B
  // and C are looked at.
  for (int color = 0; color < kPipeColorCount && colors.count() == 1; ++color) {
    if (colors[color]) return static_cast<PipeColor>(color);
  }
  if (has(A) && has(B)) return has(C) ? ABC : AB;
  if (has(A) && has(C)) return AC;
  return has(B) && has(C) ? BC : None;
}

bool IsIngredient(PipeColor primary, PipeColor mixture) {
  // One bit for each of A, B and C, indexed by PipeColor: C is 0b100 and AC is 0b101, which share
  // a bit, so C goes into AC.
  constexpr int kIngredients[kPipeColorCount] = {0b000, 0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111};
  return (kIngredients[static_cast<int>(primary)] & kIngredients[static_cast<int>(mixture)]) != 0;
}

Pipe Pipe::Turned(int rotation) const {
  // Turning needs the sides in clockwise order, which is not that of Side. One turn takes B, at 3,
  // to (3 + 1) & 3 = 0, which is L.
  constexpr Side kClockwise[] = {Side::L, Side::T, Side::R, Side::B};
  Pipe turned;
  for (int i = 0; i < 4; ++i) {
    if (Has(kClockwise[i])) turned.Open(kClockwise[(i + rotation) & 3]);
  }
  return turned;
}

}  // namespace dozen::Plumber
