// The buttons that work on every screen that shows them.
#pragma once

#include "games/kelvaro/play/menu_handler.h"

namespace dozen::Kelvaro {

// Nothing reacts to a click until Initialize has run, which also shows the stored state. The menu
// is held by reference and must outlive this object.
class BtnSoundCtrl : public Tracked {
 public:
  struct Settings {
    std::string soundOn = "Icons/sound_on", soundOff = "Icons/sound_off";
    // The opacity of imgSound while the sound is off; it returns to 1 when on.
    float alphaBtnSoundOff = 0.55f;
    bool isPlaySoundOnClick = true;
  };
  struct SceneSettings {
    Ref<Image> imgSound;
    Ref<Image> imgToggle;  ///< On the pause panel; it is never dimmed.
  };

  // Both settings are taken by value and moved in, so the controller owns its copies.
  BtnSoundCtrl(Settings settings, SceneSettings scene, const MenuHandler& menu)
      : settings_(std::move(settings)), scene_(std::move(scene)), menu_(menu) {}

  void Initialize();

 private:
  void OnBtnSound();
  void ShowSwitch();

  Settings settings_;
  SceneSettings scene_;
  const MenuHandler& menu_;
};

// Follows the same pattern: construct it with a menu that outlives it, then call Initialize once,
// as each call makes a connection.
class BtnLeaderboardsCtrl : public Tracked {
 public:
  explicit BtnLeaderboardsCtrl(const MenuHandler& menu) : menu_(menu) {}
  void Initialize() { menu_.scene.events->OnBtnLeaders.Connect(*this, &BtnLeaderboardsCtrl::OnBtnLeaders); }

 private:
  void OnBtnLeaders();
  const MenuHandler& menu_;
};

class BtnAchievsCtrl : public Tracked {
 public:
  explicit BtnAchievsCtrl(const MenuHandler& menu) : menu_(menu) {}
  void Initialize() { menu_.scene.events->OnBtnAchievs.Connect(*this, &BtnAchievsCtrl::OnBtnAchievs); }

 private:
  void OnBtnAchievs();
  const MenuHandler& menu_;
};

}  // namespace dozen::Kelvaro
