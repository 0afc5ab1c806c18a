/*
 * Chooses texts by the device's language and adds the house look's components to nodes. The
 * language is read on each call, so a text already placed keeps its wording. Surfaces that scale
 * take their measures from the node's size at the time of the call.
 */
#include "style/basics.h"

#include <algorithm>

#include "engine/device.h"

namespace dozen {

bool ShowsEnglish() { return platform::ShowsEnglish(Device::Current().settings.language); }

std::string Tr(Translated text) { return std::string(text.In(Device::Current().settings.language)); }

std::string Tr(std::string_view chinese, std::string_view english) {
  return Tr(Translated{chinese, english});
}

namespace style {
namespace {

constexpr float kIconSize = 72;
constexpr float kCardLip = 12;

// Of a tile's shorter side.
constexpr float kTileRadius = 0.17f;
constexpr float kTileLip = 0.07f;

float ShorterSide(const Node& node) { return std::min(node.Size().x, node.Size().y); }

}  // namespace

// Only a size of zero both ways counts as unset; a node with just a width keeps it.
Node& DefaultSize(Node& node, Vec2 size) { return node.Size() == Vec2{} ? node.SetSize(size) : node; }

Text& Label(Node& node, std::string text, float size, Color color) {
  return node.Add<Text>(std::move(text), size, color);
}

Text& Paragraph(Node& node, std::string text, float size, Color color) {
  Text& paragraph = Label(node, std::move(text), size, color);
  paragraph.wraps = true;
  return paragraph;
}

Image& Icon(Node& node, std::string_view name, Color color) {
  return DefaultSize(node, Vec2(kIconSize)).Add<Image>("Icons/" + std::string(name), color);
}

Panel& Card(Node& node, Color color) {
  Panel& panel = node.Add<Panel>(color, kCardRadius);
  panel.lip = kCardLip;
  panel.sheen = 0.06f;
  return panel;
}

Panel& Tile(Node& node, Color color) {
  // Size the node first, as later resizing does not update these values. A 100 by 60 tile gets a
  // radius of 10.2 and a lip of 4.2.
  Panel& panel = node.Add<Panel>(color, kTileRadius * ShorterSide(node));
  panel.lip = kTileLip * ShorterSide(node);
  panel.sheen = 0.14f;
  return panel;
}

Panel& Hollow(Node& node, std::optional<float> radius) {
  return node.Add<Panel>(kHollow, radius.value_or(kTileRadius * ShorterSide(node)));
}

}  // namespace style
}  // namespace dozen
