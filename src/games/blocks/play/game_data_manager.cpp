/*
 * Moves the game in progress between the preferences and the gameplay screen. Shortly after the
 * start, a stored game that can be resumed is put in GameDoc, with its undo snapshot in
 * lastMoveData and a flag that GamePlay picks up as it is created. Saving goes the other way:
 * GamePlay describes itself, and the text is stored under the key of the hub button that was used.
 */
#include "games/blocks/play/game_data_manager.h"

#include "engine/device.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_play.h"
#include "platform/log.h"
#include "services/launch.h"

namespace dozen::blocks {
namespace {

constexpr float kResumeDelay = 0.2f;
constexpr const char* kSnapshotKey = "lastMoveData";
/// The two saved games share one snapshot; this holds the key of the game that it belongs to.
constexpr const char* kSnapshotOwnerKey = "lastMoveDataOwner";

/// An empty text stands for nothing saved. A value of another type is something, though damaged.
bool IsStored(const char* key) { return Prefs().HasKey(key) && !Prefs().GetString(key, "?").empty(); }

std::optional<GameDocument> ReadStored(const char* key) {
  std::optional<GameDocument> game = GameDocument::Parse(Prefs().GetString(key));
  if (!game && IsStored(key)) Log::Warning("the saved value {} is damaged and is ignored", key);
  return game;
}

std::optional<GameDocument> StoredSnapshotOf(const GameDocument& game) {
  const char* key = GameDataManager::GameKey();
  // With no owner stored, the default is this game's own key, so the snapshot is taken to belong
  // to it.
  if (Prefs().GetString(kSnapshotOwnerKey, key) != key) return std::nullopt;
  std::optional<GameDocument> snapshot = ReadStored(kSnapshotKey);
  return snapshot && snapshot->blocks.size() == game.blocks.size() ? snapshot : std::nullopt;
}

void DeleteStoredGame() {
  for (const char* key : {GameDataManager::GameKey(), kSnapshotKey, kSnapshotOwnerKey})
    Prefs().DeleteKey(key);
}

}  // namespace

bool IsHexagonLaunch() { return Launch().gameMode == LaunchValues::kHexagonBoard; }

const char* GameDataManager::GameKey() { return IsHexagonLaunch() ? "HexGameData" : "GameData"; }

bool GameDataManager::HasResumableGame() {
  const std::optional<GameDocument> game = GameDocument::Parse(Prefs().GetString(GameKey()));
  return game && game->IsResumable();
}

void GameDataManager::OnStart() {
  After(kResumeDelay, [this] { CheckForLastStatus(); });
}

void GameDataManager::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

void GameDataManager::Save() {
  GamePlay* game = GamePlay::instance();
  const std::string_view top = GameController::instance()->TopName();
  if (!game || isHelpRunning == 1) return;
  if (top != Window::kGamePlay && top != Window::kPlaySettings && top != Window::kAbandon) return;

  // SettleDrop ends in a Save of its own. It has emptied the drop by then, so the inner call finds
  // nothing to settle and the two do not recurse.
  game->SettleDrop();
  game->score->FinishCounting();
  GameDoc = game->Describe();
  Prefs().SetString(GameKey(), GameDoc.Text());
  // Without a snapshot an empty text overwrites the old one, which would otherwise be offered for
  // undo on resuming.
  Prefs().SetString(kSnapshotKey, lastMoveData ? lastMoveData->Text() : "");
  Prefs().SetString(kSnapshotOwnerKey, GameKey());
}

void GameDataManager::CheckForLastStatus() {
  if (!IsStored(GameKey())) return;
  std::optional<GameDocument> game = ReadStored(GameKey());
  if (!game || !game->IsResumable()) {
    if (IsHexagonLaunch()) Log::Info("reset game");
    // Only what is stored: a new game has started in its place.
    return DeleteStoredGame();
  }
  // A game may have been opened during the delay, and the stored one must not replace it.
  if (GameController::instance()->TopName() == Window::kGamePlay) return;

  if (!IsHexagonLaunch()) Log::Info("save save save");
  // GameDoc, the snapshot and the flag must be set before Open, because GamePlay acts on them in
  // OnCreate.
  GameDoc = std::move(*game);
  lastMoveData = StoredSnapshotOf(GameDoc);
  PlayFromLastStatus = true;
  GamePlay::Open(GameDoc.currentMode.value_or(IsHexagonLaunch() ? GameMode::hexa : GameMode::classic));
}

void GameDataManager::ResetGameData() {
  GameDoc = {};
  lastMoveData = currentMoveData = std::nullopt;
  DeleteStoredGame();
}

void GameDataManager::ForgetSnapshots() {
  lastMoveData = currentMoveData = std::nullopt;
  // The game's own key is left alone, so a lost game can still be resumed, only without undo.
  for (const char* key : {kSnapshotKey, kSnapshotOwnerKey}) Prefs().DeleteKey(key);
}

}  // namespace dozen::blocks
