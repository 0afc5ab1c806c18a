// Runs a level: builds it, turns the pointer into paths, and sees it solved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/graphics/panel.h"
#include "games/drawlines/play/board_view.h"
#include "games/drawlines/play/dialogs.h"
#include "games/drawlines/play/timer.h"

namespace dozen::DrawLines {

class GameManager : public Component {
 public:
  /// The grid's scale, which is a little less on some tall screens.
  static constexpr float kGridScale = 0.0112f;

  float draggingElementAlpha = 0.47f;
  float draggingElementScaleFactor = 1;
  /// A path plays them in turn as it grows, up the scale and down again.
  std::vector<std::string> waterBubbleSFX;
  std::string connectedSFX, levelLockedSFX;

  Ref<BoardView> grid;
  Ref<Panel> draggingElement;
  Ref<Timer> timer;
  Ref<Text> levelText;
  /// The stars of the level's last solve.
  Ref<style::StarRow> storedStars;
  /// A sentence under the board.
  Ref<Text> notice;
  /// "GuideObject": it has a state for each `GuideStep`, and "Idle".
  Ref<Animator> guide;
  Ref<Button> nextButton, backButton;
  Ref<BlackArea> blackArea;
  Ref<AwesomeDialog> awesomeDialog;

  /// The step of the guide, from 1; 0 with no guide.
  int isGuide() const { return isGuide_; }
  const Board& board() const { return board_; }

  /// Builds the level `LevelsTable::currentLevelID`, which ends the guide.
  void CreateNewLevel();
  /// Wipes every path and starts the timer afresh.
  void RefreshGrid();
  // Each plays the locked sound when there is no such level open.
  void NextLevel();
  void PreviousLevel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  enum class Hit { Press, Move };

  void SettingUpNextBackAlpha();
  void RayCast(Hit kind);
  bool GuideAllows(Hit kind, int cell) const;
  void OnPress(int cell);
  void OnMove(int cell);
  void Release();
  void SetGuideStep(int step);
  void CheckLevelComplete();
  void RestartTimer();

  Board board_;
  /// While a path is being drawn: the board as it was before.
  std::optional<Board> beforeStroke_;
  std::optional<int> currentGridCell_;  ///< The cell that the pointer was last seen in.
  bool drawDraggingElement_ = false;
  bool isRunning_ = false;
  int isGuide_ = 0;
};

}  // namespace dozen::DrawLines
