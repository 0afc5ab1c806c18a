// What the scene's buttons call, passed on as events to whichever screen is listening.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/signal.h"

namespace dozen::Kelvaro {

class MenuEvents : public Component {
 public:
  Signal<> OnBtnHome, OnBtnRestart, OnBtnSound, OnBtnTransparentMaker, OnBtnStepBack, OnBtnPause;
  Signal<> OnBtnNextLevel, OnBtnSelectLevel, OnBtnBack, OnBtnShare, OnBtnAchievs, OnBtnLeaders;
  Signal<std::string> OnBtnLevelLoad;

  void BtnHome() { OnBtnHome.Emit(); }
  void BtnRestart() { OnBtnRestart.Emit(); }
  void BtnSound() { OnBtnSound.Emit(); }
  void BtnTransparentMaker() { OnBtnTransparentMaker.Emit(); }
  /// Passed on once a second at most.
  void BtnStepBack();
  void BtnPause() { OnBtnPause.Emit(); }
  void BtnNextLevel() { OnBtnNextLevel.Emit(); }
  void BtnSelectLevel() { OnBtnSelectLevel.Emit(); }
  void BtnLevelLoad(std::string label) { OnBtnLevelLoad.Emit(std::move(label)); }
  void BtnBack() { OnBtnBack.Emit(); }
  void BtnShare() { OnBtnShare.Emit(); }
  void BtnAchievs() { OnBtnAchievs.Emit(); }
  void BtnLeaders() { OnBtnLeaders.Emit(); }

 protected:
  void OnUpdate() override;

 private:
  static constexpr float kStepBackInterval = 1;
  float timeSpace_ = kStepBackInterval;  ///< Seconds since the last undo that was passed on.
};

/// The pause panel's part in the pause and continue buttons.
class PushGame : public Component {
 public:
  Ref<Node> PausePannel;

  void Paused();
  void Continue() { PausePannel->SetActive(false); }
};

/// Such screens have a notch to keep clear of.
bool IsVeryTallScreen();

}  // namespace dozen::Kelvaro
