// How long a board has been played.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dozen::Sudoku {

struct ClockTime {
  int hour = 0, minute = 0, second = 0;

  bool operator==(const ClockTime&) const = default;
  bool operator<(const ClockTime& other) const;

  void AddSecond();
  /// As "00:04:37".
  std::string Shown() const;
  /// As "0,4,37".
  std::string Stored() const;
  /// None unless `text` is three numbers in the stored form.
  static std::optional<ClockTime> FromStored(std::string_view text);
};

}  // namespace dozen::Sudoku
