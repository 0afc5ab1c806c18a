// The block puzzle: drag shapes onto a square or hexagon board, and fill lines to clear them.
#pragma once

namespace dozen::blocks {

/// Lists the game's scene and templates.
void Register();

}  // namespace dozen::blocks
