// What a scene's buttons do. Add one to a node that has a `Button`:
//
//   header.back.node().Add<kit::ButtonGotoScene>(kWorldScene).useKeyCode = true;
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "kit/dialog_controller.h"

namespace dozen::kit {

/// Clicks, and nothing more.
class MyButton : public Component {
 public:
  Ref<Button> button;
  virtual void OnButtonClick();

 protected:
  void OnStart() override;
};

/// Flips between two pictures, on its own image or on that of its child "Icon".
class TButton : public MyButton {
 public:
  /// Resource paths.
  std::string on, off;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);
  void OnButtonClick() override;

 private:
  bool isOn_ = false;
};

class ButtonMusicToggle : public TButton {
 public:
  void OnButtonClick() override;

 protected:
  void OnStart() override;
};

class ButtonSoundToggle : public TButton {
 public:
  void OnButtonClick() override;

 protected:
  void OnStart() override;
};

/// Where to go, and the key that goes there too while no dialog is showing.
struct SceneLink {
  int sceneIndex = 0;
  bool useScreenFader = false;
  bool useKeyCode = false;
  Key keyCode = Key::Back;
};

/// Needs no button.
class GotoScene : public Component, public SceneLink {
 public:
  explicit GotoScene(int sceneIndex = 0, bool useScreenFader = false)
      : SceneLink{sceneIndex, useScreenFader} {}
  virtual void LoadScene();

 protected:
  void OnUpdate() override;
};

/// Position 0 is the hub.
class ButtonGotoScene : public MyButton, public SceneLink {
 public:
  explicit ButtonGotoScene(int sceneIndex = 0, bool useScreenFader = false)
      : SceneLink{sceneIndex, useScreenFader} {}
  void OnButtonClick() override;

 protected:
  void OnUpdate() override;
};

class ButtonPlay : public MyButton {
 public:
  explicit ButtonPlay(int gotoIndex, bool useScreenFader = false)
      : gotoIndex(gotoIndex), useScreenFader(useScreenFader) {}
  int gotoIndex;
  bool useScreenFader;
  void OnButtonClick() override;
};

/// Loads the active scene again.
class ButtonReplay : public MyButton {
 public:
  bool showConfirmDialog = false;
  bool useScreenFader = false;
  void OnButtonClick() override;
  void Replay() const;
};

class ButtonOpenDialog : public MyButton {
 public:
  explicit ButtonOpenDialog(AnyEnum dialogType, DialogShow dialogShow = DialogShow::REPLACE_CURRENT)
      : dialogType(dialogType), dialogShow(dialogShow) {}
  AnyEnum dialogType;
  DialogShow dialogShow;
  void OnButtonClick() override;
};

class ButtonPause : public MyButton {
 public:
  void OnButtonClick() override;
};

class ButtonRate : public MyButton {
 public:
  void OnButtonClick() override;
};

class ButtonMoreGames : public MyButton {
 public:
  void OnButtonClick() override;
};

}  // namespace dozen::kit
