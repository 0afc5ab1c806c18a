// The four screens: the level list, a level's title, play and the result.
#pragma once

#include "games/kelvaro/play/menu_handler.h"

namespace dozen::Kelvaro::MenuStateFactory {

/// Throws for a value that names no screen.
std::unique_ptr<MenuState> Create(MenuStates state, MenuHandler& menu);

}  // namespace dozen::Kelvaro::MenuStateFactory
