// A star as it is seen. Being selected is part of it, so a selection moves with its stars.
#pragma once

#include "engine/animator.h"
#include "engine/graphics/image.h"

namespace dozen::twinkle {

class TwinkleItem : public Component {
 public:
  Ref<Node> SelectFrame;
  Ref<Image> Star;

  bool IsSelected() const { return SelectFrame->IsActiveSelf(); }

  void Select() {
    SelectFrame->SetActive(true);
    node().Get<Animator>().Play("StarSelect");
  }

  void Unselect() { SelectFrame->SetActive(false); }
};

}  // namespace dozen::twinkle
