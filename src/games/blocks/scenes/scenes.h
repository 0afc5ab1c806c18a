// The builders of the game's scene and windows.
#pragma once

#include "engine/node.h"

namespace dozen::blocks {

void BuildMainScene();

/// For the mode in force.
void BuildGamePlay(Node& root);
void BuildGuidedGame(Node& root);
void BuildBombLabel(Node& root);
void BuildModeMenu(Node& root);

void BuildWelcome(Node& root);
void BuildBeforeGuide(Node& root);
void BuildAfterGuide(Node& root);
void BuildTimerIntro(Node& root);
void BuildPlusIntro(Node& root);
void BuildBombIntro(Node& root);

void BuildGameOver(Node& root);
void BuildQuitWindow(Node& root);
void BuildAbandonWindow(Node& root);
void BuildStoreWindow(Node& root);
void BuildRatingWindow(Node& root);
void BuildMessageWindow(Node& root);

}  // namespace dozen::blocks
