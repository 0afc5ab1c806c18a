// The hint: the solved track, drawn over the board.
#include "engine/scenes.h"
#include "games/ballpath/play/board.h"
#include "games/ballpath/play/mono_utils.h"
#include "kit/currency.h"
#include "services/hints.h"
#include "services/sound.h"

namespace dozen::Wendary {

// The pieces are created in track order, which is the order in which IESHowHint reveals them. Each
// holds the steps to its neighbours, so a track from (1, 1) to (2, 1) gives (1, 0) and then (-1,
// 0).
void Board::CreateHint() {
  const std::vector<Cell>& track = level_.hintPath;
  for (std::size_t i = 0; i < track.size(); ++i) {
    auto& piece = Instantiate(MonoUtils::instance()->tileHintPrefab, hintRegion).Get<TileHint>();
    if (i > 0) piece.paths.push_back(track[i - 1] - track[i]);
    if (i + 1 < track.size()) piece.paths.push_back(track[i + 1] - track[i]);
    piece.Place(track[i], CellWidth());
    piece.UpdateUI();
  }
  HideHint();
}

void Board::ShowHint() {
  if (hintBeginShowing_.IsRunning() || IsSolved()) return;
  Sound::Click();
  if (hintShowing_) return HideHint();

  if (!usedHint_) {
    const HintPayment payment = PayForHint([this] {
      visitHints_->Buy();
      return true;
    });
    // usedHint_ stays false here, so the next press tries to pay again.
    if (payment == HintPayment::TooFewCoins) return;
    if (payment == HintPayment::FreeHint) kit::CurrencyController::onBalanceChanged().Emit();
    usedHint_ = true;
  }
  hintBeginShowing_ = StartRoutine(IESHowHint());
}

Routine Board::IESHowHint() {
  constexpr float kSecondsPerPiece = 0.1f;
  Sound::Play("Sounds/hint");
  for (Node* piece : hintRegion->Children()) {
    tween::FadeTo(piece->SetActive(true).SetAlpha(0), 1, kSecondsPerPiece);
    co_await Seconds(kSecondsPerPiece);
  }
  // Set only after the last piece; until then the running routine makes ShowHint ignore further
  // presses.
  hintShowing_ = true;
}

void Board::HideHint() {
  // A level can be finished while the hint is still being drawn; a routine left running would
  // switch more pieces on again.
  hintBeginShowing_.Stop();
  hintShowing_ = false;
  for (Node* piece : hintRegion->Children()) piece->SetActive(false);
}

}  // namespace dozen::Wendary
