/*
 * Hands out indices to threads through one atomic counter, so a slow call holds up only its own
 * thread.
 */
#include "tools/levels/common/parallel.h"

#include <atomic>
#include <future>

#include "tools/levels/common/progress.h"

namespace dozen::levels {

void ParallelFor(const Options& options, const std::string& label, int count,
                 const std::function<void(int, Rng&)>& work) {
  std::uint64_t seed = options.seed;
  // Folding in the label gives runs with different labels different random streams under the same
  // seed.
  for (const unsigned char letter : label) seed = Rng(seed, letter).Next();

  Progress progress(label, count);
  std::atomic<int> next = 0;
  const auto takeTurns = [&] {
    try {
      for (int index = next++; index < count; index = next++) {
        Rng rng(seed, index);
        work(index, rng);
        progress.Advance();
      }
    } catch (...) {
      // Makes the other threads stop after the call they are in.
      next = count;
      throw;
    }
  };

  std::vector<std::future<void>> threads(options.jobs);
  for (std::future<void>& thread : threads) thread = std::async(std::launch::async, takeTurns);
  // Rethrows what a thread threw; the remaining futures still wait for their threads when
  // destroyed.
  for (std::future<void>& thread : threads) thread.get();
}

}  // namespace dozen::levels
