// The builders of the game's scenes and templates.
#pragma once

#include "engine/node.h"

namespace dozen::Wendary {

/// The kit with this game's options, the backdrop and the design canvas, which it returns: what each of the
/// game's scenes begins with.
Node& AddStage();
/// The templates and pictures that a board is built from.
void AddCatalogue();

void BuildHomeScene();
void BuildWorldScene();
void BuildLevelScene();
void BuildPlayScene();

void BuildTile(Node& root);
void BuildTileHint(Node& root);
void BuildBall(Node& root);
void BuildStar(Node& root);

void BuildPauseDialog(Node& root);
void BuildWinDialog(Node& root);
void BuildRateDialog(Node& root);

}  // namespace dozen::Wendary
