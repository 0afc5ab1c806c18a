// Sharing a picture of the screen.
#pragma once

#include <string>

#include "platform/share.h"

namespace dozen {

/// Saves what is on the screen as the PNG file `fileName` in the data folder, and returns what to hand to the
/// share chooser to send it with `text`.
platform::ShareIntent SaveScreenshotToShare(const std::string& fileName, const std::string& text);

}  // namespace dozen
