/*
 * Builds what the game's scenes have in common: AddStage fills one options structure, has the kit
 * set up its services from it, and returns the node of a new screen. AddBackgroundServices is
 * handed over as a callback, which gets the node that the game's own components are added to.
 */
#include "engine/device.h"
#include "games/ballpath/play/analytics.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/notification_controller.h"
#include "games/ballpath/play/progress_controller.h"
#include "games/ballpath/play/rating.h"
#include "games/ballpath/scenes/scenes.h"
#include "kit/builders.h"
#include "services/hints.h"
#include "style/screens.h"

namespace dozen::Wendary {
namespace {

void AddBackgroundServices(Node& holder) {
  const platform::Settings& settings = Device::Current().settings;
  holder.Add<ConfigController>().config.androidPackageID = settings.appId;
  // In this order, so that the gifts credited at the start are uploaded.
  holder.Add<ProgressController>().userID = settings.progressUserId;
  holder.Add<NotificationController>();
}

}  // namespace

Node& AddStage() {
  kit::KitOptions options;
  options.sounds = {"Sounds/tile_slide", "Sounds/win",   "Sounds/get_star", "Sounds/ball_end",
                    "Sounds/star1",      "Sounds/star2", "Sounds/star3"};
  options.music.musicClips = {"", "Music/bright", "Music/drift"};
  // Only these three dialogs come from this game's templates. The fields below name the type to
  // use for each purpose, and QuitGame, YesNo and Ok have no entry in this list.
  options.dialogs = {.baseDialogs = {{DialogType::Pause, kPauseDialog},
                                     {DialogType::Win, kWinDialog},
                                     {DialogType::RateGame, kRateDialog}},
                     .quitGame = DialogType::QuitGame,
                     .pause = DialogType::Pause,
                     .yesNo = DialogType::YesNo,
                     .ok = DialogType::Ok};
  options.controller.onSceneView = [](const std::string& scene) { CFirebase::LogEvent("scene_view", scene); };
  // Passes the function itself, so nothing is added to a holder at this line.
  options.holder = {.scoresCredits = false, .addTo = AddBackgroundServices};
  options.buttons = {.openPausePlacement = "",
                     .pausePlacement = "GamePauseWendary",
                     .pauseReplacesDialog = false,
                     .gotoSceneMayFade = true,
                     .playPausesMusic = false,
                     .rateGame = CUtils::RateGame};
  options.toast = {.hideDelay = 0.75f, .resizesNextFrame = true};
  options.timerText = {.completesAtZero = true, .stopsWhenDisabled = true};
  options.currency = {.key = Hints::kKey, .initial = 0, .encrypted = false, .setBalanceAdds = true};
  options.dayActionsAwaitPrivacy = false;
  // The options are moved away here, so every field has to be set above this line.
  kit::AddSceneServices(std::move(options));
  return style::NewScreen();
}

}  // namespace dozen::Wendary
