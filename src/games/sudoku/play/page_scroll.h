// A row of pages that slides: the level lists and the help have one each.
#pragma once

#include "engine/tween.h"
#include "engine/ui/scroll_view.h"

namespace dozen::Sudoku {

/// Gives its node, which has the size of a page, a scroll view. Places in the row count from 0.
class PageScroll : public Component {
 public:
  /// A drag has ended, after the finger went this many pages; positive is towards the later ones. Past the
  /// end of the row the pages follow it only part of the way, so it is the finger that counts. The row stays
  /// where it is until it is told to move.
  Signal<float> EndDrag;

  /// The parent of the pages.
  Node& Row() const { return view_->Content(); }
  int PageCount() const { return static_cast<int>(Row().Children().size()); }

  /// Puts `page`, a new child of the row, at one of its ends. What is in view stays in view.
  void Append(Node& page);
  void Prepend(Node& page);

  /// At an even pace.
  void MoveTo(int place, float seconds);

 protected:
  void OnAttach() override;

 private:
  /// The place that is in view; fractional between pages and beyond the ends.
  float Place() const;
  void ShowPlace(float place);
  void Arrange();

  Ref<ScrollView> view_;
  /// The move that is under way.
  Tween t;
};

}  // namespace dozen::Sudoku
