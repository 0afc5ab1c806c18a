/*
 * Prints the table one row at a time, with one format shared by the heading and the rows so that
 * the columns line up.
 */
#include "tools/bench/table.h"

#include <fmt/core.h>

namespace dozen::bench {
namespace {

constexpr std::string_view kColumns = "{:<22} {:<15} {:>9} {:>8}  {:<5} {}\n";

}  // namespace

void PrintHeading() { fmt::print(kColumns, "name", "figure", "measured", "budget", "", "from"); }

void PrintRow(std::string_view name, const Figure& figure) {
  const Budget& budget = figure.budget;
  // Asked first, because `IsWithinBudget` is also true of a figure that is not judged.
  const char* verdict = !figure.isJudged ? "-" : figure.IsWithinBudget() ? "ok" : "OVER";
  fmt::print(kColumns, name, budget.figure, fmt::format("{:.2f} {:<2}", figure.value, budget.unit),
             fmt::format("{} {:<2}", budget.limit, budget.unit), verdict, figure.detail);
}

}  // namespace dozen::bench
