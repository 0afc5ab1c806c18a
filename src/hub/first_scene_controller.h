// Boots the app's services on every entry into the hub.
#pragma once

#include <optional>

#include "engine/node.h"

namespace dozen::hub {

/// Clears away what a game left behind, loads the configuration and fits the hub to screen, language and
/// channel. It stands on the hub's canvas.
class FirstSceneController : public Component {
 public:
  Ref<Node> opinionPanel;

  /// The width-or-height match that it gives the hub's canvas on this screen.
  static std::optional<float> CanvasMatch();

  void GoMoreGame();
  void ButtonPrivacyClicked();
  void ButtonOpinionClicked();
  void ButtonCloseOpinion();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace dozen::hub
