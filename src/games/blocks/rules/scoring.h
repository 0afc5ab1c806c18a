// What a move earns, and what help costs.
#pragma once

namespace dozen::blocks {

inline constexpr int kPointsPerCell = 10;

/// For lines that clear together: 100, 300, 600, 1000 and so on.
constexpr int PointsForLines(int lines) { return (50 * lines + 50) * lines; }

/// In timer mode.
inline constexpr int kSecondsPerLine = 5;

// In coins.
inline constexpr int kRerollPrice = 100;
inline constexpr int kRevivePrice = 200;

/// For each visit to the board; starting again there brings none back.
inline constexpr int kRevives = 3;

}  // namespace dozen::blocks
