// Turns the pages of the level grid, by a swipe, an arrow or a dot.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/input.h"

namespace dozen::shikaku {

/// On the node that shows the pages and takes the swipes, whose one child holds them all.
class LevelPages : public Component, public DragHandler {
 public:
  /// The pages, from left to right.
  std::vector<Ref<Node>> gContainer;
  /// One for each page, each the child of a node named "dot_" and the page.
  std::vector<Ref<Graphic>> pageDots;

  /// At once.
  void ShowPageOf(const Node& button);

  void GoRight();
  void GoLeft();
  void clickDot(const Node& dot);
  void returnPage();

  /// Shifts the pages by `dis` design units, unless they are on their way to rest.
  void move(float dis);
  /// After a drag: turns the page or lets it return. A `force` of 1 or more, either way, is a flick.
  void swipePage(float force);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Node& Strip() const { return *gContainer.front()->Parent(); }
  void TurnTo(int page);

  int page_ = 0;
  bool canmove_ = true;
  double dragStart_ = 0;
};

}  // namespace dozen::shikaku
