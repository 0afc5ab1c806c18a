// Reads the settings from the command line, the settings file and the environment.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "platform/settings.h"

namespace dozen::platform {

/// The settings to run with, or the code to exit with: 0 after printing the help or the version, non-zero
/// after printing one line on what is wrong. Options hold over `$XDG_CONFIG_HOME/dozen/settings.json`.
std::variant<Settings, int> ReadCommandLine(int argc, char** argv);

/// Reads "1080x1920". None when it is malformed, or a side is not from 100 to 8192.
std::optional<PixelSize> ParseScreenSize(std::string_view text);

}  // namespace dozen::platform
