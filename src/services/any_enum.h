// Lets shared code take a value of whichever enumeration a game has for the purpose.
#pragma once

#include <type_traits>

namespace dozen {

struct AnyEnum {
  constexpr AnyEnum(int value = 0) : value(value) {}
  template <class Enum>
  requires std::is_enum_v<Enum>
  constexpr AnyEnum(Enum value) : value(static_cast<int>(value)) {}

  bool operator==(const AnyEnum&) const = default;
  /// For keys of a map.
  bool operator<(const AnyEnum& other) const { return value < other.value; }

  int value;
};

}  // namespace dozen
