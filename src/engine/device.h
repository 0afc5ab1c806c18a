// The outside world as the running game sees it.
#pragma once

#include <string>
#include <vector>

#include "platform/preferences.h"
#include "platform/settings.h"

namespace dozen {

namespace platform {
class AudioOutput;
class DataFolder;
class Display;
class Fonts;
class Host;
class HttpClient;
class Notifications;
class ShareChooser;
class Social;
class System;
}  // namespace platform

struct Device {
  const platform::Settings& settings;
  platform::Display& display;
  platform::Fonts& fonts;
  platform::AudioOutput& audio;
  platform::System& system;
  platform::Host& host;
  platform::Social& social;
  platform::ShareChooser& share;
  platform::Notifications& notifications;
  platform::HttpClient& http;
  platform::DataFolder& data;
  platform::PreferenceStore& prefs;
  platform::EncryptedStore& encryptedPrefs;
  /// The folders that hold the games' asset folders.
  std::vector<std::string> assetRoots;
  bool hasTouchScreen = false;

  static const Device& Current();
};

inline platform::PreferenceStore& Prefs() { return Device::Current().prefs; }
inline platform::EncryptedStore& EncryptedPrefs() { return Device::Current().encryptedPrefs; }

namespace Application {

/// Ends the app as the frame ends.
void Quit();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application
}  // namespace dozen
