// Reading lists and numbers out of text, the same in every locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace dozen {

/// Empty pieces are kept. They point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

/// None unless all of `text` is a decimal number that the type can hold.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// The same, and from `lowest` to `highest`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

}  // namespace dozen
