// Plays clips, which are named by resource path, such as "Sounds/click".
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace dozen {

/// Its own clip stops when it is disabled or destroyed; one-shots ring out, so a click survives a scene
/// change.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string clip = "", bool loop = false) : clip(std::move(clip)), loop(loop) {}

  std::string clip;
  bool loop;

  /// Starts `clip` from its beginning, or goes on after `Pause`.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  /// Plays beside whatever is playing, at the source's volume times `volumeScale`.
  void PlayOneShot(std::string_view path, float volumeScale = 1) const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  float Loudness() const { return muted_ ? 0 : volume_; }

  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  std::string playingClip_;
  int voice_ = 0;
  double endsAt_ = 0;
  double pausedAt_ = 0;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace dozen
