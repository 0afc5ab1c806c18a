/*
 * Sets up what the game's two scenes share and gives their panels a common form. AddStage collects
 * the kit's options, adds the kit's services and the player's data, and returns a new canvas for
 * the scene builder to fill.
 */
#include "engine/device.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/player_data.h"
#include "games/oneline/scenes/scenes.h"
#include "kit/builders.h"
#include "services/page.h"
#include "style/screens.h"

namespace dozen::OneLine {

Node& AddStage() {
  kit::KitOptions options;
  options.sounds = {"Sounds/figure_done", "Sounds/line"};
  options.music.musicClips = {"", "Music/calm", "Music/drift", "Music/night"};
  // Matches the kit's dialog roles to this game's own dialog types.
  options.dialogs = {.quitGame = DialogType::QuitGame,
                     .pause = DialogType::Pause,
                     .yesNo = DialogType::YesNo,
                     .ok = DialogType::Ok,
                     .clicksOnClose = false,
                     .reportsCloseAtOnce = true};
  options.controller = {.enablesEncryption = false,
                        .destroysDdolObject = true,
                        .savesOnStart = false,
                        .playsSceneMusic = false,
                        .logsPause = false,
                        .savesOnPause = false};
  options.holder = {.analyticsServer = Device::Current().settings.oneLineAnalyticsUrl,
                    .analyticsFile = "/games/oneline_analytic.txt",
                    .scoresCredits = false};
  kit::AddSceneServices(std::move(options));
  NewNode("PlayerData").Add<PlayerData>();
  return style::NewScreen();
}

Node& DressPanel(Node& root, Vec2 size, std::string title) {
  // The root is made inactive before it is dressed, so a panel stays hidden until something
  // activates it.
  return DressPage(root.SetActive(false), "Content", size, std::move(title));
}

}  // namespace dozen::OneLine
