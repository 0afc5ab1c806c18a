/*
 * Counts playing time up by the second, compares two times, and converts them to text for display
 * and for storage and back.
 */
#include "games/sudoku/rules/clock_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <tuple>

namespace dozen::Sudoku {

bool ClockTime::operator<(const ClockTime& other) const {
  return std::tie(hour, minute, second) < std::tie(other.hour, other.minute, other.second);
}

void ClockTime::AddSecond() {
  constexpr int kSixty = 60;
  // The carry runs upwards in one call: 0:59:59 becomes minute 60, which the next test turns into
  // 1:00:00. Hours have no limit.
  if (++second >= kSixty) {
    second = 0;
    ++minute;
  }
  if (minute >= kSixty) {
    minute = 0;
    ++hour;
  }
}

std::string ClockTime::Shown() const { return fmt::format("{:02}:{:02}:{:02}", hour, minute, second); }

std::string ClockTime::Stored() const { return fmt::format("{},{},{}", hour, minute, second); }

std::optional<ClockTime> ClockTime::FromStored(std::string_view text) {
  std::istringstream fields{std::string(text)};
  ClockTime time;
  char firstComma = 0, secondComma = 0, rest = 0;
  if (!(fields >> time.hour >> firstComma >> time.minute >> secondComma >> time.second)) return std::nullopt;
  // Reading one more character must fail: it succeeds if anything but white space follows the
  // seconds, so "0,4,37x" is refused.
  if (firstComma != ',' || secondComma != ',' || fields >> rest) return std::nullopt;
  if (std::min({time.hour, time.minute, time.second}) < 0) return std::nullopt;
  return time;
}

}  // namespace dozen::Sudoku
