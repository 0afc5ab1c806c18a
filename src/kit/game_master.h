// What outlives a game's scenes, until the hub destroys it.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/statics.h"

namespace dozen::kit {

/// The persistent holder: it carries the job worker, the fader and the music player.
class GameMaster : public Component, public Singleton<GameMaster> {
 public:
  static constexpr const char* kNodeName = "GameMaster(Clone)";

  /// Makes the active game's holder, unless it exists.
  static void Ensure();

 protected:
  void OnAttach() override { BecomeInstance(); }

 private:
  std::string game_;
};

/// Hooks for services that a build may add.
class JobWorker : public Component, public Singleton<JobWorker> {
 public:
  std::function<void(const std::string& sceneName)> onEnterScene;
  std::function<void()> onLink2Store, onDailyGiftReceived;
  std::function<void()> onShowBanner, onCloseBanner, onShowFixedBanner, onShowInterstitial;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace dozen::kit
