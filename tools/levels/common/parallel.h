// Work shared between threads, with results that do not depend on how many there are.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tools/levels/common/options.h"
#include "tools/levels/common/rng.h"

namespace dozen::levels {

/// Calls `work(index, rng)` for each index below `count` on `options.jobs` threads, showing progress under
/// `label`. Each call has its own `rng`, decided by the seed, the label and the index. What a call throws
/// ends the work and is thrown from here.
void ParallelFor(const Options& options, const std::string& label, int count,
                 const std::function<void(int, Rng&)>& work);

/// The same, collecting what `make(index, rng)` returns in the order of the indices.
template <class Make, class Result = std::invoke_result_t<Make, int, Rng&>>
std::vector<Result> ParallelMap(const Options& options, const std::string& label, int count, Make make) {
  static_assert(!std::is_same_v<Result, bool>, "threads cannot share a vector<bool>");
  std::vector<Result> results(count);
  ParallelFor(options, label, count, [&](int index, Rng& rng) { results[index] = make(index, rng); });
  return results;
}

}  // namespace dozen::levels
