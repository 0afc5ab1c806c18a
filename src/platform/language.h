// The two languages of what a player reads, and the one rule that picks between them.
#pragma once

#include <string_view>

#include "platform/settings.h"

namespace dozen::platform {

/// English on an English system, Chinese on every other.
constexpr bool ShowsEnglish(Language language) { return language == Language::English; }

/// A text that a player sees, as it reads in each language. Every such text in the code is one of these, or
/// the two arguments of `Tr`.
struct Translated {
  std::string_view chinese;
  std::string_view english;

  constexpr std::string_view In(Language language) const {
    return ShowsEnglish(language) ? english : chinese;
  }
};

}  // namespace dozen::platform
