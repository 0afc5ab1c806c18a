// Sound output: WAV files played on voices.
#pragma once

#include <memory>
#include <string>

namespace dozen::platform {

/// Names one playing of a file. Calls on a voice that has ended, or on voice 0, do nothing.
using VoiceId = int;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// `volume` runs from 0 to 1.
  virtual VoiceId Play(const std::string& file, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;

  /// Holds every voice while the app is in the background.
  virtual void Suspend(bool suspended) = 0;
};

/// The sound device, or silence when there is none.
std::unique_ptr<AudioOutput> OpenAudioOutput();

/// The playing time of a WAV file, from its header; 0 when it cannot be read.
double WavSeconds(const std::string& file);

}  // namespace dozen::platform
