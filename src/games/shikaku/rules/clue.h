// What a clue asks of its region: a number of cells, or a shape.
#pragma once

#include <array>
#include <variant>

#include "games/shikaku/rules/pattern.h"

namespace dozen::shikaku {

inline constexpr int kIconSide = 3;
inline constexpr int kEmptyItem = 0, kFilledItem = 1;
/// Filled, and the place of the clue's own cell. An icon without one lets the clue lie anywhere in the shape.
inline constexpr int kMarkedItem = 2;

/// Row by row, from row 0 up.
using Icon = std::array<int, kIconSide * kIconSide>;

using Clue = std::variant<int, Icon>;

/// From three rows of digits, such as "200/100/111".
Icon ParseIcon(std::string_view rows);

/// The normal forms that an icon accepts: its own, and those of the near shapes that it also stands for.
std::vector<Pattern> getSpecialAsk(const Icon& icon);

/// Whether `region` is of one piece and has one of those forms.
bool HasShape(const Pattern& region, const Icon& icon);

/// Whether the region goes on from `clueCell`, a cell of its pattern, as the icon does from its mark.
bool PassesNeighbourTest(const Pattern& region, Cell clueCell, const Icon& icon);

/// Whether `cells`, among which is `clueCell`, are what the clue asks for.
bool Satisfies(const std::vector<Cell>& cells, Cell clueCell, const Clue& clue);

}  // namespace dozen::shikaku
