// The builders of the game's scenes, and what they share.
#pragma once

#include <string>

#include "engine/graphics/text.h"
#include "engine/ui/button.h"

namespace dozen::shikaku {

void BuildStartScene();
void BuildLevelMenu();
void BuildGameScene();
void BuildMainMenu();

/// Adds the backdrop and the visit's host with the language tables, unless a scene before has done so.
void AddStage();

/// Has a label show the text of `key`.
void Localize(Text& label, std::string key);
/// The same for a button's label at `path`; returns the button.
Button& Localize(Button& button, std::string key, std::string_view path = "Text");

/// Has a click call `handler` with the button's own node, by whose name or label it goes.
template <class Owner>
void OnClickWithNode(Button& button, Owner& owner, void (Owner::*handler)(const Node&)) {
  button.onClick.Connect(owner, [&button, &owner, handler] { (owner.*handler)(button.node()); });
}

}  // namespace dozen::shikaku
