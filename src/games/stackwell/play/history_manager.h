// The game that is kept while the player is away.
#pragma once

#include "games/stackwell/play/score_manager.h"
#include "games/stackwell/rules/grid_manager.h"

namespace dozen::Stackwell::HistoryManager {

void CreateHistory(const GridManager& grid, const ScoreManager& score);
/// Fills an empty well with the saved game, if there is one, and deletes that.
void LoadHistory(GridManager& grid, ScoreManager& score);
/// Forgets the saved game and its score.
void DeleteHistory();

}  // namespace dozen::Stackwell::HistoryManager
