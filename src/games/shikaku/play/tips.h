// The player's tips: three to begin with, and then one at a time.
//
// The first use after a refill stores a stamp. Once no tip is left and the stamp is five minutes old, one
// comes back. The count and the stamp are kept in the preferences and mirrored in `GameData`.
#pragma once

#include <cstdint>

namespace dozen::shikaku::Tips {

void Load();

/// False when none is left.
bool Use();

/// For a player who has none left: the seconds until the next. At 0 it has been given.
std::int64_t Refill();

}  // namespace dozen::shikaku::Tips
