/*
 * Writes one generated file below the output folder, replacing what was there.
 */
#include "tools/levels/common/options.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace dozen::levels {

void WriteAsset(const Options& options, const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = std::filesystem::path(options.out) / path;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream file(target, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a failure such as a full disk shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace dozen::levels
