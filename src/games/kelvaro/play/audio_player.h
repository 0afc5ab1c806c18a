// Every sound of the game goes through here.
#pragma once

#include <string>

#include "engine/audio_source.h"

namespace dozen::Kelvaro {

struct AudioClipHolder {
  std::string sound;  ///< A resource path.
  float volume = 1;
};

class AudioPlayer {
 public:
  explicit AudioPlayer(Ref<AudioSource> auSource) : auSource_(std::move(auSource)) {}

  /// At volume 0 while the sound is switched off.
  void PlayOneShot(const AudioClipHolder& holder) const;

 private:
  Ref<AudioSource> auSource_;
};

}  // namespace dozen::Kelvaro
