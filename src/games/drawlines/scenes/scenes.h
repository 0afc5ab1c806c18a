// The builders of the game's scenes and templates.
#pragma once

#include <string>

#include "games/drawlines/play/ui_events.h"

namespace dozen::DrawLines {

/// What each scene begins with: the sound, the backdrop and "UICanvas", whose handlers it returns. The back
/// key leads to `backScene`; with none, it leaves the application.
UIEvents& AddStage(std::string backScene);

BlackArea& AddBlackArea(Node& canvas);
/// A question with the buttons "NoButton" and "YesButton", which both go to `answer`.
ConfirmDialog& AddConfirmDialog(UIEvents& events, std::string name, std::string title, std::string message,
                                void (UIEvents::*answer)(const Node*));
AwesomeDialog& AddAwesomeDialog(UIEvents& events);
Node& AddPauseItems(UIEvents& events);
/// The panel of exit buttons, with the states "Show" and "Hide".
Animator& AddExitButtons(UIEvents& events);

void BuildMissionsScene();
void BuildLevelsScene();
void BuildGameScene();
void BuildMainScene();
void BuildHowToPlayScene();
void BuildOptionsScene();

void BuildCell(Node& root);
void BuildCellContent(Node& root);
void BuildLevelButton(Node& root);
void BuildStarsEffect(Node& root);

}  // namespace dozen::DrawLines
