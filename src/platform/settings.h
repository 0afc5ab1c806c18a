// What can be set from outside: the command line and the settings file.
#pragma once

#include <string>

#include "platform/bitmap.h"

namespace dozen::platform {

enum class Language { English, Chinese, Other };

/// An empty address means that nothing is sent or opened.
struct Settings {
  PixelSize screen{1080, 1920};
  Language language = Language::English;
  std::string dataDir;
  std::string appId = "org.dozen.puzzles";

  std::string rateUrl;
  std::string moreGamesUrl;
  std::string privacyUrl;
};

}  // namespace dozen::platform
