// What the command line tells a generator, and where its files go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dozen::levels {

struct Options {
  std::string out;  ///< The assets folder.
  std::uint64_t seed = 1;
  int jobs = 3;
};

/// Writes the file at `path` under `options.out`, making folders as needed. Throws when that fails.
void WriteAsset(const Options& options, const std::string& path, std::string_view bytes);

}  // namespace dozen::levels
