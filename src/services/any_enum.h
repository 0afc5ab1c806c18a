// Lets shared code take a value of whichever enumeration a game has for the purpose.
#pragma once

#include <compare>
#include <type_traits>

namespace dozen {

struct AnyEnum {
  constexpr AnyEnum(int value = 0) : value(value) {}
  template <class Enum>
  requires std::is_enum_v<Enum>
  constexpr AnyEnum(Enum value) : value(static_cast<int>(value)) {}

  auto operator<=>(const AnyEnum&) const = default;

  int value;
};

}  // namespace dozen
