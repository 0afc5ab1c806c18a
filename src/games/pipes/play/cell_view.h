// How a cell looks.
#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/panel.h"
#include "games/pipes/rules/network.h"

namespace dozen::Plumber {

Color PaintOf(PipeColor color);

/// A tank full of `color`, or an outlet that waits for it, with a mark for each colour that goes into it. The
/// outlet's child "Empty" hides its filling.
void DressTerminal(Node& node, PipeColor color, bool isOutlet);

class CellView : public Component {
 public:
  /// For a cell that is not blank, on a node that has its size.
  static CellView& Dress(Node& node, const Cell& cell);

  void ApplyRotationOnImage(const Cell& cell, float seconds);
  /// Returns whether an outlet has just got its colour.
  bool UpdatePipeColor(const Cell& cell);

 private:
  Ref<Panel> background_;
  Ref<Node> pipeParent_;
  std::vector<Ref<Image>> pipeImages_;
  Ref<Node> outletLid_;
  int shownRotation_ = 0;
  float angle_ = 0;
  bool satisfied_ = false;
};

}  // namespace dozen::Plumber
