// The builders of the game's scenes and templates.
#pragma once

#include "engine/node.h"

namespace dozen::Brisolt {

/// The kit with this game's options, and the backdrop: what each of its scenes begins with.
void AddStage();

void BuildWorldScene();
void BuildLevelScene();
void BuildPlayScene();

void BuildPauseDialog(Node& root);
void BuildCompleteDialog(Node& root);

}  // namespace dozen::Brisolt
