// The game in a desktop window.
#pragma once

#include "platform/settings.h"

namespace dozen {

/// Returns when the player has quit. Throws when there is no display, or the data folder is in use.
void RunOnDesktop(const platform::Settings& settings);

}  // namespace dozen
