// A shape in the tray or in the player's hand.
#pragma once

#include "engine/node.h"
#include "games/blocks/play/theme.h"

namespace dozen::blocks {

/// Its cells are the children of its child "blocksContainer".
class Block : public ThemeListener {
 public:
  explicit Block(const BlockShape& shape) : ObjectDetails(shape) {}

  const BlockShape& ObjectDetails;
  /// The anchor cell, whose middle is the point that is tested against the board.
  Ref<Node> ColliderObject;

  /// A copy of `shape` that pops up in `slot` after `delay` seconds.
  static Block& Spawn(Node& slot, const BlockShape& shape, const Tiling& tiling, float delay);

  /// What a drop paints the board with.
  Color blockColor() const { return InTheme(ColorOf(ObjectDetails.thisBlockColorName)); }

  /// Where its cells lie from the pointer: around it, clear of a finger, or with the anchor cell right under
  /// it.
  enum class Grip { Middle, Above, Anchor };

  /// Grows to nearly the size of the board's cells.
  void HoldBy(Grip grip);
  /// The same, in front of everything.
  void PickUp(Grip grip);
  /// Is back in its slot at once; its cells glide after it.
  void PutBack();

 protected:
  void OnThemeChangedEvent() override;

 private:
  void ResetScaling();

  Ref<Node> blocksContainer_;
  /// Small shapes show a little larger in the tray than long ones could.
  float origionalScale_ = 1;
  float height_ = 0;
};

}  // namespace dozen::blocks
