// What can be set from outside: the command line and the settings file.
#pragma once

#include <map>
#include <string>

#include "platform/bitmap.h"

namespace dozen::platform {

enum class Language { English, Chinese, Other };

/// An empty address means that nothing is sent or opened. From `appId` on, the members are also the keys of
/// the settings file.
struct Settings {
  PixelSize screen{1080, 1920};
  Language language = Language::English;
  std::string dataDir;
  std::string appId = "org.dozen.puzzles";

  // Pages that buttons open.
  std::string rateUrl;  ///< The store's review page for this app.
  std::string moreGamesUrl;
  std::string privacyUrl;
  std::string storeDetailsUrl;  ///< A package id is appended to it.

  // The ball-path game's progress upload, which runs only with a user id.
  std::string progressStoreUrl;  ///< The base address: the collection's path is appended to it.
  std::string progressStoreAppId = "tarnwick";
  std::string progressUserId;

  /// The servers of the pipe and one-stroke games' analytics files; the file's path is appended.
  std::string pipesAnalyticsUrl;
  std::string oneLineAnalyticsUrl;

  // The square-pushing game's social and share settings.
  std::string leaderboardId;
  std::map<std::string, std::string> achievementIds;  ///< By the achievement's name.
  std::string shareUrl;
};

}  // namespace dozen::platform
