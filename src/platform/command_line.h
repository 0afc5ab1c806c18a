// Reads the settings from the command line, the settings file and the environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/settings.h"

namespace dozen::platform {

/// Why the game does not start.
struct Exit {
  /// 0 after printing the help or the version, non-zero after a mistake.
  int code = 0;
  /// The one line on what is wrong, also printed on the standard error; empty with code 0.
  std::string complaint;
  /// The language of the texts, as far as it is known.
  Language language = Language::English;
};

/// The settings to run with, or why not. Options hold over `$XDG_CONFIG_HOME/dozen/settings.json`.
std::variant<Settings, Exit> ReadCommandLine(int argc, char** argv);

/// Reads "1080x1920". None when it is malformed, or a side is not from 100 to 8192.
std::optional<PixelSize> ParseScreenSize(std::string_view text);

}  // namespace dozen::platform
