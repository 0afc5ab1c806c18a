// The scene's music, and two aids for developers.
#pragma once

#include "engine/component.h"

namespace dozen::blocks {

/// Starts the first track of the scene's music player, which follows the music switch from then on.
class BackgroundMusic : public Component {
 protected:
  void OnStart() override;
};

/// The key C saves the screen at twice its size, as "IMG<number>.PNG" in the data folder.
class CaptureScreenshot : public Component {
 protected:
  void OnUpdate() override;
};

/// Erases every game's settings and progress as it starts. No scene that ships may carry it.
class DeletAllPrefs : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dozen::blocks
