/*
 * Plays one track at a time and changes tracks with a routine that fades, swaps the clip and
 * starts it. `Play` decides whether a change is needed and starts the routine, while `Stop` and a
 * newer `Play` cancel it. `currentType` changes only once the fade is over; until then the target
 * is in `nextType_`.
 */
#include "services/music.h"

#include <algorithm>

#include "engine/device.h"

namespace dozen {
namespace {

constexpr const char* kSwitchKey = "music_enabled";
constexpr float kFadeStep = 0.2f;
constexpr float kFadeStepSeconds = 0.1f;
constexpr float kQuietEnough = 0.1f;

}  // namespace

bool Music::IsEnabled() { return Prefs().GetInt(kSwitchKey, 1) == 1; }

void Music::SetEnabled(bool enabled, bool updateMusic) {
  EncryptedPrefs().SetBool(kSwitchKey, enabled);
  if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
  const Music* player = instance();
  if (!player || !player->audioSource) return;
  AudioSource& source = *player->audioSource;
  if (!IsEnabled()) {
    source.Stop();
  } else if (player->switching_.IsRunning()) {
    // The track that is on its way reads the switch when it arrives.
  } else if (player->options.resumesAtOnce && !source.clip.empty()) {
    if (!source.IsPlaying()) source.Play();
  } else {
    Play();
  }
}

void Music::Play(AnyEnum type) {
  Music* player = instance();
  if (!player || player->ClipOf(type).empty()) return;
  // During a fade the target counts, not the track still heard. Asking for track 1 while it fades
  // towards 2 therefore cancels that fade and returns to 1.
  const bool isUnderWay = player->switching_.IsRunning()
                              ? type == player->nextType_
                              : type == player->currentType && player->audioSource->IsPlaying();
  if (isUnderWay) return;
  player->switching_.Stop();
  player->nextType_ = type;
  player->switching_ = player->StartRoutine(player->SwitchTo(type));
}

void Music::Play() {
  if (instance()) Play(instance()->currentType);
}

void Music::Stop() {
  const Music* player = instance();
  if (!player) return;
  // The routine must end first, or it would start its track after the stop.
  player->switching_.Stop();
  player->audioSource->Stop();
}

std::string Music::ClipOf(AnyEnum type) const {
  const auto& clips = options.musicClips;
  // An index outside the list gives an empty path, which `Play` ignores, leaving the present music
  // alone.
  return type.value >= 0 && type.value < std::ssize(clips) ? clips[type.value] : "";
}

Routine Music::SwitchTo(AnyEnum type) {
  // In real time, since the switch is usually worked from a paused game.
  while (audioSource->Volume() >= kQuietEnough) {
    // From volume 1 this takes five steps, about half a second.
    audioSource->SetVolume(std::max(0.f, audioSource->Volume() - kFadeStep));
    co_await RealSeconds(kFadeStepSeconds);
  }
  audioSource->Stop();
  currentType = type;
  audioSource->clip = ClipOf(type);
  audioSource->SetVolume(1);
  // The clip is set even with the switch off, so `UpdateSetting` has a track to start later.
  if (IsEnabled()) audioSource->Play();
}

Music& AddMusicPlayer(MusicOptions options, Node* parent) {
  Node& node = parent ? parent->AddChild("MusicController") : NewNode("MusicController");
  Music& music = node.Add<Music>();
  music.audioSource = node.Add<AudioSource>("", true);
  music.options = std::move(options);
  return music;
}

}  // namespace dozen
