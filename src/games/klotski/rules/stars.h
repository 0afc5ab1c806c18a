// The stars that a solved level earns, and the worlds that they open.
#pragma once

namespace dozen::Klotski {

inline constexpr int kMaxStars = 3;

/// Three within 1.2 times the level's design count, two within 1.5 times, else one.
int StarsFor(int moves, int designMove);

/// How many worlds are open to a player with `totalStars`; at least one.
int OpenWorlds(int totalStars);

}  // namespace dozen::Klotski
