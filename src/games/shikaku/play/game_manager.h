// Starts a visit to the game, and plays its music and effects behind the two switches. A switch that has
// never been stored is off here.
#pragma once

#include <map>
#include <string>

#include "engine/audio_source.h"

namespace dozen::shikaku {

class GameManager {
 public:
  static GameManager& getInstance();

  /// Chooses the language, reads the progress and the switches, and signs in. Only a visit's first call acts.
  void init();

  // Clips are named without their folder, "sound/".

  /// Unless forced, leaves a piece that is playing alone.
  void playMusic(const std::string& name, bool force = false);
  void stopBGMusic();
  /// Null when nothing plays.
  AudioSource* playSfx(const std::string& name);
  void stopAllSFX();

  /// Reads the music switch again, and starts or stops the background music.
  void FollowMusicSwitch();
  // These two store the switch and act on it.
  void SwitchMusic(bool on);
  void SwitchEffects(bool on);

  /// The game has no leaderboard of its own, so there is no score to send.
  void submitGameCenter() {}
  /// False, with nothing shown, when nobody is signed in.
  bool ShowLeaderboard() const;

  bool isAuthored = false;

 private:
  bool inited_ = false;
  Ref<AudioSource> bgMusic_;
  std::string musicName_;
  /// By name, the first playing of each effect since `stopAllSFX`.
  std::map<std::string, Ref<AudioSource>> currentSFX_;
};

/// The sound of every button.
inline void Click() { GameManager::getInstance().playSfx("click"); }

}  // namespace dozen::shikaku
