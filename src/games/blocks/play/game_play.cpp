// How a game begins, pauses and ends. What happens in between is in game_play_moves.cpp.
#include "games/blocks/play/game_play.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "games/blocks/play/classic_help_gameplay.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_over.h"
#include "games/blocks/play/settings.h"
#include "platform/log.h"
#include "services/config.h"
#include "services/sound.h"
#include "style/basics.h"

namespace dozen::blocks {
namespace {

constexpr float kRefillDelay = 0.5f;
// The banner starts to leave 2 s after it appears and takes 0.7 s, but the routine waits for only
// 0.4 s of that. The game-over window therefore opens at about 2.4 s, while the banner goes on
// shrinking until 2.7 s.
constexpr float kBannerMoveSeconds = 0.7f, kBannerSeconds = 2, kBannerLeavingSeconds = 0.4f;

std::string ReasonText(Loss reason) {
  switch (reason) {
    case Loss::NoRoom: return Tr("无处安放!", "No Space to fit any block!");
    case Loss::TimeUp: return Tr("时间用完了!", "Time bar was over!");
    case Loss::Bombs: return Tr("炸弹倒计时结束了!", "Bomb counter was over!");
  }
  return {};
}

struct CurrentMode {
  GameMode mode = GameMode::classic;
};

}  // namespace

GameMode& GamePlay::GamePlayMode() { return Static<CurrentMode>().mode; }

void GamePlay::Open(GameMode mode) {
  GamePlayMode() = mode;
  // The hexagon screen is renamed too, because closing and saving compare the top window's name
  // with kGamePlay alone.
  GameController::instance()
      ->SpawnUIScreen(mode == GameMode::hexa ? Window::kHexGamePlay : Window::kGamePlay)
      .SetName(std::string(Window::kGamePlay));
}

void GamePlay::OnCreate() {
  BecomeInstance();
  FitTallScreen();
  Timer->OnBarCompelete.Connect(*this, [this] { LoadGameOver(Loss::TimeUp); });

  GameDataManager& data = *GameDataManager::instance();
  // Taken and cleared in one step, so that the next screen starts afresh unless the flag is set
  // again.
  const bool resumes = std::exchange(data.PlayFromLastStatus, false);
  Log::Info("flag={}", resumes);
  if (!resumes) {
    Log::Info("no resert data");
    data.GameDoc = {};
    data.lastMoveData.reset();
  }
  Restore(data.GameDoc);
  Timer->RestartTimer(data.GameDoc.timerValue.value_or(TimerBar::TotalTimerValue));
  if (!guide && tray->Count() == 0) tray->OnPlacingBlock();
  // Needs the dealt tray: the first drop moves this snapshot to lastMoveData, and undo then brings
  // back these shapes.
  UpdateBlocksInCurrentMoveData();
  // A lost game was left while its loss was being announced or its revive offered, and goes on from there.
  if (data.GameDoc.gameOver) LoadGameOver(*data.GameDoc.gameOver);
  // If a saved loss has just been taken up, this changes nothing, as LoadGameOver keeps the first
  // reason.
  CheckForRestObjectPlacing();
}

// At a ratio of 2.0 a hexagon board shrinks to 0.8 and nothing else moves; only above 2.1 do the
// canvas match, the scores and the pause button change, whatever the mode.
void GamePlay::FitTallScreen() {
  constexpr float kMatch = 0.63f, kBestY = -120, kScoreY = -170, kPauseY = -66;
  if (GamePlayMode() == GameMode::hexa && Screen::Ratio() > kTall) board->node().SetScale(kTallHexagonScale);
  if (Screen::Ratio() <= kVeryTall) return;
  GameController::instance()->UICanvas->matchWidthOrHeight = kMatch;
  score->txtBestScore->node().SetY(kBestY);
  score->txtScore->node().SetY(kScoreY);
  SettingsContent::instance()->PauseButton().SetY(kPauseY);
}

bool GamePlay::IsRunning() const {
  return !isGamePaused_ && !lost_ && GameController::instance()->IsTop(node()) && !Input::IsCovered(node());
}

void GamePlay::OnUpdate() {
  if (Timer->IsActiveAndEnabled() && IsRunning()) Timer->Advance(Time::Delta());
  // A drop that is still clearing counts as well: ProcessUndo settles it first, and that makes the
  // snapshot to go back to.
  if (undoButton) undoButton->SetInteractable(drop_ || GameDataManager::instance()->lastMoveData);
}

void GamePlay::EnableSettingsMenu() {
  SettingsContent& menus = *SettingsContent::instance();
  menus.Show(*menus.settings_gameplay);
}

void GamePlay::DisableSettingsMenu() {
  if (SettingsContent* menus = SettingsContent::instance()) menus->settings_gameplay->SetActive(false);
}

void GamePlay::Restore(const GameDocument& game) {
  board->InitializeBlocks(game);
  if (GamePlayMode() == GameMode::bomb) bombs->Restore(game);
  score->SetScore(game.currentScore);
  tray->SpawnSuggetedBlocks(game);
}

// A drop under way has no place in the document, so it must be settled before the result is
// stored.
GameDocument GamePlay::Describe() const {
  GameDocument game{.totalScore = score->BestScore(),
                    .currentScore = score->Score(),
                    .timerValue = Timer->TimerValue(),
                    .currentMode = GamePlayMode(),
                    .gameOver = lost_};
  tray->WriteTo(game);
  board->WriteTo(game);
  bombs->WriteTo(game);
  return game;
}

void GamePlay::TogglePauseGame(bool paused) {
  isGamePaused_ = paused;
  if (paused) Interrupt();
}

void GamePlay::CheckForRestObjectPlacing() {
  if (tray->IsBlocked(board->grid())) LoadGameOver(Loss::NoRoom);
}

void GamePlay::LoadGameOver(Loss reason) {
  // The first loss stands. A drop that leaves no room and also runs out a bomb is reported as
  // NoRoom, which SettleDrop checks first.
  if (lost_) return;
  // Set before Interrupt, which may settle a drop and come back here: when time runs out while
  // lines clear, the inner call returns at once.
  lost_ = reason;
  Interrupt();
  // Stored at once, so that however the game is left from here it comes back lost.
  GameDataManager::instance()->Save();
  announcing_ = StartRoutine(AnnounceLoss(reason));
}

// A loss can come while the game is paused, since pausing settles the last drop; the banner then
// waits until the game goes on.
Routine GamePlay::AnnounceLoss(Loss reason) {
  while (isGamePaused_) co_await NextFrame();
  Node& banner = *txtGameOverReason->node().Parent();
  Node& cover = *banner.Parent();
  txtGameOverReason->text = ReasonText(reason);
  cover.SetActive(true);
  tween::KillAll(banner);
  tween::ScaleTo(banner, 1, kBannerMoveSeconds).SetEase(Ease::OutExpo);
  Sound::Play("Sounds/error");
  co_await Seconds(kBannerSeconds);

  tween::ScaleTo(banner, 0, kBannerMoveSeconds).SetEase(Ease::OutExpo).OnComplete([&cover] {
    cover.SetActive(false);
  });
  co_await Seconds(kBannerLeavingSeconds);

  auto& result = GameController::instance()->SpawnUIScreen(Window::kGameOver).Get<GameOver>();
  result.setScore(GamePlayMode(), score->Score(), score->BestScore(), ReasonText(reason));
  if (score->TakeNewRecord()) result.CelebrateRecord();
  Sound::Play("Sounds/game_over");
}

bool GamePlay::CanRevive() const {
  return toolUseTimes > 0 && Config::SharedConfig().MyCoin() >= kRevivePrice;
}

// Checks nothing itself: the caller must have asked CanRevive, or toolUseTimes could fall below
// zero.
void GamePlay::Revive() {
  Config::SharedConfig().AddCoins(-kRevivePrice);
  --toolUseTimes;
  tray->ReviveHandle();
  // With an empty bar the game that was paid for would be lost again at once.
  if (Timer->HasRunOut()) Timer->SetTimer(TimerBar::TotalTimerValue);
  // Must come before the snapshot, since Describe copies lost_ into it.
  lost_.reset();
  UpdateBlocksInCurrentMoveData();
}

void GamePlay::ResetGame() {
  // Comes first because settling the last drop can store the game and even start announcing a
  // loss, both of which the steps below undo.
  Interrupt();
  announcing_.Stop();
  txtGameOverReason->node().Parent()->Parent()->SetActive(false);
  Restore({});
  score->TakeNewRecord();
  TotalMoves = 0;
  Timer->RestartTimer(TimerBar::TotalTimerValue);
  lost_.reset();
  Prefs().DeleteKey(GameDataManager::GameKey());
  After(kRefillDelay, [this] {
    // A re-roll may have come first.
    if (tray->Count() > 0) return;
    tray->OnPlacingBlock();
    // Taken only after the deal, so that undoing the first drop brings back the dealt tray and not
    // the empty one.
    UpdateBlocksInCurrentMoveData();
  });
}

}  // namespace dozen::blocks
