// The house look's surfaces, labels and pictures.
//
// Every builder in style/ dresses a node that the caller has named and placed, and gives it the usual size
// unless it has one:
//
//   style::Label(card.AddChild("Title").AnchorAt(Anchor::kTop, {0, -100}), Tr("暂停", "Pause"), kTitleType);
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/panel.h"
#include "engine/graphics/text.h"
#include "platform/language.h"
#include "style/palette.h"

namespace dozen {

using platform::Translated;

/// The display language: English on an English system, Chinese on every other.
bool ShowsEnglish();
/// The text in the display language.
std::string Tr(Translated text);
std::string Tr(std::string_view chinese, std::string_view english);

namespace style {

/// Gives `node` this size if it has none yet.
Node& DefaultSize(Node& node, Vec2 size);

/// One line; it shrinks to fit if the node has a width.
Text& Label(Node& node, std::string text, float size = kBodyType, Color color = kText);
/// Lines wrapped to the node's width.
Text& Paragraph(Node& node, std::string text, float size = kBodyType, Color color = kQuietText);

/// One of assets/common/Icons, by its bare name.
Image& Icon(Node& node, std::string_view name, Color color = kText);

/// The surface that boards, lists and dialogs lie on.
Panel& Card(Node& node, Color color = kCard);
/// A piece or key with a lip and a sheen. Its radius and lip follow the node's size, so it suits any units.
Panel& Tile(Node& node, Color color);
/// An empty cell, or the recess behind a number. With no radius given it matches a `Tile` of the same size.
Panel& Hollow(Node& node, std::optional<float> radius = {});

}  // namespace style
}  // namespace dozen
