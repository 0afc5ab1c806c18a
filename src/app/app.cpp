#include "app/app.h"

#include <malloc.h>

#include "app/asset_folders.h"
#include "app/saving_watch.h"
#include "app/scene_list.h"
#include "engine/clock.h"
#include "engine/scenes.h"

namespace dozen {

App::App(platform::Settings settings, const Surroundings& surroundings, std::uint64_t seed)
    : settings_(std::move(settings)),
      fonts_(platform::OpenSystemFonts()),
      prefs_(settings_.dataDir),
      encryptedPrefs_(prefs_, settings_.dataDir),
      engine_({.settings = settings_,
               .display = surroundings.display,
               .fonts = *fonts_,
               .audio = surroundings.audio,
               .system = surroundings.system,
               .host = surroundings.host,
               .social = surroundings.social,
               .share = surroundings.share,
               .notifications = surroundings.notifications,
               .http = http_,
               .data = surroundings.data,
               .prefs = prefs_,
               .encryptedPrefs = encryptedPrefs_,
               .assetRoots = AssetFolders(),
               .hasTouchScreen = surroundings.hasTouchScreen}) {
  // The engine's helper threads allocate what the main thread frees. Were each thread given a heap of its
  // own, that memory would be kept apart for them, and grow there from scene to scene.
  mallopt(M_ARENA_MAX, 1);
  Random::Seed(seed);
  RegisterScenes();
  WatchSaving();
  Scenes::Load("Home");
}

}  // namespace dozen
