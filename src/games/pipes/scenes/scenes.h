// The builders of the game's scenes.
#pragma once

#include "games/pipes/play/daily_wheel.h"

namespace dozen::Plumber {

/// The kit with this game's options, the backdrop and the canvas, which it returns.
Node& AddStage();

/// A round close button on a popup's corner.
Button& AddCloseButton(MS::Popup& popup);

void BuildHomeScene();
void BuildGameScene();
/// Makes `node` the wheel's popup.
void BuildWheel(Node& node, DailyWheel& wheel);

}  // namespace dozen::Plumber
