// Sound effects, behind the app's sound switch.
#pragma once

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/node.h"
#include "engine/statics.h"
#include "services/any_enum.h"

namespace dozen {

/// The static functions act on the newest player; with none, they play nothing.
class Sound : public Component, public Singleton<Sound> {
 public:
  enum class Button { Default };
  /// The hexagon-piece puzzle's effects. Other games have an enumeration of their own.
  enum class Others { Select, OnBoard, OnBottom, Replay, Complete };

  Ref<AudioSource> audioSource;
  Ref<AudioSource> loopAudioSource;
  std::vector<std::string> buttonClips{"Sounds/click"};
  /// Resource paths, in the order of the game's enumeration.
  std::vector<std::string> otherClips;

  // The switch, which is on until it has been stored. It needs no player.
  static bool IsEnabled();
  static bool IsMuted() { return !IsEnabled(); }
  static void SetEnabled(bool enabled);
  /// Mutes the player exactly when the switch is off.
  static void UpdateSetting();

  static void Click() { PlayButton(); }
  /// Several handlers of one press may each ask for the click; it sounds once in a frame.
  static void PlayButton(Button type = Button::Default);
  static void Play(AnyEnum type, float volume = 1);
  /// By resource path, such as "Sounds/coin".
  static void Play(std::string_view clip);
  static void Play(AudioSource& source);
  static void PlayLooping(AnyEnum type, float volume = 1);
  static void StopLooping();

 protected:
  void OnCreate() override;

 private:
  long long lastClickFrame_ = -1;
};

/// Adds the root "SoundController" to the scene.
Sound& AddSoundPlayer(std::vector<std::string> otherClips = {});

}  // namespace dozen
