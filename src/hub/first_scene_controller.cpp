/*
 * Prepares the app each time the hub's scene comes up. `OnCreate` removes nodes that outlived a
 * game, then sets the frame rate, storage and configuration; `OnStart` adjusts the hub's nodes,
 * which must be built by then, and starts music and adverts. `StartOncePerRun` keeps its part from
 * being repeated on later entries. The remaining methods answer the links at the bottom of the
 * hub.
 */
#include "hub/first_scene_controller.h"

#include <utility>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/graphics/text.h"
#include "engine/input.h"
#include "engine/statics.h"
#include "engine/ui/canvas.h"
#include "kit/game_master.h"
#include "kit/utils.h"
#include "platform/host.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/config.h"
#include "services/hints.h"
#include "services/music.h"
#include "style/effects.h"

namespace dozen::hub {
namespace {

constexpr int kFrameRate = 60;

// Held in `Static`, apart from the controller, because a new controller is made on each entry and
// would forget it.
struct Boot {
  bool started = false;
};

/// The hint count was once kept under another key.
void MigrateHints() {
  // The old key is deleted after the copy, so a later entry stops here and does not overwrite
  // hints that have been spent or earned since.
  if (!Prefs().HasKey("hint")) return;
  Hints::SetCount(Prefs().GetInt("hint"));
  Prefs().DeleteKey("hint");
}

void StartOncePerRun() {
  // `exchange` sets the flag and returns its former value, so just the first call goes on.
  if (std::exchange(Static<Boot>().started, true)) return;
  Config& config = Config::SharedConfig();
  // Here and not in `OnCreate`: set on each entry, it would admit the player to Kelvaro again
  // after every return to the hub.
  config.isFirstKelvaro = true;
  config.ChannelString = ChannelOf(Device::Current().settings.appId);
  // On the first entry `OnCreate` has already loaded once, before the channel was known. This load
  // runs with it in place.
  config.LoadAll();
  Log::Info("channel={}", config.ChannelString);
}

void RelabelInEnglish(const Node& buttons) {
  constexpr float kFontSize = 60;
  // The names must match the buttons that the home scene builds, and each of those needs a child
  // named "Text".
  constexpr std::pair<const char*, const char*> kLabels[] = {{"BthShape", "Brisolt"},
                                                             {"BtnDrawline", "Linkway"},
                                                             {"BtnWendary", "Wendary"},
                                                             {"BtnEliminate", "Eliminates"}};
  for (const auto& [button, text] : kLabels) {
    Text& label = buttons.Child(button).Child("Text").Get<Text>();
    label.fontSize = kFontSize;
    label.text = text;
  }
}

}  // namespace

// Static, so that the home scene can work out the canvas's size with the same match before a
// controller exists. No value means that no fixed match is imposed.
std::optional<float> FirstSceneController::CanvasMatch() {
  constexpr float kTallRatio = 2.05f, kTallMatch = 0.25f;
  if (Screen::Ratio() > kTallRatio) return kTallMatch;
  return std::nullopt;
}

void FirstSceneController::GoMoreGame() { Device::Current().host.GoMoreGame(1); }
void FirstSceneController::ButtonPrivacyClicked() { Device::Current().host.GoPrivacy(1); }

void FirstSceneController::ButtonOpinionClicked() {
  Node& card = opinionPanel->SetActive(true).Child("Card");
  // A quick close and reopen can find the last entrance still running. It is finished first, so
  // that the new one starts from the card's proper pose.
  tween::FinishAll(card);
  style::EaseIn(card);
}

void FirstSceneController::ButtonCloseOpinion() { opinionPanel->SetActive(false); }

void FirstSceneController::OnCreate() {
  // These nodes survive a change of scene, so the hub has to remove them itself.
  DestroyNamed(kit::GameMaster::kNodeName);
  DestroyNamed("music");
  Application::SetTargetFrameRate(kFrameRate);
  EncryptedPrefs().SetEncryption(true);
  if (!kit::CUtils::IsGameInitialzied()) kit::CUtils::SetInitGame();
  Config::SharedConfig().LoadAll();
  MigrateHints();
}

void FirstSceneController::OnStart() {
  DestroyNamed("DontDestroyOnLoadOverlay(Clone)");
  StartOncePerRun();

  node().Get<Canvas>().matchWidthOrHeight = CanvasMatch();
  const Node& buttons = node().Child("Buttons");
  if (IsEnglish()) RelabelInEnglish(buttons);
  buttons.Child("store").SetActive(Config::SharedConfig().IsSupportIAP());
  Music::Play(Music::Type::MainMusic);

  if (AdPacing::AdvertsAreOn()) {
    AdsManager::ShowAds() = true;
    AdsManager::InitBanner();
  }
}

void FirstSceneController::OnUpdate() {
  // The order matters: the key is taken only while the panel is open, and is otherwise left for
  // others.
  if (opinionPanel->IsActiveSelf() && Input::TakeKey(Key::Back)) ButtonCloseOpinion();
}

}  // namespace dozen::hub
