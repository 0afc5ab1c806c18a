/*
 * Assembles the large parts of a screen: the canvas that sets design units, the backdrop, the
 * header and the pieces of a dialog. NewScreen makes two separate roots, the backdrop and the
 * canvas it returns, and content goes into the latter. The dialog helpers work on a card that the
 * caller has placed.
 */
#include "style/screens.h"

#include "engine/camera.h"
#include "style/controls.h"

namespace dozen::style {

Node& Backdrop() {
  Node& backdrop = DesignCanvas(NewNode("Background")).SetOrder(Order::kBackground);
  backdrop.Add<Panel>(kSkyTop).bottomColor = kSkyBottom;
  return backdrop;
}

Node& DesignCanvas(Node& node) { return node.Add<Canvas>(kDesignSize).node(); }

Node& GrowingCanvas(Node& node) {
  constexpr float kTallFrom = 1.89f;
  // The design's own ratio, 1920 / 1080 = 1.78, is below the limit and gets the same canvas as
  // DesignCanvas.
  return node.Add<Canvas>(kDesignSize, Screen::Ratio() > kTallFrom ? std::optional(0.5f) : std::nullopt)
      .node();
}

Node& NewScreen(std::string name) {
  Backdrop();
  return DesignCanvas(NewNode(std::move(name)));
}

// For a reference width of 720 the scale is 1.5. It replaces any scale the node had.
Node& InUnitsOf(Node& node, float referenceWidth) { return node.SetScale(kDesignSize.x / referenceWidth); }

HeaderBar Header(Node& node, std::string title, std::string_view backIcon) {
  constexpr float kTitleWidth = 420;
  node.AnchorAt(Anchor::kTop, {0, -kHeaderHeight / 2}).SetSize({0, kHeaderHeight}).StretchAcross(kMargin);
  return {IconButton(node.AddChild("Back").AnchorAt(Anchor::kLeft, {kControlSize / 2, 0}), backIcon),
          Label(node.AddChild("Title").SetSize({kTitleWidth, 0}), std::move(title), kTitleType),
          node.AddChild("Right").SetPivot(Anchor::kRight).AnchorAt(Anchor::kRight)};
}

Panel& Shade(Node& node) {
  // Far larger than any screen, so that it still covers it under a parent that is moved or scaled down.
  return node.SetSize(8 * kDesignSize.y).SetBlocksInput().Add<Panel>(kShade);
}

Node& DialogCard(Node& node, Vec2 size, std::string title) {
  Card(node.SetSize(size).SetBlocksInput()).radius = 64;
  // Leaves 110 free on each side, enough for a CloseButton, which reaches 102 in from the right
  // edge.
  Label(node.AddChild("Title").AnchorAt(Anchor::kTop, {0, -112}).SetSize({size.x - 220, 0}), std::move(title),
        72);
  return node;
}

LevelActions LevelActionRow(Node& card, std::string wayOnName, std::string wayOnText) {
  const auto place = [&card](std::string name, float x) -> Node& {
    return card.AddChild(std::move(name)).AnchorAt(Anchor::kBottom, {x, 146});
  };
  // The row spans -370 to 370, so it is centred as a whole: gaps of 28 and 36 part the three
  // buttons.
  return {IconButton(place("Menu", -304), "menu"), IconButton(place("Replay", -144), "replay"),
          TextButton(place(std::move(wayOnName), 164).SetSize({412, kControlSize}), std::move(wayOnText),
                     kGreen)};
}

Button& CloseButton(Node& card) {
  return IconButton(card.AddChild("Close").AnchorAt(Anchor::kTopRight, {-36, -36}), "close");
}

}  // namespace dozen::style
