// The house look's ways of showing numbers and progress.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "style/basics.h"

namespace dozen::style {

/// A pill with a picture, such as "Pictures/coin", and a number in the child "Text".
Text& Counter(Node& node, std::string_view sprite, Color tint = kWhite);

/// A recess with the child "Caption" over the child "Value".
Text& StatBox(Node& node, std::string caption);

/// A row of dim stars that can be lit.
class StarRow : public Component {
 public:
  explicit StarRow(float starSize, int count = 3) : starSize_(starSize), count_(count) {}

  /// Lights the first `lit` stars and puts the others out.
  void Show(int lit);
  /// Lights one star with a pop and sparks.
  void Award(int index);
  /// The lit picture of a star. It has an animator whose trigger "show" awards it.
  Node& Star(int index) const { return *stars_.at(index); }
  /// Makes the middle star larger and higher, as on a result dialog.
  StarRow& Arch();

 protected:
  void OnAttach() override;

 private:
  float starSize_;
  int count_;
  std::vector<Ref<Node>> stars_;
};

/// A rounded bar that fills from the left.
class ProgressBar : public Graphic {
 public:
  explicit ProgressBar(Color color = kGreen) : Graphic(color) {}
  float fillAmount = 0;
  void Paint(Painter& painter, const Rect& rect) override;
};

/// A row of dim dots. Returns the bright dot over each, all inactive, for a pager to switch on.
std::vector<Ref<Node>> PageDots(Node& node, int pages);

/// The prize of a result dialog: a trophy that pops up, each time that it is shown, before turning rays.
void Trophy(Node& node);

/// What a play screen says in place of its board.
std::string UnloadableLevelText();

enum class LevelState { Locked, Current, Passed };

/// A level's button: a lock, a green number or a number over its stars. Give the node its size first.
class LevelTile : public Component {
 public:
  Ref<Button> button;
  Ref<Panel> background;
  Ref<Text> number;    ///< The child "Text".
  Ref<StarRow> stars;  ///< The child "Stars".
  Ref<Node> lock;
  /// Whether a locked tile shows its number over a smaller lock, or the lock alone.
  bool numberWhenLocked = false;

  /// With no `starCount`, as in a game that awards none, the number stays in the middle.
  void Show(int level, LevelState state, std::optional<int> starCount = {});

 protected:
  void OnAttach() override;
};

/// A wide card for choosing a world, mode or size. Its children are "Badge" (a tile in `accent`, to put a
/// picture on), "Text", "Progress", "Bar" and "Lock", which starts inactive.
struct ChoiceCard {
  Button& button;
  Node& badge;
  Text& title;
  Text& progress;
  ProgressBar& bar;
  Node& lock;
};
ChoiceCard Choice(Node& node, std::string title, Color accent);

}  // namespace dozen::style
