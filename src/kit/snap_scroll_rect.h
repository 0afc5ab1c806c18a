// A scroll view that comes to rest on whole pages.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "engine/ui/scroll_view.h"

namespace dozen::kit {

/// Add it after its node's `ScrollView`, or use `PagingView`. Pages count from 0.
class SnapScrollRect : public Component {
 public:
  /// Makes the content's child for the current page larger than the rest.
  struct ScaleItem {
    bool enabled = false;
    float scaleNormal = 1, scaleTo = 1.2f;
    float time = 0.3f;
  };

  int screens = 0;
  /// Times the scroll view's elasticity, the share of the remaining way that a snap covers in a second.
  int speed = 10;
  Ref<ScrollView> scroll;
  int index = 0;
  /// One for each page; the current page's is active.
  std::vector<Ref<Node>> indicators;
  /// Shows the page's number, counted from 1, after `tabNamePrefix`.
  Ref<Text> tabName;
  std::string tabNamePrefix;
  ScaleItem scaleItem;
  Signal<int> onPageChanged;

  void InitPoints(int pages);
  /// Glides there.
  void MoveToPage(int page);
  /// Jumps there.
  void SetPage(int page);
  // For arrow buttons: they click.
  void NextPage();
  void PreviousPage();

 protected:
  void OnAttach() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnBeginDrag();
  void OnEndDrag();
  void OnWheel(float notches);
  int FindNearest(float position) const;
  int FindNearest_FastSwipe(float position) const;
  void TurnTo(int page, bool animated);

  std::vector<float> points_{0};
  bool lerp_ = false;
  float target_ = 0;
  double beginDragTimer_ = 0;
  int direction_ = 1;
  float wheelTurn_ = 0;
  RunningRoutine swipe_;
};

/// A strip of equal thumbnails; a tap on one turns to its page.
class ScrollViewContent : public Component, public PressHandler {
 public:
  Ref<SnapScrollRect> snapScroll;
  int numItems = 1;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace dozen::kit
