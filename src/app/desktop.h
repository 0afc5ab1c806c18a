// The game in a desktop window.
#pragma once

#include <functional>

#include "platform/settings.h"
#include "platform/window.h"

namespace dozen {

class Engine;

/// Returns when the player has quit. Throws when there is no display, or the data folder is in use.
void RunOnDesktop(const platform::Settings& settings);

/// The frame loop, in real time: runs until the player quits or `shouldStop`, asked before each frame, says
/// so.
void RunFrames(Engine& engine, platform::Window& window, const std::function<bool()>& shouldStop = {});

}  // namespace dozen
