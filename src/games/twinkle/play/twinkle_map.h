// One level's board on the screen: its stars, the selection, and the sequences that pop them.
#pragma once

#include <array>
#include <vector>

#include "engine/easing.h"
#include "games/twinkle/play/twinkle_item.h"
#include "games/twinkle/rules/geometry.h"

namespace dozen::twinkle {

class TwinkleGamePlay;

struct TwinkleSlot {
  int xIndex = 0, yIndex = 0;
  int state = kEmpty;  ///< Its colour.
  /// Null until the level's stars have been made.
  Ref<TwinkleItem> StarItem;

  bool HasStar() const { return state != kEmpty && StarItem; }
  bool IsSelected() const { return HasStar() && StarItem->IsSelected(); }
};

class TwinkleMap {
 public:
  /// How things will stand once the pop that is under way, if any, has ended.
  struct Outlook {
    Board board;
    int pointsToCome;
  };

  /// With random colours.
  explicit TwinkleMap(TwinkleGamePlay& game);

  std::array<TwinkleSlot, kTotalBlocks> slots;
  int SelectedNumber = 0;
  /// The leftovers that have been counted at the end of the level.
  int rStar = 0;
  /// Skips the waits of the pop that is under way.
  bool SpeedUp = false;
  bool isPoping = false;

  TwinkleSlot& GetSlot(int index) { return slots.at(index); }
  TwinkleSlot& GetSlot(int x, int y) { return GetSlot(IndexOf(x, y)); }
  Vec2 GetPosition(const TwinkleSlot& slot) const;

  Board Colors() const;
  void SetColors(const Board& board);
  Outlook Foresee() const;
  bool CheckCanContinue() const { return HasGroup(Colors()); }

  /// Makes the stars, in their slots or falling into them from above the screen.
  void ShowStars(bool fallIn);

  /// Selects the group of the star at `index`, and nothing else.
  void Select(int index);
  void ClearSelection();
  void CalculateSelectedNumber();

  /// Pops what is selected and lets the rest settle; with no group left, goes on to `EndLevel`.
  Routine DoPop();
  /// Counts the leftovers away, pays the bonus and tells the game that the level is done.
  Routine EndLevel();
  void Shuffle();

 private:
  Routine Pause(float seconds) const;
  void Pop(TwinkleSlot& slot);
  void ShowPoints(const TwinkleSlot& slot, int points);
  /// Returns whether any star moved.
  bool MoveStars(const std::vector<StarMove>& moves, float seconds, Ease ease);
  bool DoMoveDown() { return MoveStars(Falls(Colors()), 0.25f, Ease::InBack); }
  bool DoMoveLeft() { return MoveStars(Shifts(Colors()), 0.1f, Ease::OutQuad); }
  void Swap(TwinkleSlot& a, TwinkleSlot& b, float seconds, Ease ease);
  Routine CountLeftovers();

  TwinkleGamePlay& game_;
  /// The order in which selected stars pop.
  std::vector<int> randomIndex_;
  /// Of the group that is popping.
  int popped_ = 0;
};

}  // namespace dozen::twinkle
