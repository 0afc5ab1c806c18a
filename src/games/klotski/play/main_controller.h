// The play scene around the board: its header, its buttons and the back key.
#pragma once

#include "kit/base_controller.h"
#include "style/displays.h"

namespace dozen::Klotski {

/// It goes on the scene's canvas.
class MainController : public kit::BaseController {
 public:
  Ref<style::StarRow> stars;

  void OnBackClick();
  void OnReplayClick();
  void OnUndoClick();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void FitToScreen();
};

}  // namespace dozen::Klotski
