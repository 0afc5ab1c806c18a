/*
 * Runs the steps common to scene controllers, most of them switched by options. `OnCreate` settles
 * the scene's name and looks up the tagged node; `OnStart` relies on both, so the order matters to
 * overrides.
 */
#include "kit/base_controller.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "kit/game_master.h"
#include "kit/options.h"
#include "kit/utils.h"
#include "platform/log.h"

namespace dozen::kit {

Routine BaseController::SavePrefs() {
  constexpr float kInterval = 5;
  while (true) {
    // Waiting first means that the first save comes after five seconds, not at once.
    co_await Seconds(kInterval);
    Prefs().Save();
  }
}

void BaseController::OnCreate() {
  const ControllerOptions& options = Options().controller;
  if (sceneName.empty()) sceneName = Scenes::Active().name;
  if (options.enablesEncryption) EncryptedPrefs().SetEncryption(true);
  if (options.countsSceneEntries) numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
  if (options.destroysDdolObject) ddol_ = FindNodeWithTag("ddol");
}

void BaseController::OnStart() {
  const ControllerOptions& options = Options().controller;
  // Empty unless `OnCreate` was told to look for the node and found one.
  if (ddol_) ddol_->Destroy();
  if (options.savesOnStart) Prefs().Save();
  const JobWorker* worker = JobWorker::instance();
  if (options.callsSceneHook && worker && worker->onEnterScene) worker->onEnterScene(sceneName);
  if (options.playsSceneMusic) Music::Play(music);
  if (options.onSceneView) options.onSceneView(sceneName);
}

// The flag is ignored: a call with false logs and saves just the same.
void BaseController::OnApplicationPause(bool /*paused*/) {
  if (Options().controller.logsPause) Log::Info("On Application Pause");
  if (Options().controller.savesOnPause) Prefs().Save();
}

}  // namespace dozen::kit
