/*
 * Prepares what the scenes of this game share. AddStage passes the kit this game's options and
 * returns a new screen to build on, and AddCloseButton gives a popup its way out.
 */
#include "engine/device.h"
#include "games/pipes/play/content.h"
#include "games/pipes/scenes/scenes.h"
#include "kit/builders.h"
#include "style/screens.h"

namespace dozen::Plumber {

Node& AddStage() {
  kit::KitOptions options;
  options.music.musicClips = {"", "Music/bright"};
  options.dialogs = {.quitGame = DialogType::QuitGame,
                     .pause = DialogType::Pause,
                     .yesNo = DialogType::YesNo,
                     .ok = DialogType::Ok,
                     .clicksOnClose = false,
                     .reportsCloseAtOnce = true};
  options.controller = {
      .enablesEncryption = false, .savesOnStart = false, .playsSceneMusic = false, .savesOnPause = false};
  options.holder = {.analyticsServer = Device::Current().settings.pipesAnalyticsUrl,
                    .analyticsFile = "/games/flumex_analytic.txt",
                    .scoresCredits = false};
  options.toast.resizesNextFrame = true;
  options.timerText = {.completesAtZero = true, .stopsWhenDisabled = true};
  // The options are moved from here, so every one of them has to be set above this call.
  kit::AddSceneServices(std::move(options));
  return style::NewScreen();
}

Button& AddCloseButton(MS::Popup& popup) {
  Button& button = style::CloseButton(popup.Content());
  // The handler keeps a reference to the popup, not a copy, so the popup must be alive whenever
  // the button can be clicked.
  button.onClick.Connect(popup, [&popup] {
    PlayBackButton();
    popup.Close();
  });
  return button;
}

}  // namespace dozen::Plumber
