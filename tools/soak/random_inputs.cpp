/*
 * Spreads the requested number of random inputs over many data folders, each played by a child
 * process through a session of its own. A folder has one favourite entrance and a seed of its own,
 * and alternates visits with returns to the hub or restarts until its share is used up. What the
 * session throws makes that folder a failure.
 */
#include <fmt/core.h>

#include <algorithm>

#include "tools/soak/session.h"
#include "tools/soak/trials.h"
#include "tools/soak/workers.h"

namespace dozen::soak {
namespace {

constexpr int kMostInputsInAFolder = 2500;
constexpr int kLongestVisit = 250;

}  // namespace

bool RandomInputs(const Options& options) {
  const int entrances = static_cast<int>(Entrances().size());
  // At least one folder for each entrance: 12,000 inputs would fill only 4 folders, so there the
  // entrances decide.
  const int folders = std::max(options.inputs / kMostInputsInAFolder, entrances);
  // Rounded up, so slightly more inputs than requested may be made.
  const int inputsEach = (options.inputs + folders - 1) / folders;

  const int failures = CountFailures("random input, folder", folders, options.jobs, [&](int folder) {
    const bench::Scene& favourite = Entrances()[folder % entrances];
    const std::uint64_t seed = options.seed * 100'000 + folder;
    const std::string dataDir = fmt::format("{}/inputs{}", options.scratch, folder);
    StartAfresh(dataDir);
    Session session(OptionsFor(favourite, seed, dataDir));
    std::mt19937_64 dice(seed);
    for (int left = inputsEach; left > 0;) {
      // Other games in between, so that what one leaves behind meets the next.
      session.Enter(left == inputsEach || dice() % 3 != 0 ? favourite : Entrances()[dice() % entrances]);
      left -= session.Play(std::min(left, 1 + static_cast<int>(dice() % kLongestVisit)));
      if (left > 0 && dice() % 3 == 0) {
        session.Restart();
      } else {
        session.ReturnToHub();
      }
    }
  });
  return Report(fmt::format("{} random inputs by {} ways in", folders * inputsEach, entrances), failures);
}

}  // namespace dozen::soak
