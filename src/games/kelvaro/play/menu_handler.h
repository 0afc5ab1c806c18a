// Owns the screen that is showing, and builds the level list.
#pragma once

#include <memory>

#include "engine/graphics/image.h"
#include "engine/ui/scroll_view.h"
#include "games/kelvaro/play/btn_choose_level.h"
#include "games/kelvaro/play/game_controller.h"
#include "games/kelvaro/play/menu_events.h"

namespace dozen::Kelvaro {

enum class MenuStates { PreInGame, InGame, LevelComplete, LevelChoose };

class MenuHandler;
struct GameInstaller;

/// One screen, made anew each time it opens. Its subscriptions end with it, so a handler that changes the
/// screen does that last.
class MenuState : public Tracked {
 public:
  explicit MenuState(MenuHandler& menu) : menu(menu) {}
  virtual void Start() = 0;
  virtual void Stop() {}

 protected:
  MenuHandler& menu;
};

class MenuHandler : public Tracked {
 public:
  struct Settings {
    Vec2 gapBtnLvl{26, 34};
    int qtyBtnInColumns = 5;  ///< Buttons in a row.
    AudioClipHolder auUIClick{"Sounds/click"};
  };

  struct SceneObjSettings {
    Ref<MenuEvents> events;
    Ref<Node> panelPreInGame, panelInGame, panelLevelComplete, panelChooseLevel, panelLine;
    Ref<Node> uiBackGround, uiBackGround1;

    // The level list.
    Ref<ScrollView> scrollView;
    Ref<Node> topObj;

    // The level's title.
    Ref<Text> titleText;
    Ref<Node> titleBackground;

    // In play.
    Ref<Text> levelText;
    Ref<Image> imgStepBack, imgTrnMaker;
    Ref<Node> panelPause;

    // The result.
    Ref<Node> objectsHolder, animatedBackground, btnNextLevel;
    /// The buttons below the next level's, with `btnSelectLevel` first: they move up into its place after the
    /// last level.
    Ref<Node> choices, btnSelectLevel;
    Ref<Text> completedLevelText;
    Ref<Image> star;
  };

  MenuHandler(Settings settings, SceneObjSettings scene, GameInstaller& game)
      : scene(std::move(scene)), game(game), settings_(std::move(settings)) {}

  const SceneObjSettings scene;
  GameInstaller& game;
  /// Level 1 first.
  std::vector<Ref<BtnChooseLevel>> BtnsChooseLvl;

  void Initialize();
  void ChangeState(MenuStates state);

  void PlayMenuClick() const;
  void ResponseBtnHome();
  /// Leaves for the hub.
  void ResponseBtnBack();

  void ShowBackgrounds(bool shown) const;

 private:
  void ChooseLevelsGrid();

  Settings settings_;
  std::unique_ptr<MenuState> state_;
};

}  // namespace dozen::Kelvaro
