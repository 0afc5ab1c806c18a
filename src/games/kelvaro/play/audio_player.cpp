/*
 * Plays a clip through the one shared source, setting its volume anew each time from the stored
 * sound switch; an empty path is logged and nothing plays.
 */
#include "games/kelvaro/play/audio_player.h"

#include "games/kelvaro/play/prefs_center.h"
#include "platform/log.h"

namespace dozen::Kelvaro {

void AudioPlayer::PlayOneShot(const AudioClipHolder& holder) const {
  if (holder.sound.empty()) return Log::Error("Clip is null");
  auSource_->SetVolume(PrefsCenter::IsSoundOn() ? holder.volume : 0);
  auSource_->PlayOneShot(holder.sound);
}

}  // namespace dozen::Kelvaro
