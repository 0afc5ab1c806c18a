// The game panel: the labels and buttons around the board.
#pragma once

#include "engine/graphics/text.h"
#include "engine/ui/button.h"

namespace dozen::shikaku {

class Fade;
class Shikaku;
class WinPanel;

/// On the panel's root. Beside the level menu it waits off the screen; alone, it starts the level itself.
class MainScript : public Component {
 public:
  Ref<Shikaku> board;
  Ref<WinPanel> winPanel;
  Ref<Fade> fade;
  Ref<Text> levelLabel, tipCount;
  Ref<Button> tipButton;

  /// Starts the current level.
  void init();
  void refreshView();
  void gameWin();

  void OnRetryClick();
  /// Back to the level grid.
  void loadLevelScene();
  /// "btnMain" leads to the main menu, and "btnMenu" to the difficulties.
  void buttonHandler(const Node& button);

 protected:
  void OnStart() override;
};

}  // namespace dozen::shikaku
