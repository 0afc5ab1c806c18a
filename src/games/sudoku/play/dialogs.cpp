/*
 * Opens the pause, win and help screens over a board and leaves them by popping the screen stack.
 * The pause and win dialogs share Open, which shows the dialog before it asks for an advert, and
 * they restart play through the board that opened them. Help stands apart: it keeps its own page
 * number and slides a scroll to match.
 */
#include "games/sudoku/play/dialogs.h"

#include <algorithm>
#include <cmath>

#include "games/sudoku/play/game_facade.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Sudoku {
namespace {

// How many screens lie above each of these while a dialog is open.
constexpr int kAboveList = 2, kAboveMenu = 3;

constexpr float kShadeSeconds = 0.3f;
constexpr float kTrophyDelay = 0.15f;
constexpr float kRaysTurnSeconds = 24;

constexpr float kHelpPageSeconds = 0.2f;
/// The share of a help page that a drag must cover to turn it.
constexpr float kHelpSwipe = 0.05f;

}  // namespace

// The old tweens on the shade are killed first, so that a fade left from an earlier opening cannot
// fight the new one.
void BoardDialog::Open(const std::string& placement) {
  node().BringToFront();
  BasePanel::OnEnter();
  tween::KillAll(*shade);
  tween::FadeTo(shade->SetAlpha(0), 1, kShadeSeconds);
  style::EaseIn(*card);
  try {
    AdPacing::Request(placement);
  } catch (const std::exception& error) {
    // Passed on, it would leave the dialog showing but off the stack.
    Log::Warning("the advert {} failed: {}", placement, error.what());
  }
}

void BoardDialog::GoLevelSelection_btnOnClick() {
  Sound::PlayButton();
  uIMng->PopPanel(kAboveList);
}

// GamePanel::OpenDialog sets currentGamePanel after PushPanel returns, so code that runs within
// the push cannot count on it.
void BoardDialog::Replay_btnOnClick() {
  Sound::PlayButton();
  uIMng->PopPanel();
  currentGamePanel->Replay_btnOnClick();
}

// BasePanel::OnEnter runs inside Open, so it too waits for the next frame.
Routine PausePanel::OpenNextFrame() {
  co_await NextFrame();
  Open("SudokuPausePanel");
}

void PausePanel::GoHome_btnOnClick() {
  Sound::PlayButton();
  uIMng->PopPanel(kAboveMenu);
}

void PausePanel::Continue_btnOnClick() {
  Sound::PlayButton();
  uIMng->PopPanel();
}

void CongratulationsPanel::OnEnter() {
  // The board has just called EndTimer for the record, so this time comes from a second call.
  timerText->text = Tr("用时：", "Time: ") + facade->EndTimer().Shown();
  Sound::Play("Sounds/win");
  style::Confetti();
  style::PopIn(*trophy, kTrophyDelay);
  // Linear easing lets one turn run into the next without slowing, at 360 / 24 = 15 degrees a
  // second.
  tween::RotateBy(*rays, -360, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  Open("SudokuCongratulationPanel");
}

// The turn never ends by itself, and without this each opening would add another.
void CongratulationsPanel::OnExit() {
  tween::KillAll(*rays);
  BasePanel::OnExit();
}

void CongratulationsPanel::GoBack() {
  if (TakesInput()) uIMng->PopPanel(kAboveList);
}

// The facade's level moves first because the replay loads whatever is current. On level 12 of 12,
// min(13, 12) stays at 12.
void CongratulationsPanel::NextLevel_btnOnClick() {
  if (const SudokuLevel* level = facade->GetCurrenLecvel()) {
    facade->SetCurrentLevel(std::min(level->ID + 1, facade->GetTotalLevel()));
  }
  Replay_btnOnClick();
}

void HelpPanel::OnEnter() {
  currentPage = 1;
  MoveToCurrentPage();
  node().BringToFront();
  BasePanel::OnEnter();
  style::EaseIn(pageScroll->node());
}

// At either end the clamp keeps the page and the scroll slides back to it. There must be at least
// one page, since the upper bound may not fall below 1.
void HelpPanel::TurnPage(int step) {
  Sound::PlayButton();
  currentPage = std::clamp(currentPage + step, 1, pageScroll->PageCount());
  MoveToCurrentPage();
}

// Pages count from 1 here and from 0 in the scroll.
void HelpPanel::MoveToCurrentPage() { pageScroll->MoveTo(currentPage - 1, kHelpPageSeconds); }

// A drag of 0.04 of a page slides back, 0.3 goes on a page and -0.3 goes back one.
void HelpPanel::EndDrag(float pages) {
  if (!TakesInput() || std::abs(pages) < kHelpSwipe) return MoveToCurrentPage();
  TurnPage(pages > 0 ? 1 : -1);
}

void HelpPanel::AdaptToTheScreen_1920_1200() { pageScroll->node().SetScale(0.9f).SetPosition({0, -12}); }

void HelpPanel::PadScreen() { pageScroll->node().SetScale(0.8f).SetPosition({0, -88}); }

}  // namespace dozen::Sudoku
