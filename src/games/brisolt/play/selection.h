// The world and level screens.
#pragma once

#include "kit/base_controller.h"
#include "kit/buttons.h"
#include "kit/snap_scroll_rect.h"
#include "style/displays.h"

namespace dozen::Brisolt {

inline constexpr int kLevelsPerPage = 20;

/// For a home scene of the game's own; the hub stands in its place.
class HomeController : public kit::BaseController {
 public:
  /// For the scene's day action.
  void OnDailyGiftReached();
  void OnClick();
};

/// Leaves the store and the music as they are.
class WorldController : public HomeController {
 protected:
  void OnStart() override;
};

/// Its world is its place among its siblings.
class ButtonWorld : public kit::MyButton {
 public:
  Ref<Text> progressText;
  Ref<style::ProgressBar> progressBar;

  void OnButtonClick() override;

 protected:
  void OnStart() override;

 private:
  int World() const { return node().SiblingIndex() + 1; }
};

class SelectLevelController : public kit::BaseController {
 public:
  Ref<Text> worldText;
  Ref<kit::SnapScrollRect> scroll;

 protected:
  void OnStart() override;
};

/// It goes on a `style::LevelTile`. Its level follows from its place on its page, and that page's place.
class ButtonLevel : public kit::MyButton {
 public:
  void OnButtonClick() override;

 protected:
  void OnStart() override;

 private:
  int Level() const { return node().Parent()->SiblingIndex() * kLevelsPerPage + node().SiblingIndex() + 1; }
};

}  // namespace dozen::Brisolt
