// The level menu: the difficulty panel, and under it the grid of that difficulty's levels.
#pragma once

#include "games/shikaku/play/level_pages.h"
#include "style/displays.h"

namespace dozen::shikaku {

/// On the menu's root. It brings the game scene in beside itself.
class LevelMenu : public Component {
 public:
  /// The difficulty panel, which covers the screen.
  Ref<Node> middle;
  Ref<LevelPages> paging;
  /// In the order of the levels.
  std::vector<Ref<Node>> levelButtons;
  /// The grid's heading and its count of solved levels.
  Ref<Text> difficultyLabel, solvedLabel;

  struct DifficultyProgress {
    Ref<Text> count;
    Ref<style::ProgressBar> bar;
  };
  std::vector<DifficultyProgress> progress;

  /// Shows which levels are solved.
  void refreshView();
  /// Levels count from 0.
  void ShowPageOf(int level) { paging->ShowPageOf(*levelButtons.at(level)); }
  /// Puts the difficulty panel back at once.
  void refreshLevel();

  void selectDifficulty(const Node& button);
  /// Brings the difficulty panel back.
  void chooseDiff();
  void clickLevel(const Node& button);
  /// Opens the difficulty's first level.
  void continueLevel();
  void backMain();

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void MoveMiddle(float y, float seconds);
  void OpenLevel(int level);
};

/// The entry scene's component, which leads straight on to the level menu.
class StartSplash : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dozen::shikaku
