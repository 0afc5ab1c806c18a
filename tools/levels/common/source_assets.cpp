/*
 * Reads source files whole from a folder fixed at compile time by a macro.
 */
#include "tools/levels/common/source_assets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dozen::levels {

std::string SourceAssetsDir() { return DOZEN_SOURCE_ASSETS; }

std::string ReadSourceAsset(const std::string& path) {
  std::ifstream file(SourceAssetsDir() + "/" + path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the asset " + path);
  // Buffer iterators keep whitespace; the empty braces are the end-of-stream iterator.
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace dozen::levels
