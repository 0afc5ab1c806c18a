/*
 * Keeps one voice for the source's own clip and works out from the engine's real-time clock when
 * it ends. Play, Pause and Stop move between three states; a clip that runs out stays in Playing,
 * and IsPlaying tells the difference by comparing times. One-shots are started without keeping
 * their voice, so later stops and volume changes do not reach them.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace dozen {
namespace {

platform::AudioOutput& Output() { return Device::Current().audio; }

std::optional<std::string> LocateClip(std::string_view path) {
  if (path.empty()) return {};
  std::optional<std::string> file = Assets::Locate(path, {".wav"});
  if (!file) Log::Error("there is no sound {}", path);
  return file;
}

}  // namespace

void AudioSource::Play() {
  // `clip` is public and may have changed during the pause; a different one is started afresh
  // instead of resumed.
  if (state_ == State::Paused && playingClip_ == clip) {
    Output().SetPaused(voice_, false);
    // Moves the end by the length of the pause: due at 12, paused at 10 and resumed at 15, the
    // clip now ends at 17. A loop's infinity is unaffected.
    endsAt_ += Time::RealNow() - pausedAt_;
    state_ = State::Playing;
    return;
  }
  // Comes before the lookup, so a missing clip leaves silence rather than the old sound.
  Stop();
  const std::optional<std::string> file = LocateClip(clip);
  if (!file) return;
  voice_ = Output().Play(*file, Loudness(), loop);
  // The end is reckoned on the engine's clock, so a game behaves the same with no sound device.
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + platform::WavSeconds(*file);
  playingClip_ = clip;
  state_ = State::Playing;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  Output().SetPaused(voice_, true);
  pausedAt_ = Time::RealNow();
  state_ = State::Paused;
}

void AudioSource::Stop() {
  Output().Stop(std::exchange(voice_, 0));
  state_ = State::Stopped;
}

bool AudioSource::IsPlaying() const { return state_ == State::Playing && Time::RealNow() < endsAt_; }

void AudioSource::PlayOneShot(std::string_view path, float volumeScale) const {
  const std::optional<std::string> file = LocateClip(path);
  // The product is capped at full volume: 0.8 at a scale of 1.5 would be 1.2 and plays at 1.
  if (file && Loudness() > 0) Output().Play(*file, std::min(Loudness() * volumeScale, 1.f), false);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  Output().SetVolume(voice_, Loudness());
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  Output().SetVolume(voice_, Loudness());
}

}  // namespace dozen
