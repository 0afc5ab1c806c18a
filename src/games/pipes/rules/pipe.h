// Pipes, their sides and the colours that they carry.
#pragma once

#include <bitset>
#include <glm/vec2.hpp>

namespace dozen::Plumber {

enum class Side { L, R, T, B };
inline constexpr Side kSides[] = {Side::L, Side::R, Side::T, Side::B};

Side Opposite(Side side);
/// To the neighbour on that side, as columns and rows; rows count downwards.
glm::ivec2 StepTo(Side side);

enum class PipeColor { None, A, B, C, AB, AC, BC, ABC };
inline constexpr int kPipeColorCount = 8;

/// The colours that have reached a pipe, by their numbers.
using Colors = std::bitset<kPipeColorCount>;

PipeColor MixPipeColor(Colors colors);
/// Whether `primary`, one of A, B and C, goes into `mixture`.
bool IsIngredient(PipeColor primary, PipeColor mixture);

/// The sides on which a pipe is open.
struct Pipe {
  std::bitset<4> open;

  bool Has(Side side) const { return open[static_cast<int>(side)]; }
  void Open(Side side) { open[static_cast<int>(side)] = true; }
  /// By quarter turns clockwise.
  Pipe Turned(int rotation) const;

  bool operator==(const Pipe&) const = default;
};

}  // namespace dozen::Plumber
