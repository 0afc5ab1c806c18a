/*
 * Reads and writes the state, level, score and board of a game, together with the best record and
 * the tap mode, as separate preference values. The state decides which of the others count. Bounds
 * on the stored numbers and a parsed board keep damaged values out of play.
 */
#include "games/twinkle/play/saved_game.h"

#include "engine/device.h"
#include "engine/stored_int.h"
#include "platform/log.h"

namespace dozen::twinkle {
namespace {

constexpr const char* kSlotsKey = "TwinkleSlots";
constexpr const char* kRecordKey = "TwinkleBestRecord";
constexpr const char* kTapModeKey = "TwinkleDoubleClick";

// LevelPassed is the last enumerator, so the bounds 0 to 2 make the cast in Load yield a real
// State.
StoredInt StoredState() { return {"TwinkleGameState", 0, static_cast<int>(SavedGame::State::LevelPassed)}; }
StoredInt StoredLevel() { return {"TwinkleLevel", 1, 100'000}; }
StoredInt StoredScore() { return {"TwinkleScore"}; }

}  // namespace

SavedGame SavedGame::Load() {
  SavedGame saved{static_cast<State>(StoredState().Get(0))};
  if (saved.state == State::None) return saved;
  saved.level = StoredLevel().Get(1);
  saved.score = StoredScore().Get(0);
  if (saved.state == State::InPlay) {
    saved.board = ReadBoard(Prefs().GetString(kSlotsKey));
    // Level and score survive a damaged board; only the board stays empty.
    if (!saved.board) Log::Warning("the saved value {} is damaged; the level gets a new board", kSlotsKey);
  }
  return saved;
}

void SavedGame::Store() const {
  // For None, older values stay in the store, and Load ignores them because it looks at the state
  // first.
  StoredState().Set(static_cast<int>(state));
  if (state == State::None) return;
  StoredLevel().Set(level);
  StoredScore().Set(score);
  // Without a board, an empty one replaces the old slots. Load reads slots only for InPlay.
  Prefs().SetString(kSlotsKey, WriteBoard(board.value_or(Board{})));
}

int BestRecord() {
  if (!Prefs().HasKey(kRecordKey)) Prefs().SetInt(kRecordKey, 0);
  return StoredInt{kRecordKey}.Get(0);
}

void OfferRecord(int score) { StoredInt{kRecordKey}.RaiseTo(score); }

bool DoubleClick() {
  if (!Prefs().HasKey(kTapModeKey)) SetDoubleClick(true);
  // The game writes only 0 and 1; anything else is damage, which leaves the taps as they were at first.
  return StoredInt{kTapModeKey, 0, 1}.Get(1) != 0;
}

void SetDoubleClick(bool twoTaps) { Prefs().SetInt(kTapModeKey, twoTaps ? 1 : 0); }

}  // namespace dozen::twinkle
