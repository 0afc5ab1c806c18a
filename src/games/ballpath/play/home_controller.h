// The game's home screen: the two modes, and Play.
#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "kit/base_controller.h"

namespace dozen::Wendary {

class HomeController : public kit::BaseController {
 public:
  static constexpr int CLASSIC = 1, STAR = 2;

  Ref<Node> playButton;
  /// Shows the mode that Play continues in.
  Ref<Image> playIcon;
  std::string starIcon, classicIcon;

  /// A mode button.
  void OnClick(int mode);
  void OnPlayClick();

 protected:
  void OnStart() override;
};

/// Clears up after other games, and has the back key offer to quit.
class FirstSceneController : public Component {
 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace dozen::Wendary
