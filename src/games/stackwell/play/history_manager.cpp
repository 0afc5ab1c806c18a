#include "games/stackwell/play/history_manager.h"

#include "engine/device.h"
#include "engine/stored_int.h"
#include "games/stackwell/play/spawn_manager.h"
#include "platform/log.h"

namespace dozen::Stackwell::HistoryManager {
namespace {

constexpr const char* kWellKey = "StackwellHistory";
constexpr const char* kNextKey = "NextShape";

StoredInt StoredScore() { return {"CurrentScoreHistory"}; }

void DeletePieces() {
  Prefs().DeleteKey(kWellKey);
  Prefs().DeleteKey(kNextKey);
}

}  // namespace

void CreateHistory(const GridManager& grid, const ScoreManager& score) {
  const std::string text = PackWell(grid);
  Prefs().SetString(kWellKey, text);
  StoredScore().Set(score.currentScore());
  Prefs().SetString(kNextKey, SpawnManager::Get().next.value_or(NextShape{}).Pack());
  Log::Info("saved a well of {} characters: {}", text.size(), text);
}

void LoadHistory(GridManager& grid, ScoreManager& score) {
  const std::string text = Prefs().GetString(kWellKey);
  if (text.empty()) return Log::Info("there is no saved game");

  score.OnScore(StoredScore().Get(0));
  for (int skipped = UnpackWell(text, grid); skipped > 0; --skipped) {
    Log::Warning("the saved value {} is damaged", kWellKey);
    Log::Warning("the saved shapes could not be read");
  }
  if (const std::optional<NextShape> next = NextShape::Parse(Prefs().GetString(kNextKey))) {
    SpawnManager::Get().next = next;
  } else if (Prefs().HasKey(kNextKey)) {
    Log::Warning("the saved value {} is damaged and is ignored", kNextKey);
  }
  // The saved game stays until a newer save replaces it or the game ends, so that a visit cut short by a
  // crash or a kill does not lose it.
}

void DeleteHistory() {
  DeletePieces();
  StoredScore().Set(0);
}

}  // namespace dozen::Stackwell::HistoryManager
