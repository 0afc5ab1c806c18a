// The assets folder of the checkout that this program was built from.
#pragma once

#include <string>

namespace dozen::levels {

std::string SourceAssetsDir();

/// The bytes of the file at `path` under that folder. Throws `std::runtime_error` when it cannot be read.
std::string ReadSourceAsset(const std::string& path);

}  // namespace dozen::levels
