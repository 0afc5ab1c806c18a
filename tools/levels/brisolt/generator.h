// Makes the four worlds of hexagon puzzles.
#pragma once

#include "games/brisolt/rules/level.h"
#include "tools/levels/common/options.h"

namespace dozen::Brisolt {

/// The room that the play scene has, in board units; the tray's is measured before it is scaled down.
inline constexpr glm::vec2 kBoardRoom{590, 550}, kTrayRoom{1156, 625};

bool IsConnected(const Cells& cells);

/// Whether the board can be filled in some way that uses piece `id`.
bool HasSolutionWith(const GameLevel& level, int id);

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Brisolt
