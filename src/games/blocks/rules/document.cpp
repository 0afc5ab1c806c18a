/*
 * Turns a GameDocument into XML text and back. Text writes the single values even when they are
 * unset, as empty attributes, and Parse takes such an attribute as unset again. Numbers are read
 * through one checked reader, so a damaged value costs its own field or element and not the whole
 * game. Element and attribute names are spelled out separately for writing and reading, and the
 * two must agree.
 */
#include "games/blocks/rules/document.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

#include "games/blocks/rules/bombs.h"
#include "platform/log.h"

namespace dozen::blocks {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

// Indexed by the value of Loss, so the order must follow the enum. The words stand in saved text:
// after a renaming, a game saved with the old word would be read as lost for lack of room.
constexpr const char* kLossNames[] = {"room", "time", "bomb"};

// Slots count from 0 but elements from 1, so slot 0 is suggestedObject1.
std::string SlotElement(int slot) { return fmt::format("suggestedObject{}", slot + 1); }

/// None for an attribute that is missing or empty, as in a blank document, or damaged.
template <class Number>
std::optional<Number> Read(pugi::xml_node element, const char* attribute, Number lowest, Number highest) {
  // pugixml gives an empty string for a missing attribute, even on a missing element, so callers
  // need not check that the element exists.
  const std::string_view text = element.attribute(attribute).value();
  if (text.empty()) return std::nullopt;
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text has to be used up, so "12x" is refused although 12 can be read from it. A NaN
  // is refused too, because it fails both comparisons.
  if (error == std::errc() && end == text.end() && number >= lowest && number <= highest) return number;
  Log::Warning("the saved game's {} has a damaged {}, which is ignored", element.name(), attribute);
  return std::nullopt;
}

std::optional<Cell> ReadCell(pugi::xml_node element) {
  // No board is known here, so only negative numbers and overflow are refused. Row 50 is accepted,
  // and Grid::Find returns null for it.
  const auto row = Read(element, "row", 0, kLargest), column = Read(element, "col", 0, kLargest);
  return row && column ? std::optional(Cell{*row, *column}) : std::nullopt;
}

std::optional<Rgb> ReadColor(pugi::xml_node color) {
  const auto r = Read(color, "r", 0.f, 1.f), g = Read(color, "g", 0.f, 1.f), b = Read(color, "b", 0.f, 1.f);
  // All three channels are needed; one damaged channel discards the colour, and Parse then drops
  // the block with it.
  return r && g && b ? std::optional(Rgb{*r, *g, *b}) : std::nullopt;
}

std::optional<GameMode> ReadMode(pugi::xml_node element) {
  // Negative numbers are let through so that they reach the fallback below: 2 gives bomb, while -1
  // and 9 both give timer. Only text that is no number, or is too large, leaves the mode unset.
  const std::optional<int> id = Read(element, "modeId", -kLargest, kLargest);
  if (!id) return std::nullopt;
  return *id >= 0 && *id < static_cast<int>(GameMode::timer) ? static_cast<GameMode>(*id) : GameMode::timer;
}

// The attribute names are the ones that ReadCell looks for, in blocks and bombs alike.
pugi::xml_node AppendAt(pugi::xml_node root, const char* name, Cell cell) {
  pugi::xml_node element = root.append_child(name);
  element.append_attribute("row") = cell.rowId;
  element.append_attribute("col") = cell.columnId;
  return element;
}

void createBlockElement(pugi::xml_node root, const GameDocument::BlockElement& block) {
  pugi::xml_node color = AppendAt(root, "block", block.cell).append_child("color");
  for (const auto& [name, value] :
       {std::pair{"r", block.color.r}, {"g", block.color.g}, {"b", block.color.b}}) {
    // Unlike the XML library's own conversion, this writes a point in every locale.
    color.append_attribute(name) = fmt::format("{:.7g}", value).c_str();
  }
}

void createBombElement(pugi::xml_node root, const GameDocument::BombElement& bomb) {
  AppendAt(root, "bomb", bomb.cell).append_attribute("number") = bomb.number;
}

template <class Element>
const Element* FirstAt(const std::vector<Element>& elements, Cell cell) {
  const auto found = std::ranges::find(elements, cell, &Element::cell);
  // The pointer leads into the document's own vector, so adding or removing elements there can
  // leave it dangling.
  return found == elements.end() ? nullptr : &*found;
}

}  // namespace

bool Rgb::Matches(Rgb other) const {
  constexpr float kPrecision = 1e-6f;
  // The channel that differs most decides: differences of 0, 0.0000005 and 0.000002 make the
  // colours unequal.
  return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)}) <= kPrecision;
}

const GameDocument::BlockElement* GameDocument::BlockAt(Cell cell) const { return FirstAt(blocks, cell); }

const GameDocument::BombElement* GameDocument::BombAt(Cell cell) const { return FirstAt(bombs, cell); }

std::string GameDocument::Text() const {
  pugi::xml_document xml;
  pugi::xml_node root = xml.append_child("resources");
  const auto append = [&root](const char* element, const char* attribute, std::optional<int> number) {
    // The temporary string lives until the end of this statement, and pugixml has copied the
    // characters by then.
    root.append_child(element).append_attribute(attribute) = number ? std::to_string(*number).c_str() : "";
  };
  append("totalScore", "score", totalScore);
  append("currentScore", "score", currentScore);
  append("timerValue", "time", timerValue);
  append("currentMode", "modeId", currentMode ? std::optional(static_cast<int>(*currentMode)) : std::nullopt);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    root.append_child(SlotElement(slot).c_str()).append_attribute("objectName") =
        suggestedObjects[slot].c_str();
  }
  for (const BlockElement& block : blocks) createBlockElement(root, block);
  for (const BombElement& bomb : bombs) createBombElement(root, bomb);
  if (gameOver)
    root.append_child("gameOver").append_attribute("reason") = kLossNames[static_cast<int>(*gameOver)];

  std::ostringstream text;
  xml.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  return std::move(text).str();
}

std::optional<GameDocument> GameDocument::Parse(std::string_view text) {
  pugi::xml_document xml;
  // The buffer is copied by pugixml, so the caller's text is left unchanged and need not outlive
  // the call.
  if (!xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
    return std::nullopt;
  // The root's name is not compared with "resources"; its children are what count.
  const pugi::xml_node root = xml.document_element();

  GameDocument game;
  game.totalScore = Read(root.child("totalScore"), "score", 0, kLargest);
  // A missing or damaged score becomes 0, and IsResumable then turns the game down.
  game.currentScore = Read(root.child("currentScore"), "score", 0, kLargest).value_or(0);
  game.timerValue = Read(root.child("timerValue"), "time", 0, kLargest);
  game.currentMode = ReadMode(root.child("currentMode"));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    game.suggestedObjects[slot] = root.child(SlotElement(slot).c_str()).attribute("objectName").value();
  }
  for (const pugi::xml_node element : root.children("block")) {
    const std::optional<Cell> cell = ReadCell(element);
    const std::optional<Rgb> color = ReadColor(element.child("color"));
    if (cell && color) game.blocks.push_back({*cell, *color});
  }
  for (const pugi::xml_node element : root.children("bomb")) {
    const std::optional<Cell> cell = ReadCell(element);
    // The lowest is 1 because CountDown lowers a counter before testing it for zero: one that
    // started at 0 would go to -1 and never set the bomb off.
    const std::optional<int> number = Read(element, "number", 1, kLongestFuse);
    if (cell && number) game.bombs.push_back({*cell, *number});
  }
  if (const pugi::xml_node lost = root.child("gameOver")) {
    const std::string_view reason = lost.attribute("reason").value();
    const auto* known = std::ranges::find(kLossNames, reason);
    if (known != std::end(kLossNames)) {
      // The position in kLossNames is the enum's value, the reverse of the lookup in Text.
      game.gameOver = static_cast<Loss>(known - std::begin(kLossNames));
    } else {
      // Lost all the same: a damaged reason must not bring the game back to life.
      Log::Warning("the saved game's gameOver has a damaged reason, which is taken as no room");
      game.gameOver = Loss::NoRoom;
    }
  }
  return game;
}

}  // namespace dozen::blocks
