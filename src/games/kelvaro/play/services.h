// What the container hands to every service that plays a level.
#pragma once

#include "games/kelvaro/play/audio_player.h"
#include "games/kelvaro/play/game_field_manager.h"
#include "games/kelvaro/play/signals.h"

namespace dozen::Kelvaro {

struct Services {
  Signals& signals;
  AsyncProcessor& async;
  const AudioPlayer& audioPlayer;
  GameFieldManager& gfManager;
};

}  // namespace dozen::Kelvaro
