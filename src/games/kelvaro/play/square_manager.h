// Plays out on the field what the rules make of a tap or an undo.
#pragma once

#include <map>

#include "engine/ui/button.h"
#include "games/kelvaro/play/services.h"
#include "games/kelvaro/rules/push.h"

namespace dozen::Kelvaro {

enum class SquareMoveDirection { Forward, Backward };

class SquareManager : public Tracked {
 public:
  /// Times are seconds.
  struct Settings {
    float timeFaded = 0.2f;
    float transparency = 0.3f;  ///< The squares' alpha in see-through mode.
    float timeMove = 0.2f;
    float timeRotate = 0.3f;
    AudioClipHolder auMove{"Sounds/square_move"}, auNoMove{"Sounds/square_stuck"},
        auTeleport{"Sounds/teleport"};
  };

  SquareManager(Settings settings, Services services, Ref<Button> btnStepBack)
      : settings_(std::move(settings)), services_(services), btnStepBack_(std::move(btnStepBack)) {}

  /// Whether the last action was a move or an undo.
  SquareMoveDirection CurrMoveDir = SquareMoveDirection::Forward;

  void Initialize();

  /// A tap. It is ignored while squares are moving.
  void Move(const Square& tapped);
  /// Takes the squares back, from wherever they are sliding.
  void MoveBack(const Steps& steps);
  bool IsMoving() const { return moving_.IsRunning(); }
  /// Drops all that a move still had to do, because its level is being left.
  void Halt();

  /// What the undo has to remember when the step-made signal fires.
  Steps Present() const { return {services_.gfManager.pieces, passages_}; }

 private:
  Routine Play(std::vector<Beat> beats);
  void MoveToTrans(Square& square, const Piece& target);
  void ResponseSqCollide(Square& square, const Piece& before, const Piece& now);
  void ResponceSqCollideExit(Square& square);
  void EnterTeleports(const Beat& beat);
  void LeaveTeleports(const Steps& relayed);
  void ResponseOnSquareTrn(bool seeThrough);
  bool IsForward() const { return CurrMoveDir == SquareMoveDirection::Forward; }

  Settings settings_;
  Services services_;
  Ref<Button> btnStepBack_;
  std::vector<Passage> passages_;  ///< Of the squares that are just coming out of teleports.
  RunningRoutine moving_, unlockingUndo_;
  std::map<int, RunningRoutine> settlingOnStar_;  ///< By square.
};

}  // namespace dozen::Kelvaro
