// The scene's entry, and the two slide-out pause menus that it holds.
#pragma once

#include "engine/graphics/image.h"
#include "engine/node.h"
#include "engine/statics.h"
#include "engine/ui/button.h"

namespace dozen::blocks {

/// As it starts, it begins a game on the board that the hub asked for, unless a saved one is going to resume.
class SettingsContent : public Component, public Singleton<SettingsContent> {
 public:
  /// The mode menu's and the board's, each with its button.
  Ref<Node> settings_main, settings_gameplay;

  /// Shows one of the two, in front of the windows that are open.
  void Show(Node& root);
  Node& PauseButton() const { return settings_gameplay->Child("paused"); }

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;
};

/// Its node is the window, which waits beyond the left edge of the screen.
class Settings : public Component {
 public:
  Ref<Image> MenuButtonImage;
  std::string MenuOpenedSprite, MenuClosedSprite;
  Ref<Node> SettingContent;
  /// Dims the screen while the menu is open.
  Ref<Node> shade;
  /// Where the open menu stands.
  Ref<Node> location;
  /// Those that would break the guided game off.
  std::vector<Ref<Button>> offDuringGuide;

  bool isMenuOpened() const { return isMenuOpened_; }
  void OpenMenu();
  /// For `GameController`, which takes it off the stack.
  void CloseMenu();

  void OnMenuButtonPressed();
  void OnHomeButtonPressed();
  void OnRestartButtonPressed();
  void OnModesButtonPressed();
  void OnStoreButtonPressed();
  // There is nothing behind these three, so neither menu shows them.
  void OnLeaderboardButtonPressed();
  void OnAchievementButtonPressed();
  void OnAboutButtonPressed();

 protected:
  void OnCreate() override;

 private:
  void SetOpened(bool opened);

  bool isMenuOpened_ = false;
  bool pausedGame_ = false;
};

}  // namespace dozen::blocks
