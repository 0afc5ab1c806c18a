// The world screen: four worlds, opened by stars.
#pragma once

#include <vector>

#include "kit/base_controller.h"
#include "style/displays.h"

namespace dozen::Klotski {

class WorldController : public kit::BaseController {
 public:
  Ref<Text> totalStarText;
  // One of each for every world.
  std::vector<Ref<Text>> currentLevels;
  std::vector<Ref<style::ProgressBar>> progressBars;
  std::vector<Ref<Text>> numStarUnlocks;
  std::vector<Ref<Node>> lockItems;

  /// `index` counts from 0.
  void StartWorld(int index);
  void OnHomeClick();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowWorld(int index, bool open);
};

}  // namespace dozen::Klotski
