// Numbers from JSON that comes from outside. The JSON library converts any number to any arithmetic type on
// request, and converting one that the type cannot hold is undefined, so readers ask here first.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace dozen::platform {

/// `value` as a `T`, when it is a number that `T` can hold. A fraction is cut off for an integer type, as the
/// library does; a number beyond the type's range gives none, and so does anything that is no number.
template <class T, class Json>
std::optional<T> NumberAs(const Json& value) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  using Limits = std::numeric_limits<T>;
  if (value.is_number_unsigned()) {
    const auto number = value.template get<std::uint64_t>();
    if constexpr (std::is_integral_v<T>) {
      if (number > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
    }
    return static_cast<T>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.template get<std::int64_t>();
    if constexpr (std::is_integral_v<T>) {
      if (number < static_cast<std::int64_t>(Limits::min()) ||
          (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max())))
        return std::nullopt;
    }
    return static_cast<T>(number);
  }
  if (!value.is_number_float()) return std::nullopt;
  const auto number = value.template get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  if constexpr (std::is_integral_v<T>) {
    // Below the range's end plus one, so that the cut-off number still fits.
    if (number <= static_cast<double>(Limits::min()) - 1 || number >= static_cast<double>(Limits::max()) + 1)
      return std::nullopt;
  } else if (std::abs(number) > static_cast<double>(Limits::max())) {
    return std::nullopt;
  }
  return static_cast<T>(number);
}

/// The member `key` of `object` as a `T`: `fallback` when it is missing or null, and none when it is no
/// number that `T` can hold.
template <class T, class Json>
std::optional<T> MemberAs(const Json& object, std::string_view key, T fallback) {
  if (!object.is_object()) return std::nullopt;
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return fallback;
  return NumberAs<T>(*found);
}

}  // namespace dozen::platform
