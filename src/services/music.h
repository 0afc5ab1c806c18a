// Background music, behind the app's music switch.
#pragma once

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/node.h"
#include "engine/statics.h"
#include "services/any_enum.h"

namespace dozen {

struct MusicOptions {
  /// Resource paths, in the order of the game's enumeration. An empty one stands for `None`.
  std::vector<std::string> musicClips{"", "Music/calm", "Music/drift"};
  /// Whether switching the music on starts it at once, with no fade before it.
  bool resumesAtOnce = false;
};

/// The static functions act on the newest player; with none, they play nothing.
class Music : public Component, public Singleton<Music> {
 public:
  /// The tracks of the hub and the hexagon-piece puzzle. Other games have an enumeration of their own.
  enum class Type { None, MainMusic, MainMusic2 };

  Ref<AudioSource> audioSource;
  MusicOptions options;
  /// The track last switched to.
  AnyEnum currentType;

  // The switch, which is on until it has been stored. It needs no player.
  static bool IsEnabled();
  static bool IsMuted() { return !IsEnabled(); }
  static void SetEnabled(bool enabled, bool updateMusic = true);
  /// Plays or stops the current track, as the switch says.
  static void UpdateSetting();

  /// Fades the present track out and starts this one, unless it is playing already.
  static void Play(AnyEnum type);
  static void Play();
  static void Stop();

 protected:
  void OnCreate() override { BecomeInstance(); }

 private:
  std::string ClipOf(AnyEnum type) const;
  Routine SwitchTo(AnyEnum type);

  RunningRoutine switching_;
  AnyEnum nextType_;
};

/// Adds "MusicController" as a root of the scene, or under `parent`: a persistent one keeps the music going.
Music& AddMusicPlayer(MusicOptions options = {}, Node* parent = nullptr);

}  // namespace dozen
