// The house look's controls. They make no sound: the click belongs to whoever handles them.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "style/basics.h"

namespace dozen::style {

/// A disc with the child "Icon".
Button& IconButton(Node& node, std::string_view icon, Color color = kRaised);

/// A pill with the child "Text", and "Icon" before it when one is named. Green is for a dialog's one way on.
Button& TextButton(Node& node, std::string text, Color color = kRaised, std::string_view icon = "");

/// A card that is pressed as a whole; fill it with children.
Button& CardButton(Node& node, Color color = kCard);

/// Quiet words that can be tapped, in the child "Text".
Button& LinkButton(Node& node, std::string text);

/// A larger `IconButton` for under the board, with the child "Caption" below it unless that is empty.
Button& ToolButton(Node& node, std::string_view icon, std::string caption = "", Color color = kRaised);

/// A small count on the upper right of a button; its node is the child "Badge".
Text& Badge(Node& button, std::string text, Color color = kOrange);

/// A coin and a price under a button; its node is the child "Price".
Text& PriceTag(Node& button, int coins);

/// A knob that slides to the right for on.
Toggle& Switch(Node& node);

/// An `IconButton` that shows one of two icons.
Toggle& IconToggle(Node& node, std::string_view iconOn, std::string_view iconOff);

/// A line of a settings list, with the children "Icon", "Text" and a `Switch` named "Toggle".
Toggle& SwitchRow(Node& node, std::string_view icon, std::string text);

Slider& SliderBar(Node& node, Color color = kCyan);

}  // namespace dozen::style
