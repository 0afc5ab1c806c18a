/*
 * Gives a scene the services and the backdrop that this game's scenes share. The settings are
 * gathered in one options object, which is then moved into the kit, and the backdrop is laid last.
 * The play scene calls this before it adds its own canvas.
 */
#include "games/klotski/play/content.h"
#include "games/klotski/scenes/scenes.h"
#include "kit/builders.h"
#include "style/screens.h"

namespace dozen::Klotski {

void AddStage() {
  kit::KitOptions options;
  options.sounds = {"Sounds/star1", "Sounds/star2", "Sounds/star3", "Sounds/bar_slide"};
  options.music = {.musicClips = {"Music/calm"}, .resumesAtOnce = true};
  // Pause, end of game and shop have dialogs of the game's own. The quit, yes/no and ok roles are
  // given a type below but have no entry in this list.
  options.dialogs = {.baseDialogs = {{DialogType::Pause, kPauseDialog},
                                     {DialogType::EndGame, kEndLevelDialog},
                                     {DialogType::Shop, kShopDialog}},
                     .quitGame = DialogType::QuitGame,
                     .pause = DialogType::Pause,
                     .yesNo = DialogType::YesNo,
                     .ok = DialogType::Ok,
                     .clicksOnClose = false,
                     .hidesFromShowed = true,
                     .destroysOnRemoval = false};
  options.controller = {.enablesEncryption = false,
                        .countsSceneEntries = true,
                        .savesOnStart = false,
                        .callsSceneHook = false,
                        .playsSceneMusic = false};
  options.holder = {.hasFader = false, .resetsPreviousScene = true};
  options.toast.animated = false;
  options.paging.quickSwipes = false;
  options.currency.encrypted = false;
  // The options are given away here, so every setting must be made above this line.
  kit::AddSceneServices(std::move(options));
  style::Backdrop();
}

}  // namespace dozen::Klotski
