// What the level text and the saved progress are both made of: lists, and numbers in them.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace dozen::OneLine {

/// Empty pieces are kept.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

/// None unless all of `text` is a decimal number.
inline std::optional<int> ToNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace dozen::OneLine
