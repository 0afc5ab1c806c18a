/*
 * Turns clicks and keys into scene loads, dialogs, sound settings and advert requests.
 * `MyButton::OnStart` connects the node's button to the virtual `OnButtonClick`, so that single
 * connection reaches a subclass's override. Overrides call the base first for the click sound,
 * then act; the toggles flip their picture in between. What differs from game to game is read from
 * `Options()` at the moment of the click.
 */
#include "kit/buttons.h"

#include "engine/device.h"
#include "engine/graphics/image.h"
#include "engine/scenes.h"
#include "kit/options.h"
#include "kit/utils.h"
#include "platform/system.h"
#include "services/ads.h"
#include "services/sound.h"

namespace dozen::kit {
namespace {

void RequestAdvert(const std::string& placement) {
  // An empty placement means that no advert is requested.
  if (!placement.empty()) AdPacing::Request(placement);
}

}  // namespace

void MyButton::OnStart() {
  // A node without a button is allowed; `OnButtonClick` can still be called directly.
  button = node().TryGet<Button>();
  if (button) button->onClick.Connect(*this, &MyButton::OnButtonClick);
}

void MyButton::OnButtonClick() { Sound::Click(); }

void TButton::SetIsOn(bool isOn) {
  isOn_ = isOn;
  // Prefers the node's own image; without one, a child "Icon" with an image is required.
  Image* own = node().TryGet<Image>();
  (own ? *own : node().Child("Icon").Get<Image>()).SetSprite(isOn ? on : off);
}

void TButton::OnButtonClick() {
  MyButton::OnButtonClick();
  SetIsOn(!isOn_);
}

void ButtonMusicToggle::OnStart() {
  TButton::OnStart();
  // The flag starts as false, so the stored setting has to be brought in here.
  SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
  TButton::OnButtonClick();
  // `IsOn` has already been flipped by the call above, so it is the new state.
  Music::SetEnabled(IsOn(), true);
}

void ButtonSoundToggle::OnStart() {
  TButton::OnStart();
  SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
  // Clicks while the old setting is still in force.
  TButton::OnButtonClick();
  Sound::SetEnabled(IsOn());
}

void GotoScene::LoadScene() { CUtils::LoadScene(sceneIndex, useScreenFader); }

void GotoScene::OnUpdate() {
  if (useKeyCode && TakeScreenKey(keyCode)) LoadScene();
}

void ButtonGotoScene::OnButtonClick() {
  MyButton::OnButtonClick();
  // The hub is loaded by name, and `useScreenFader` has no effect on this way.
  if (sceneIndex == 0) {
    Scenes::Load("Home");
  } else {
    CUtils::LoadScene(sceneIndex, useScreenFader && Options().buttons.gotoSceneMayFade);
  }
}

void ButtonGotoScene::OnUpdate() {
  // Goes through the click handler, so the key sounds like the button; `GotoScene` loads without a
  // sound.
  if (useKeyCode && TakeScreenKey(keyCode)) OnButtonClick();
}

void ButtonPlay::OnButtonClick() {
  // The instance is checked because a scene may have no music player.
  if (gotoIndex == 1 && Options().buttons.playPausesMusic && Music::instance()) {
    Music::instance()->audioSource->Pause();
  }
  MyButton::OnButtonClick();
  CUtils::LoadScene(gotoIndex, useScreenFader);
}

void ButtonReplay::OnButtonClick() {
  MyButton::OnButtonClick();
  if (!showConfirmDialog) return Replay();
  // The question may outlive this button.
  DialogController::ShowYesNoDialog(
      "", "Do you want to replay the game ?", [fade = useScreenFader] { CUtils::ReloadScene(fade); }, {},
      DialogShow::STACK);
}

void ButtonReplay::Replay() const { CUtils::ReloadScene(useScreenFader); }

void ButtonOpenDialog::OnButtonClick() {
  MyButton::OnButtonClick();
  DialogController::ShowDialog(dialogType, dialogShow);
  if (dialogType == Options().dialogs.pause) RequestAdvert(Options().buttons.openPausePlacement);
}

void ButtonPause::OnButtonClick() {
  MyButton::OnButtonClick();
  // Without the option, a dialog that is already showing stays and no pause dialog opens. The
  // advert below is requested either way.
  if (Options().buttons.pauseReplacesDialog || !DialogController::IsDialogShowing()) {
    DialogController::ShowDialog(Options().dialogs.pause);
  }
  RequestAdvert(Options().buttons.pausePlacement);
}

void ButtonRate::OnButtonClick() {
  MyButton::OnButtonClick();
  if (Options().buttons.rateGame) Options().buttons.rateGame();
}

void ButtonMoreGames::OnButtonClick() {
  MyButton::OnButtonClick();
  const Device& device = Device::Current();
  if (!device.settings.moreGamesUrl.empty()) device.system.OpenUrl(device.settings.moreGamesUrl);
}

}  // namespace dozen::kit
