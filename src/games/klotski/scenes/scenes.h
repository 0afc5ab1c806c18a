// The builders of the game's scenes and templates.
#pragma once

#include "engine/node.h"

namespace dozen::Klotski {

/// The kit with this game's options, and the backdrop: what each of its scenes begins with.
void AddStage();

void BuildHomeScene();
void BuildWorldScene();
void BuildLevelScene();
void BuildPlayScene();

void BuildBar(Node& root);
void BuildRedBar(Node& root);
void BuildLevelButton(Node& root);
void BuildPauseDialog(Node& root);
void BuildEndLevelDialog(Node& root);
void BuildShopDialog(Node& root);

}  // namespace dozen::Klotski
