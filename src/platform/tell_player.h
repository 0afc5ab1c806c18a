// How the desktop's stand-ins for a phone's services reach the player.
#pragma once

#include <functional>
#include <string>

namespace dozen::platform {

/// Shows a short message over the game.
using TellPlayer = std::function<void(std::string title, std::string text)>;

}  // namespace dozen::platform
