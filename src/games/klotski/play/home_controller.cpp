/*
 * Shows the stored sound and music settings on the toggles, starts the main music and leads on to
 * the choice of world.
 */
#include "games/klotski/play/home_controller.h"

#include "games/klotski/play/content.h"
#include "games/klotski/play/game_state.h"
#include "kit/utils.h"
#include "services/music.h"
#include "services/sound.h"

namespace dozen::Klotski {

void HomeController::OnStart() {
  BaseController::OnStart();
  GameState::Get().currentMode = GameState::Mode::Challenge;
  soundToggle->SetOn(Sound::IsEnabled());
  musicToggle->SetOn(Music::IsEnabled());
  Music::Play(Track::MainMusic);
}

void HomeController::OnSoundChanged(bool on) {
  // Changed before the click, so that the click already follows the new setting.
  Sound::SetEnabled(on);
  Sound::Click();
}

void HomeController::OnMusicChanged(bool on) {
  Music::SetEnabled(on);
  Sound::Click();
}

void HomeController::OnPlayClick() { kit::CUtils::LoadLevel(kWorldScene); }

}  // namespace dozen::Klotski
