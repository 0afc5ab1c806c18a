// The budgets, and the table that holds each figure against its own.
#pragma once

#include <string>
#include <string_view>

namespace dozen::bench {

struct Budget {
  std::string_view figure;
  double limit;
  std::string_view unit;
};

constexpr Budget kLaunchBudget{"to first frame", 1.5, "x"};
constexpr Budget kFrameBudget{"whole frame", 1.5, "x"};
constexpr Budget kMemoryBudget{"extra memory", 60, "MB"};
constexpr Budget kUpdateBudget{"update", 0.5, "ms"};
constexpr Budget kSceneChangeBudget{"scene change", 50, "ms"};
constexpr Budget kStillBudget{"still screen", 2, "%"};
constexpr Budget kGrowthBudget{"memory growth", 2, "MB"};

struct Figure {
  Budget budget;
  double value;
  std::string detail;  ///< What the value was worked out from.
  bool isJudged = true;

  bool IsWithinBudget() const { return !isJudged || value <= budget.limit; }
};

void PrintHeading();
void PrintRow(std::string_view name, const Figure& figure);

}  // namespace dozen::bench
