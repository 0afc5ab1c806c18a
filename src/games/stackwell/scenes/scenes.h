// The builders of the game's scene.
#pragma once

#include "games/stackwell/play/ui_manager.h"

namespace dozen::Stackwell {

void BuildScene();

/// The backdrop and the four popups, all hidden.
void AddPopUps(Node& canvas, UIManager& ui);

}  // namespace dozen::Stackwell
