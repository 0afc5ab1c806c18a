// The base of a game's scene controllers.
#pragma once

#include <string>

#include "engine/node.h"
#include "services/any_enum.h"

namespace dozen::kit {

/// What it does at each step is set by `ControllerOptions`. An override of a handler calls the base's first.
class BaseController : public Component {
 public:
  /// The active scene's name, unless set.
  std::string sceneName;
  /// The scene's track; `None` leaves the music as it is.
  AnyEnum music;
  /// How often the scene has been entered, where the game counts that.
  int numofEnterScene = 0;

  /// Saves the preferences every five seconds, for as long as it runs.
  Routine SavePrefs();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  Ref<Node> ddol_;
};

}  // namespace dozen::kit
