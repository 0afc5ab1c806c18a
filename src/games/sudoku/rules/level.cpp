/*
 * Reads a size's levels from JSON and writes them back. ParseLevels is all or nothing: the first
 * fault in any level throws, so a caller never gets part of a list. Where the size has solutions,
 * each is checked against the rules and against its puzzle before the list is returned.
 */
#include "games/sudoku/rules/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include "platform/json_numbers.h"

namespace dozen::Sudoku {
namespace {

constexpr const char* kAnswerKey = "answer";

const char* TopicKey(const BoardSize& size) { return size.hasSolution ? "question" : "topic"; }

[[noreturn]] void Refuse(int id, std::string_view fault) {
  throw std::runtime_error(fmt::format("level {} {}", id, fault));
}

Digits ReadDigits(const BoardSize& size, const std::string& text, int id) {
  if (std::ssize(text) != size.CellCount()) Refuse(id, "has the wrong number of cells");
  Digits digits;
  for (const char character : text) {
    // A blank and "0" both become 0. The upper limit is the board's side, so "7" is refused on a
    // board of 6, and other characters fall outside the range on one side or the other.
    const int digit = character == ' ' ? 0 : character - '0';
    if (digit < 0 || digit > size.side) Refuse(id, "has a character that is no digit of its board");
    digits.push_back(digit);
  }
  return digits;
}

/// A hint cannot be taken back, so a false answer would leave a board that cannot be won.
bool AnswerFits(const SudokuLevel& level, const std::vector<Unit>& units) {
  return std::ranges::all_of(units, [&level](const Unit& unit) {
    // Bit n is set once digit n has been met: after 1 and 3 it is binary 1010, and another 3 finds
    // its bit set. As a unit has as many cells as there are digits, no zero and no repeat means
    // that each digit occurs once.
    unsigned seen = 0;
    for (const int cell : unit) {
      const int digit = level.Solution[cell], given = level.Topic[cell];
      if (digit == 0 || (given != 0 && given != digit) || seen >> digit & 1) return false;
      seen |= 1u << digit;
    }
    return true;
  });
}

}  // namespace

std::vector<SudokuLevel> ParseLevels(const BoardSize& size, std::string_view json) {
  const auto root = nlohmann::json::parse(json);
  if (!root.is_array()) throw std::runtime_error("the text is not a JSON array");

  const std::vector<Unit> units = size.Units();
  std::vector<SudokuLevel> levels(root.size());
  for (const nlohmann::json& element : root) {
    // An id that does not convert becomes 0, which the next test refuses.
    const int id = platform::NumberAs<int>(element.at("id")).value_or(0);
    // With one place per element, ids within the range and none used twice, every place is filled
    // in the end. Three levels must have the ids 1, 2 and 3, in any order in the file.
    if (id < 1 || id > std::ssize(levels) || levels[id - 1].ID != 0) Refuse(id, "breaks the run of ids");
    SudokuLevel& level = levels[id - 1];
    level.ID = id;
    level.Topic = ReadDigits(size, element.at(TopicKey(size)).get<std::string>(), id);
    // Leaves Solution empty, and an answer in the file unread.
    if (!size.hasSolution) continue;
    level.Solution = ReadDigits(size, element.at(kAnswerKey).get<std::string>(), id);
    if (!AnswerFits(level, units)) Refuse(id, "has an answer that does not solve it");
  }
  return levels;
}

std::string WriteLevels(const BoardSize& size, const std::vector<SudokuLevel>& levels) {
  std::vector<std::string> lines;
  for (const SudokuLevel& level : levels) {
    // The ordered kind keeps the id in front, where the plain one would sort the keys by name.
    nlohmann::ordered_json element{{"id", level.ID}};
    // Empty cells are written as "0", so a file that used blanks comes out different but parses to
    // the same level.
    element[TopicKey(size)] = fmt::to_string(fmt::join(level.Topic, ""));
    if (size.hasSolution) element[kAnswerKey] = fmt::to_string(fmt::join(level.Solution, ""));
    lines.push_back(element.dump());
  }
  return fmt::format("[\n  {}\n]\n", fmt::join(lines, ",\n  "));
}

}  // namespace dozen::Sudoku
