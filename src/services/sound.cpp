/*
 * Plays effects through two sources on one player: one for overlapping one-shots, the other for a
 * sound that must be stoppable. The switch works by muting both sources, so calls on them do not
 * check it.
 */
#include "services/sound.h"

#include "engine/clock.h"
#include "engine/device.h"

namespace dozen {
namespace {

constexpr const char* kSwitchKey = "sound_enabled";

}  // namespace

bool Sound::IsEnabled() { return Prefs().GetInt(kSwitchKey, 1) == 1; }

void Sound::SetEnabled(bool enabled) {
  EncryptedPrefs().SetBool(kSwitchKey, enabled);
  UpdateSetting();
}

void Sound::UpdateSetting() {
  if (const Sound* player = instance()) {
    player->audioSource->SetMuted(IsMuted());
    player->loopAudioSource->SetMuted(IsMuted());
  }
}

void Sound::PlayButton(Button type) {
  Sound* player = instance();
  // The first caller in a frame wins, and a later one is dropped whatever its type.
  if (!player || player->lastClickFrame_ == Time::Frame()) return;
  player->lastClickFrame_ = Time::Frame();
  Play(player->buttonClips.at(static_cast<int>(type)));
}

void Sound::Play(AnyEnum type, float volume) {
  const Sound* player = instance();
  if (!player) return;
  player->audioSource->SetVolume(volume);
  // `at` throws for a value without a clip, so `otherClips` must cover the whole enumeration in
  // use.
  Play(player->otherClips.at(type.value));
}

void Sound::Play(std::string_view clip) {
  if (const Sound* player = instance()) player->audioSource->PlayOneShot(clip);
}

void Sound::Play(AudioSource& source) {
  // This source belongs to the caller and is not muted by `UpdateSetting`, hence the check here.
  if (IsEnabled()) source.Play();
}

void Sound::PlayLooping(AnyEnum type, float volume) {
  const Sound* player = instance();
  if (!player) return;
  // As the source's own clip, so that it can be stopped.
  AudioSource& source = *player->loopAudioSource;
  // There is one such source, so a new sound replaces the previous one.
  source.clip = player->otherClips.at(type.value);
  source.SetVolume(volume);
  source.Play();
}

void Sound::StopLooping() {
  if (const Sound* player = instance()) player->loopAudioSource->Stop();
}

void Sound::OnCreate() {
  BecomeInstance();
  UpdateSetting();
}

Sound& AddSoundPlayer(std::vector<std::string> otherClips) {
  Node& node = NewNode("SoundController");
  Sound& sound = node.Add<Sound>();
  sound.audioSource = node.Add<AudioSource>();
  sound.loopAudioSource = node.Add<AudioSource>();
  sound.otherClips = std::move(otherClips);
  return sound;
}

}  // namespace dozen
