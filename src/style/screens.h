// The house look's whole screens: backdrop, canvas, header and dialog.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "style/basics.h"

namespace dozen::style {

/// Adds the root "Background" to the scene: the night-blue gradient behind everything.
Node& Backdrop();

/// Makes `node` cover the screen in design units, whatever its parent's units are.
Node& DesignCanvas(Node& node);

/// The same for a screen whose controller scales its parts down on tall phones: there this canvas grows, so
/// that at a scale of 0.85 to 0.9 a full-width part still fills the screen.
Node& GrowingCanvas(Node& node);

/// A `Backdrop` and a root `DesignCanvas`: how most scenes begin.
Node& NewScreen(std::string name = "Canvas");

/// Scales a node of a design canvas so that its children can use the units of a canvas `referenceWidth` wide.
Node& InUnitsOf(Node& node, float referenceWidth);

/// The strip along the top: the child "Back" on the left, "Title" in the middle, and "Right", a place for a
/// `Counter` or a button.
struct HeaderBar {
  Button& back;
  Text& title;
  Node& right;
};
HeaderBar Header(Node& node, std::string title, std::string_view backIcon = "back");

/// Shades the whole screen and keeps the pointer from all that lies behind.
Panel& Shade(Node& node);

/// A card of `size` that stops the pointer, with the child "Title" at its top.
Node& DialogCard(Node& node, Vec2 size, std::string title);

/// The foot of a pause or result card about 900 wide: the children "Menu" and "Replay", and the green way on.
struct LevelActions {
  Button& menu;
  Button& replay;
  Button& wayOn;
};
LevelActions LevelActionRow(Node& card, std::string wayOnName, std::string wayOnText);

/// The child "Close", on the upper right corner of a dialog's card.
Button& CloseButton(Node& card);

}  // namespace dozen::style
