/*
 * Gives screens their shared life on the stack: hidden when attached, fitted to the device on
 * entry, and closed by the back key only while on top. The state alone decides whether a screen
 * shows and takes input.
 */
#include "games/sudoku/play/base_panel.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "games/sudoku/play/ui_manager.h"
#include "services/config.h"
#include "style/palette.h"

namespace dozen::Sudoku {
namespace {

// Height over width.
constexpr float kVeryTall = 2.1f;
constexpr float kSixteenByTen = 1.6f;
constexpr float kFourByThree = 4.f / 3;

// The tolerance takes in ratios that are not exactly 1.6.
bool IsSixteenByTen() { return std::abs(Screen::Ratio() - kSixteenByTen) < 0.01f; }

}  // namespace

void BasePanel::OnEnter() {
  if (Screen::Ratio() > kVeryTall) {
    AdaptToTheScreen_19_9();
  } else if (IsSixteenByTen()) {
    AdaptToTheScreen_1920_1200();
  }
  // Not an else: a 16:10 tablet gets both layouts, and the tablet one, run last, wins where they
  // overlap.
  if (Config::SharedConfig().isPad) PadScreen();
  SetState(State::OnTop);
}

void BasePanel::GoBack() {
  if (TakesInput()) uIMng->PopPanel();
}

void BasePanel::SetState(State state) {
  state_ = state;
  // TakesInput reads `state_`, so the state is stored first. `Behind` gives alpha 1 without input.
  node().SetAlpha(state == State::Hidden ? 0 : 1).SetInteractable(TakesInput());
}

void BasePanel::OnAttach() {
  node().Stretch();
  SetState(State::Hidden);
}

void BasePanel::OnUpdate() {
  // Taken, or the screen that comes to the top would act on the same press.
  if (TakesInput() && Input::TakeKey(Key::Back)) GoBack();
}

Vec2 LayoutSize() {
  constexpr float kWidth = style::kDesignSize.x;
  if (Config::SharedConfig().isPad) return {kWidth, kWidth * kFourByThree};
  return IsSixteenByTen() ? Vec2{kWidth, kWidth * kSixteenByTen} : style::kDesignSize;
}

}  // namespace dozen::Sudoku
