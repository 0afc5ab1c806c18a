// The game's sounds. Each one cuts off the one before.
#pragma once

#include "engine/audio_source.h"
#include "engine/statics.h"
#include "services/sound.h"

namespace dozen::Stackwell {

class AudioManager : public Component {
 public:
  Ref<AudioSource> soundSource;

  /// The switch of the settings popup. It is not stored, and the other games do not hear of it.
  static bool& TurnedDown() { return Static<Volume>().turnedDown; }

  void PlayDropSound() const { Play("Sounds/drop"); }
  void PlayLineClearSound() const { Play("Sounds/line_clear"); }
  void PlayUIClick() const { Play("Sounds/click"); }
  void PlayLoseSound() const { Play("Sounds/lose"); }

 private:
  struct Volume {
    bool turnedDown = false;
  };

  void Play(const char* clip) const {
    if (!Sound::IsEnabled() || TurnedDown()) return;
    soundSource->clip = clip;
    soundSource->Play();
  }
};

}  // namespace dozen::Stackwell
