/*
 * Reads and writes the level text and gathers the solution, which is spread over the ways. A way
 * passed once carries a single step number, and any other a list of steps. `SolutionOf` merges
 * these into one ordered list, and `SetSolution` writes a list of passes back into the same
 * fields.
 */
#include "games/oneline/rules/level.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "games/oneline/rules/grid_manager.h"
#include "games/oneline/rules/text.h"
#include "platform/json_numbers.h"

namespace dozen::OneLine {
namespace {

using Json = nlohmann::ordered_json;

// Shared by reading and writing, so that both use the same keys. Its order is also the order of
// the keys in the written text.
constexpr std::pair<const char*, int Ways::*> kNumberKeys[] = {
    {"startingGridPosition", &Ways::startingGridPosition},
    {"endGridPositon", &Ways::endGridPositon},
    {"solutionPosition", &Ways::solutionPosition},
    {"pathTag", &Ways::pathTag},
    {"direction", &Ways::direction},
};

Ways ParseWay(std::string_view text) try {
  const Json record = Json::parse(text);
  Ways way;
  for (const auto& [key, member] : kNumberKeys) {
    const std::optional<int> number = platform::MemberAs(record, key, 0);
    if (!number) throw MalformedLevel(fmt::format("\"{}\" is no number that fits", key));
    way.*member = *number;
  }
  way.solutions = record.value("solutions", "");

  if (way.startingGridPosition < 0 || way.endGridPositon < 0) throw MalformedLevel("a way leaves the grid");
  // Compares places, not numbers, because two numbers can share a place: 0 and 10 both fall in
  // column 0 of row 0.
  if (GridManager::GetPosForGrid(way.startingGridPosition) ==
      GridManager::GetPosForGrid(way.endGridPositon)) {
    throw MalformedLevel("a way ends where it starts");
  }
  return way;
} catch (const Json::exception& error) {
  throw MalformedLevel(error.what());
}

}  // namespace

int Pass::From(const std::vector<Ways>& ways) const {
  return fromStart ? ways[way].startingGridPosition : ways[way].endGridPositon;
}

// The end of a run is where the opposite run would begin.
int Pass::To(const std::vector<Ways>& ways) const { return Pass{way, !fromStart}.From(ways); }

std::vector<SolutionStep> SolutionOf(const std::vector<Ways>& ways) {
  std::vector<SolutionStep> steps;
  for (int index = 0; index < std::ssize(ways); ++index) {
    if (ways[index].Passes() == 1) {
      steps.push_back({ways[index].solutionPosition, {index, true}});
      continue;
    }
    for (const std::string_view entry : Split(ways[index].solutions, ',')) {
      const std::vector<std::string_view> parts = Split(entry, '_');
      const std::optional<int> number = ToNumber(parts[0]);
      // "9_e" becomes step 9, from the end. An entry without a number or without a second part is
      // skipped.
      if (number && parts.size() > 1) steps.push_back({*number, {index, parts[1].find('s') != entry.npos}});
    }
  }
  // Stable, so steps with equal numbers keep the order of their ways.
  std::ranges::stable_sort(steps, {}, &SolutionStep::number);
  return steps;
}

void SetSolution(std::vector<Ways>& ways, const std::vector<Pass>& passes) {
  for (Ways& way : ways) way.solutions.clear();
  int number = 0;
  for (const Pass& pass : passes) {
    Ways& way = ways[pass.way];
    ++number;
    if (way.Passes() == 1) {
      way.solutionPosition = number;
      // A single pass has no field for its direction and is read back as running from the start,
      // so the ends trade places instead.
      if (!pass.fromStart) std::swap(way.startingGridPosition, way.endGridPositon);
    } else {
      // Passes 4 from the start and 9 from the end build up "4_s,9_e". The lists were cleared
      // above, so no old step remains.
      way.solutions +=
          fmt::format("{}{}_{}", way.solutions.empty() ? "" : ",", number, pass.fromStart ? 's' : 'e');
    }
  }
}

std::string LevelPath(int world, int level) { return fmt::format("Package_{0}/level_{1}", world, level); }

std::vector<Ways> ParseLevel(std::string_view text) {
  std::vector<Ways> ways;
  // Since "=" parts the records, no text inside one may contain it.
  for (const std::string_view record : Split(text, '=')) ways.push_back(ParseWay(record));
  return ways;
}

std::string WriteLevel(const std::vector<Ways>& ways) {
  std::string text;
  for (const Ways& way : ways) {
    Json record;
    for (const auto& [key, member] : kNumberKeys) record[key] = way.*member;
    record["solutions"] = way.solutions;
    text += (text.empty() ? "" : "=") + record.dump();
  }
  return text + "\n";
}

}  // namespace dozen::OneLine
