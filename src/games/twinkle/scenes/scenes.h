// The builders of the game's scene and templates.
#pragma once

#include "engine/scenes.h"

namespace dozen::twinkle {

class PaintSelectPanel;

void BuildScene();

void BuildPausePanel(Node& root);
void BuildGameOver(Node& root);
PaintSelectPanel& BuildColorChooser(Node& root);

/// The star, its bursts, the flying points, the applause and the fireworks.
void RegisterEffects(const Catalog& catalog);

}  // namespace dozen::twinkle
