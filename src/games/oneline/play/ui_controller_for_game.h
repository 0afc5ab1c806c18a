// The game scene around the figure: its labels, the pause panel and the result.
#pragma once

#include "engine/graphics/text.h"
#include "games/oneline/play/path_reader.h"
#include "kit/base_controller.h"

namespace dozen::OneLine {

class UIControllerForGame : public kit::BaseController {
 public:
  Ref<PathReader> figure;
  Ref<Text> stageText, packageName;
  /// The buttons around the figure.
  Ref<Node> controls;
  Ref<Node> pauseScene, wonUi;
  /// On the result: the hints that the level has just given. Its parent shows only then.
  Ref<Text> giftText;
  /// The template path of a pulse.
  std::string dotAnim;

  void ShowPauseScene();
  void ResumeGame();
  /// To the world's levels.
  void OpenStageMode();
  /// To the list of worlds.
  void OpenHomeMode();
  void LoadNextLevel();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void FitPlayArea() const;
  void ShowAnimationOnAllNodes();
  void ShowWinUi();

  /// The hints that the level just passed gave.
  int gift_ = 0;
};

}  // namespace dozen::OneLine
