// The builders of the game's scene and templates.
#pragma once

#include "engine/node.h"

namespace dozen::Kelvaro {

void BuildScene();
void BuildLevelButton(Node& root);

// The field's objects, in world units and one unscaled cell wide.
void BuildCell(Node& root);
void BuildDirectionChanger(Node& root);
void BuildStar(Node& root);
void BuildColorChanger(Node& root);
void BuildTeleport(Node& root);
void BuildSquare(Node& root);

}  // namespace dozen::Kelvaro
