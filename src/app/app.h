// One run of Dozen. Destroying it and making another on the same data folder is a restart.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/engine.h"
#include "platform/fonts.h"
#include "platform/http.h"

namespace dozen {

class App {
 public:
  /// What differs between the desktop and a scripted run. All of it must outlive the app.
  struct Surroundings {
    platform::DataFolder& data;
    platform::Display& display;
    platform::AudioOutput& audio;
    platform::System& system;
    platform::Host& host;
    platform::Social& social;
    platform::ShareChooser& share;
    platform::Notifications& notifications;
    bool hasTouchScreen = false;
  };

  /// The hub opens with the engine's first step.
  App(platform::Settings settings, const Surroundings& surroundings, std::uint64_t seed);

  Engine& engine() { return engine_; }

 private:
  platform::Settings settings_;
  std::unique_ptr<platform::Fonts> fonts_;
  platform::HttpClient http_;
  platform::PreferenceStore prefs_;
  platform::EncryptedStore encryptedPrefs_;
  Engine engine_;
};

}  // namespace dozen
