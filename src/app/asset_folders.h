// Where the program finds its pictures, levels and sounds.
#pragma once

#include <string>
#include <vector>

namespace dozen {

/// An installed program's share/dozen/assets; otherwise the checkout's assets and the build's sounds.
std::vector<std::string> AssetFolders();

}  // namespace dozen
