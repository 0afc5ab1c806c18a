/*
 * Holds the taught paths as constant arrays, so the returned span stays valid throughout the
 * program.
 */
#include "games/drawlines/rules/guide.h"

namespace dozen::DrawLines {
namespace {

// Cells are numbered across five columns: 5 starts the second row, 0 lies above it, and the path
// then runs right.
constexpr int kPath1[] = {5, 0, 1, 2, 3};
constexpr int kPath2[] = {10, 15, 20};
constexpr int kPath3[] = {6, 11, 12, 17};
constexpr int kPath4[] = {16, 21, 22};
constexpr int kPath5[] = {18, 23, 24};
constexpr int kPath6[] = {4, 9, 14, 19};
constexpr int kPath7[] = {7, 8, 13};

constexpr GuideStep kSteps[] = {{"hand1", kPath1}, {"hand3", kPath2}, {"hand2", kPath3}, {"hand4", kPath4},
                                {"hand5", kPath5}, {"hand6", kPath6}, {"hand7", kPath7}};

}  // namespace

std::span<const GuideStep> GuideSteps() { return kSteps; }

}  // namespace dozen::DrawLines
