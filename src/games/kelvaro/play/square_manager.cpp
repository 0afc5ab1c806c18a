/*
 * Turns the rules' outcome of a tap or an undo into timed motion. Move and MoveBack both hand a
 * list of beats to Play, which slides the squares, waits, and then brings those on teleports out
 * at the other end. The shared state is field.pieces, which Present() copies for the undo; it is
 * updated when a slide begins, ahead of the picture, and again at a teleport's exit. CurrMoveDir
 * separates the two uses: only forward play has sounds, records steps and fades colours.
 */
#include "games/kelvaro/play/square_manager.h"

#include "games/kelvaro/play/teleport.h"
#include "style/effects.h"

namespace dozen::Kelvaro {
namespace {

constexpr float kStarCoveredDelay = 0.2f;
constexpr float kUndoLockAfterTeleport = 0.5f;
constexpr float kScaleInTeleport = 0.35f;

Teleport& TeleportOn(const GameFieldManager& field, int cell) {
  return field.GetFieldObjOnCell(cell).node().Get<Teleport>();
}

}  // namespace

void SquareManager::Initialize() {
  services_.signals.SquaresTransparentSignal.Connect(*this, &SquareManager::ResponseOnSquareTrn);
}

void SquareManager::Move(const Square& tapped) {
  if (IsMoving()) return;
  const GameFieldManager& field = services_.gfManager;
  TapOutcome outcome = Tap(field.board, field.pieces, tapped.index);
  // A tap that only conflicts keeps the direction of the last action. After an undo it therefore
  // makes squares wobble, but returns at the check below without sound or step.
  if (!outcome.onlyConflicts) CurrMoveDir = SquareMoveDirection::Forward;

  for (Square* square : field.Squares()) {
    const Piece& piece = field.pieces[square->index];
    // Without beats every square stays; otherwise the first beat tells which ones do. This has to
    // read field.pieces before Play changes it.
    const bool stays = outcome.beats.empty() || outcome.beats[0].slid[square->index] == piece;
    if (stays && piece.color == field.pieces[tapped.index].color) style::Wobble(*square->body);
  }
  if (!IsForward()) return;
  if (outcome.beats.empty()) return services_.audioPlayer.PlayOneShot(settings_.auNoMove);

  // Must come before the routine starts: the undo takes its snapshot through Present() during this
  // signal, and Play overwrites field.pieces.
  services_.signals.MakeStepSignal.Emit();
  services_.audioPlayer.PlayOneShot(settings_.auMove);
  moving_ = services_.async.StartRoutine(Play(std::move(outcome.beats)));
}

void SquareManager::MoveBack(const Steps& steps) {
  moving_.Stop();
  moving_ = services_.async.StartRoutine(Play(StepBack(services_.gfManager.board, steps)));
}

void SquareManager::Halt() {
  moving_.Stop();
  unlockingUndo_.Stop();
  for (const auto& [square, settling] : settlingOnStar_) settling.Stop();
  // The routine stopped above was the one that would have unlocked the button.
  btnStepBack_->SetInteractable(true);
}

Routine SquareManager::Play(std::vector<Beat> beats) {
  for (const Beat& beat : beats) {
    for (Square* square : services_.gfManager.Squares()) MoveToTrans(*square, beat.slid[square->index]);
    const bool teleports = !beat.relayed.passages.empty();
    if (teleports) EnterTeleports(beat);
    co_await Seconds(settings_.timeMove);
    if (teleports) LeaveTeleports(beat.relayed);
  }
}

void SquareManager::MoveToTrans(Square& square, const Piece& target) {
  GameFieldManager& field = services_.gfManager;
  const Piece before = std::exchange(field.pieces[square.index], target);
  // An unchanged piece keeps its flash; going on would report its star as left and then as covered
  // again.
  if (before == target) return;
  square.MoveTo(field.PositionOf(target.cell), settings_.timeMove);
  // Leaving comes before arriving, because the exit stops the star timer that the arrival may set
  // anew for the same square.
  ResponceSqCollideExit(square);
  ResponseSqCollide(square, before, target);
}

void SquareManager::ResponseSqCollide(Square& square, const Piece& before, const Piece& now) {
  const GameFieldManager& field = services_.gfManager;
  const Rgba color = field.board.palette[now.color];
  if (now.direction != before.direction) square.ChangeDirection(now.direction, settings_.timeRotate);
  if (now.color != before.color && IsForward()) {
    square.FadeColor(color, settings_.timeFaded);
    field.GetFieldObjOnCell(now.cell).Spark(ToColor(color));
  } else if (now.color != before.color) {
    square.SetColor(color);
  }

  if (!field.board.CoversStar(now)) return;
  // Waits 0.2 s, as long as a slide at the default timeMove, so the glow and the signal come when
  // the square arrives and not when it sets off.
  settlingOnStar_[square.index] = services_.async.After(kStarCoveredDelay, [this, &square, color] {
    square.StartFlashing(ToColor(color));
    square.Spark(ToColor(color));
    services_.signals.StarHoverSignal.Emit();
  });
}

void SquareManager::ResponceSqCollideExit(Square& square) {
  // A star that is left before it was counted must not be counted later.
  settlingOnStar_[square.index].Stop();
  if (!square.IsFlashing()) return;
  square.StopFlashing();
  services_.signals.StarUnHoverSignal.Emit();
}

void SquareManager::EnterTeleports(const Beat& beat) {
  const GameFieldManager& field = services_.gfManager;
  // An unlock still pending from an earlier passage would free the button in the middle of this
  // one.
  unlockingUndo_.Stop();
  btnStepBack_->SetInteractable(false);
  if (IsForward()) services_.audioPlayer.PlayOneShot(settings_.auTeleport);
  for (const Passage& passage : beat.relayed.passages) {
    // The slid cell is the entrance and the relayed cell the exit, so both ends shake.
    TeleportOn(field, beat.slid[passage.square].cell).Shake();
    TeleportOn(field, beat.relayed.stepSquares[passage.square].cell).Shake();
    field.Squares()[passage.square]->ScaleBody(kScaleInTeleport, settings_.timeMove);
  }
}

void SquareManager::LeaveTeleports(const Steps& relayed) {
  GameFieldManager& field = services_.gfManager;
  field.pieces = relayed.stepSquares;
  for (const Passage& passage : relayed.passages) {
    const int exit = field.pieces[passage.square].cell;
    Square& square = *field.Squares()[passage.square];
    square.JumpTo(field.PositionOf(exit));
    square.ScaleBody(1, settings_.timeMove);
    square.Spark(ToColor(TeleportOn(field, exit).NormalColor()));
  }
  unlockingUndo_ =
      services_.async.After(kUndoLockAfterTeleport, [this] { btnStepBack_->SetInteractable(true); });

  if (!IsForward()) return;
  // Present() reads passages_ while the signal fires, so they go into this snapshot, along with
  // the exit cells set above. Clearing them afterwards keeps them out of the next tap's snapshot.
  passages_ = relayed.passages;
  services_.signals.MakeStepSignal.Emit();
  passages_.clear();
}

void SquareManager::ResponseOnSquareTrn(bool seeThrough) {
  for (Square* square : services_.gfManager.Squares()) {
    square->SeeThrough(seeThrough ? settings_.transparency : 1, settings_.timeFaded);
  }
}

}  // namespace dozen::Kelvaro
