// Choosing a mode, and the windows that introduce one.
#pragma once

#include "engine/component.h"
#include "games/blocks/rules/mode.h"

namespace dozen::blocks {

/// Opens a game of `mode` or, the first time, the window that introduces it.
void StartMode(GameMode mode);

/// The mode menu. One that is there as the scene opens goes straight on to the board that the hub asked for.
class MainScreen : public Component {
 public:
  /// Gives the saved game up for a new one.
  void OnModeButtonPressed(GameMode mode);
  /// Back to the game that was left for this menu.
  void OnReturnButtonPressed();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { DisableSettingsMenu(); }

 private:
  void EnableSettingsMenu();
  void DisableSettingsMenu();
};

/// The buttons of the intro windows. Each closes its window first.
class IntroAndHelpScreen : public Component {
 public:
  /// On to the window before the guided game.
  void OnOkClick();
  /// On to the guided game.
  void OnTutorialClick();

  // On to a game.
  void OnClickSkip() { OnhelpComplete(); }
  void OnhelpComplete() { Play(GameMode::classic); }
  void OnBombModeIntroScreen() { Play(GameMode::bomb); }
  void OnPlusModeIntroScreen() { Play(GameMode::plus); }
  void OnTimerModeIntroScreen() { Play(GameMode::timer); }

 private:
  static void Play(GameMode mode);
};

}  // namespace dozen::blocks
