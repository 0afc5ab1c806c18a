// A bare scene with the kit's services.
#pragma once

#include "kit/builders.h"
#include "style/screens.h"
#include "tests/player/player_test.h"

namespace dozen::kit {

class KitTest : public PlayerTest {
 protected:
  /// `fill` gets the scene's canvas.
  void StartScene(std::function<void(Node&)> fill = {}) {
    Start();
    LoadTestScene([this, fill] {
      AddSceneServices(kitOptions);
      Node& canvas = style::NewScreen();
      if (fill) fill(canvas);
    });
  }

  KitOptions kitOptions;
};

}  // namespace dozen::kit
