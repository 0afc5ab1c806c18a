// The board: builds a level, records its moves, rolls the ball along a finished track and shows the hint.
#pragma once

#include <deque>

#include "engine/graphics/text.h"
#include "engine/statics.h"
#include "engine/ui/button.h"
#include "games/ballpath/play/tile.h"
#include "games/ballpath/rules/track.h"
#include "services/hints.h"

namespace dozen::Wendary {

/// Its node is square, in board units, with its origin at the lower left corner; the three regions share that
/// origin.
class Board : public Component, public Singleton<Board> {
 public:
  struct AMove {
    Ref<Tile> tile;
    Cell fromPosition, toPosition;
  };

  Ref<Text> currentMoveText, targetMoveText, bestMoveText, worldNameText, levelNameText;
  Ref<Node> hintRegion, ballRegion, starFlyingRegion;
  /// Where collected stars fly to; each is inactive until its star arrives.
  std::vector<Ref<Node>> headerStarTransforms;
  Ref<Button> undoButton, redoButton;

  Signal<> onLoaded;
  /// After each slide, undo and redo.
  Signal<> onChanged;
  /// The ball has set off, and has arrived.
  Signal<> onTrackComplete, onBallToGoal;

  /// Once for each play scene.
  /// `id` names it to a hint bought on a visit that a kill cut short.
  void LoadLevel(Level level, const LevelId& id);
  /// As it was before the first move.
  const Level& level() const { return level_; }
  Node& ball() const { return *ball_; }

  /// Null for an empty cell and for one off the board.
  Tile* GetTile(Cell position) const;
  /// Also false for a cell that another tile is sliding into.
  bool CanMove(const Tile& tile, Cell direct) const;
  bool IsSolved() const { return !pathTiles_.empty(); }

  void UndoMove();
  void RedoMove();

  /// The hint button: hides a hint that is showing, and otherwise reveals it, for a price the first time.
  void ShowHint();
  void HideHint();
  bool hintShowing() const { return hintShowing_; }
  /// Whether the hint has been paid for.
  bool usedHint() const { return usedHint_; }

 protected:
  void OnCreate() override { BecomeInstance(); }

 private:
  // Building and moving, in board.cpp.
  float CellWidth() const { return node().Size().x / level_.size; }
  TileLookup Lookup() const;
  void CreateTile(Cell cell, const TileP& p);
  static void SetStarPosition(const Tile& tile, Node& star);
  void ShowLabels();
  void OnMoveTileComplete(Tile& tile, Cell newPosition);
  void ChangeTilePosition(Tile& tile, Cell newPosition);
  bool MayTravelHistory() const;
  void Reapply(Tile& tile, Cell position);
  void UpdateUndoRedoButton();
  int currentMove() const { return moveCursor_ + 1; }

  // The end of a level, in board_ball.cpp.
  bool CheckComplete();
  void Complete();
  void MoveBall();
  void FinishRun();
  void CollectStar(Node& star);
  void OnStarMoveComplete();

  // In board_hint.cpp.
  void CreateHint();
  Routine IESHowHint();

  Level level_;
  /// By the index of their cell.
  std::vector<Ref<Tile>> tiles_;
  Ref<Tile> startTile_, goalTile_;
  Ref<Node> ball_;

  std::vector<AMove> moves_;
  /// The last move that is in effect; those after it can be redone.
  int moveCursor_ = -1;

  /// The finished track.
  std::vector<Ref<Tile>> pathTiles_;
  int moveBallIndex_ = 0;
  int starCollected_ = 0;
  std::deque<Ref<Node>> flyingStars_;

  RunningRoutine hintBeginShowing_;
  bool hintShowing_ = false;
  bool usedHint_ = false;
  Ref<VisitHints> visitHints_;
};

}  // namespace dozen::Wendary
