// The game's music and effect sources, and the sliders that show their volumes.
#pragma once

#include <string>

#include "engine/audio_source.h"
#include "engine/statics.h"

namespace dozen::DrawLines {

/// Its node has two sources. The first holder lives through the game's scenes, so that the music plays on;
/// later ones destroy their node. The volumes last for the run of the app and are not saved.
class AudioSources : public Component, public Singleton<AudioSources> {
 public:
  static constexpr int kMusic = 0, kEffects = 1;

  static AudioSources* audioSourcesInstance() { return instance(); }

  AudioSource& Source(int index) const;
  void SetVolume(int index, float volume);

 protected:
  void OnCreate() override;
};

/// As it starts, sets its node's slider to the volume of a source.
class AudioSourceSlider : public Component {
 public:
  explicit AudioSourceSlider(int audioSourceIndex) : audioSourceIndex(audioSourceIndex) {}

  std::string audioSourceHolderName = "AudioSources";
  int audioSourceIndex;

 protected:
  void OnStart() override;
};

}  // namespace dozen::DrawLines
