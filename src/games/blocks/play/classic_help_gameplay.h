// The guided first game: fill a row, then a column, with a hand that shows how.
#pragma once

#include <optional>

#include "engine/node.h"
#include "games/blocks/rules/grid.h"

namespace dozen::blocks {

class GamePlay;

/// It deals the shapes in place of the tray's own rule.
class ClassicHelp_Gameplay : public Component {
 public:
  static constexpr std::string_view kRowLesson = "Horizontal", kColumnLesson = "Verticle";

  explicit ClassicHelp_Gameplay(GamePlay& game) : game_(game) {}

  /// Holds the texts "txt-help1" to "txt-help5".
  Ref<Node> HelpContent;
  /// Its position is the fingertip's.
  Ref<Node> handImage;
  /// A child of the hand, which holds a faint copy of the shape that is to be dragged.
  Ref<Node> carried;
  /// Marks the lesson's line.
  Ref<Node> frame;
  std::string_view helpMode;

  /// Fills an empty tray for the lesson, or makes up for the shape that was dropped.
  void PlaceObject();
  void OnRowComplete();
  void OnColumnComplete();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Move {
    int slot;
    Cell target;
  };

  bool InLesson(Cell cell) const;
  /// The first place on the lesson's line where `shape` fits.
  std::optional<Cell> PlaceFor(const BlockShape& shape) const;
  /// The first that the tray allows.
  std::optional<Move> NextMove() const;

  void ChangeBlockColor();
  void ShowTexts(std::initializer_list<int> numbers);
  void EndLesson();
  void ResetBlockContainer();
  Routine helpComplete();

  void StartHand();
  Routine HandAnimation();
  void RepeatHandAnimation(float delay);
  void StophandAnimation();

  GamePlay& game_;
  /// What the hand shows, until the lesson's first drop.
  std::optional<Move> openingMove_;
  RunningRoutine hand_;
};

}  // namespace dozen::blocks
