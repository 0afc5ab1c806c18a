// Shows the well: its blocks glide to wherever the game has put them.
#pragma once

#include <map>

#include "games/stackwell/play/game_manager.h"

namespace dozen::Stackwell {

/// It goes on the blocks' parent, whose coordinates are the well's.
class WellView : public Component {
 public:
  Ref<GameManager> game;

 protected:
  void OnCreate() override;
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  /// Moves the nodes of `shape`'s blocks from `blocks_` to `kept`, making those that are new.
  void Show(const StackwellShape& shape, float sharpness, std::map<int, Ref<Node>>& kept);
  void Flash(const Rect& area, float opacity);
  void CelebrateRow(int row);

  std::map<int, Ref<Node>> blocks_;  ///< By their ids.
};

/// Arranges its node's four children as the next piece.
class NextShapePreview : public Component {
 protected:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace dozen::Stackwell
