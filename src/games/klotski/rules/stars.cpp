#include "games/klotski/rules/stars.h"

#include "games/klotski/rules/const.h"

namespace dozen::Klotski {
namespace {

// Whole percentages keep a count that lies exactly on a bound inside it.
constexpr long long kThreeStarPercent = 120;
constexpr long long kTwoStarPercent = 150;

}  // namespace

int StarsFor(int moves, int designMove) {
  const auto within = [&](long long percent) { return moves * 100LL <= designMove * percent; };
  if (within(kThreeStarPercent)) return 3;
  return within(kTwoStarPercent) ? 2 : 1;
}

int OpenWorlds(int totalStars) {
  int open = 1;
  while (open < Const::kWorldCount && Const::UNLOCK_STAR[open] <= totalStars) ++open;
  return open;
}

}  // namespace dozen::Klotski
