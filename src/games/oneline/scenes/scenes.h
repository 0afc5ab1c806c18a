// The builders of the game's scenes and templates.
#pragma once

#include "engine/node.h"

namespace dozen::OneLine {

class UIControllerForGame;

/// The kit with this game's options, the player's data and the backdrop: what both scenes begin with.
/// Returns the canvas.
Node& AddStage();
/// Makes `root` a hidden panel that shades the screen, and returns its card, "Content".
Node& DressPanel(Node& root, Vec2 size, std::string title);

void BuildSelectionScene();
void BuildGameScene();

void BuildPausePanel(Node& root, UIControllerForGame& controller);
void BuildWinPanel(Node& root, UIControllerForGame& controller);

void BuildWay(Node& root);
void BuildArrow(Node& root);
void BuildPulse(Node& root);
void BuildStepLabel(Node& root);

}  // namespace dozen::OneLine
