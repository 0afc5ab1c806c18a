/*
 * Slides a row of equally wide pages and reports drags without settling them: whoever hears
 * EndDrag decides on a place and calls MoveTo.
 */
#include "games/sudoku/play/page_scroll.h"

#include <algorithm>

#include "engine/ui/grid_layout.h"

namespace dozen::Sudoku {

void PageScroll::OnAttach() {
  view_ = node().Add<ScrollView>(ScrollView::Axis::Horizontal);
  view_->inertia = false;
  view_->wheelScrolls = false;
  // A finger takes over from a move under way, or the two would pull the row about between them.
  view_->onBeginDrag.Connect(*this, [this] { t.Kill(); });
  view_->onEndDrag.Connect(*this, [this] { EndDrag.Emit(view_->Pull() / node().Size().x); });
}

void PageScroll::Append(Node& page) {
  page.BringToFront();
  Arrange();
}

void PageScroll::Prepend(Node& page) {
  // Read before the row changes. The new page pushes the others one place on, so a view at 0 must
  // go to 1 to show the same page.
  const float place = Place();
  page.SetSiblingIndex(0);
  Arrange();
  ShowPlace(place + 1);
}

void PageScroll::MoveTo(int place, float seconds) {
  t.Kill();
  if (PageCount() < 2) return;  // A lone page springs back by itself.
  const float target = std::clamp(place, 0, PageCount() - 1);
  t = tween::Value(*this, Place(), target, seconds, [this](float at) {
        ShowPlace(at);
      }).SetEase(Ease::Linear);
}

// The row shifts left as the place grows: with pages 1000 wide, an x of -1500 is place 1.5.
float PageScroll::Place() const { return -Row().Position().x / node().Size().x; }

void PageScroll::ShowPlace(float place) {
  // The scroll view counts from 0 to 1 over the whole row, so place 1 of 3 pages is 0.5. The lower
  // bound avoids a division by zero for a lone page.
  view_->SetNormalizedPosition(place / std::max(PageCount() - 1, 1));
}

void PageScroll::Arrange() { GridLayout{.columns = PageCount(), .cell = node().Size()}.Arrange(Row()); }

}  // namespace dozen::Sudoku
