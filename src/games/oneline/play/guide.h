// The line under the figure: what is new on a world's first level, or that a level could not be loaded.
#pragma once

#include "engine/graphics/text.h"
#include "games/oneline/play/path_reader.h"

namespace dozen::OneLine {

class Guide : public Component {
 public:
  Ref<PathReader> figure;
  Ref<Text> sentence;
  /// In the scene's units; it draws the very first figure until the player begins.
  Ref<Node> hand;
  /// The hand keeps out of sight while this covers the figure.
  Ref<Node> pauseScene;
  /// The step numbers of hints. Once there is one, they show the way, and the hand would only hide them.
  Ref<Node> hintLabels;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnBuilt();
  void DemonstrateSolution();

  bool demonstrating_ = false;
};

}  // namespace dozen::OneLine
