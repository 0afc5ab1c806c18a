// A label, on the canvas or in the world, in any mix of Chinese and Latin.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "platform/fonts.h"

namespace dozen {

using platform::Weight;

/// Text that does not fit its node's rectangle shrinks until it does. A side of length 0 sets no bound.
class Text : public Graphic {
 public:
  /// `fontSize` is the em, in the node's units.
  Text(std::string text, float fontSize, Color color = kWhite)
      : Graphic(color), text(std::move(text)), fontSize(fontSize) {}

  std::string text;
  float fontSize;
  Weight weight = Weight::Bold;
  /// Where in the rectangle the text stands: an `Anchor`.
  Vec2 alignment = Anchor::kCentre;
  /// Whether long lines break. "\n" always does.
  bool wraps = false;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.35f;

  void SetNumber(long long number) { text = std::to_string(number); }

  /// The room that the text takes at its full size, wrapped to the node's width if it wraps.
  Vec2 PreferredSize() const;

  void Paint(Painter& painter, const Rect& rect) override;
  bool StaysInRect() const override { return false; }

  struct Row {
    std::u32string characters;
    float width = 0;  ///< In ems.
  };

 private:
  /// What the rows were last made from.
  struct Inputs {
    std::string text;
    Vec2 box{};
    float fontSize = 0, lineHeight = 0;
    Weight weight = Weight::Bold;
    bool wraps = false;
  };
  void LayOut(Vec2 box);

  Inputs laidOut_;
  std::vector<Row> rows_;
  float fittedSize_ = 0;
};

}  // namespace dozen
