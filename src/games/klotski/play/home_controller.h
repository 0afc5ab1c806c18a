// The game's own title screen. The hub skips it and opens the world screen.
#pragma once

#include "engine/ui/button.h"
#include "kit/base_controller.h"

namespace dozen::Klotski {

class HomeController : public kit::BaseController {
 public:
  Ref<Toggle> soundToggle, musicToggle;

  void OnSoundChanged(bool on);
  void OnMusicChanged(bool on);
  void OnPlayClick();

 protected:
  void OnStart() override;
};

}  // namespace dozen::Klotski
