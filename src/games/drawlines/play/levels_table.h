// The level buttons of the wanted mission.
#pragma once

#include "engine/graphics/text.h"
#include "engine/signal.h"
#include "engine/ui/scroll_view.h"
#include "games/drawlines/rules/stars_rating.h"

namespace dozen::DrawLines {

/// A level's button, with the children "unLock", "Lock" and "LevelTitle".
class TableLevel : public Component {
 public:
  /// Left at -1, it is taken from the node's name.
  int ID = -1;
  StarsNumber starsNumber = StarsNumber::ZERO;

 protected:
  void OnStart() override;
};

class LevelsTable : public Component {
 public:
  /// The level that was chosen or is being played, from 1. It outlives the level screen.
  static int& currentLevelID();

  /// Its content is the buttons' parent.
  Ref<ScrollView> levelsParent;
  /// Shows the stars of the whole mission.
  Ref<Text> starsText;
  /// The look of the newest open level.
  Color currentLevelColor;
  Signal<TableLevel*> onLevelClick;

  void CreateLevels();
  void SettingUpLevel(TableLevel& button, int ID);

 protected:
  void OnEnable() override { CreateLevels(); }

 private:
  int maxLevel_ = 1;
};

}  // namespace dozen::DrawLines
