// The one object that lasts for a whole visit to the game: it carries the sounds and watches the back key.
#pragma once

#include <deque>
#include <string>

#include "engine/audio_source.h"
#include "engine/statics.h"

namespace dozen::shikaku {

/// The visit ends with it: `GameManager` and `GameData` then start afresh.
class musicScript : public Component, public Singleton<musicScript> {
 public:
  /// Starts or stops the background music, as the stored switch says.
  static void PlagBgMusic();

  /// Clicks, and a moment later ends the visit and loads the hub.
  static void LeaveForHub();

  /// Null for a clip that is missing.
  AudioSource* PlayAudioClip(const std::string& clip, bool loop);

 protected:
  void OnCreate() override;
  void OnStart() override { StartRoutine(TrimPool()); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Routine TrimPool();

  /// The sources of the effects, oldest first.
  std::deque<Ref<AudioSource>> asgroups_;
};

}  // namespace dozen::shikaku
