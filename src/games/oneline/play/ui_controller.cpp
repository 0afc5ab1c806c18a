/*
 * Fills the selection scene from the saved progress and switches between its two screens. The list
 * of worlds is refreshed each time it is asked for, and a world's level buttons are set just
 * before they are shown. The player's choices go into `Chosen()`, which the game scene reads once
 * it has loaded, so they must be stored before `Scenes::Load`.
 */
#include "games/oneline/play/ui_controller.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "engine/graphics/panel.h"
#include "engine/scenes.h"
#include "engine/ui/button.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/player_data.h"
#include "games/oneline/play/scenery.h"
#include "kit/dialog_controller.h"
#include "services/launch.h"
#include "services/screenshot.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/displays.h"
#include "style/effects.h"

namespace dozen::OneLine {
namespace {

constexpr Color kPassedLevel = Color::Hex(0x00DAFF), kOpenLevel = Color::Hex(0xB1FF64);

const PlayerDataObj& Progress() { return PlayerData::instance()->Progress(); }

}  // namespace

// World 1 is at index 0. A number outside 1 to 6 makes `at` throw.
std::string WorldName(int world) { return Tr(LevelData::worldNames.at(world - 1)); }

// Needs a world from 2 up, because it also names the one before. `EnableStageScreen` keeps to
// that, since world 1 is open from the start. For world 3 the English text reads "Pass the first
// 25 levels of Junior to enter Advanced."
void UnlockPackageDialog::Show(int showMessageForWorld) {
  worldNameText->text = WorldName(showMessageForWorld);
  const std::string before = WorldName(showMessageForWorld - 1);
  const int levels = LevelData::prvLevelToCrossToUnLock;
  // The arguments are numbered because the two languages name them in a different order.
  messageText->text =
      Tr(fmt::format("必须全部通过{2}的前{1}关才进入{0}", worldNameText->text, levels, before),
         fmt::format("Pass the first {1} levels of {2} to enter {0}.", worldNameText->text, levels, before));
  style::EaseIn(node().SetActive(true));
}

void UnlockPackageDialog::Close() {
  Sound::Click();
  node().SetActive(false);
}

void UIController::OnStart() {
  BaseController::OnStart();
  // For a locked world this shows only the notice and leaves the level screen as it was.
  if (Launch().mode == UIMODE::OPENLEVELSCREEN) EnableStageScreen(Chosen().worldSelected);
  // Also behind the notice, should the chosen world have been locked again by the loss of the save file.
  if (!levelScreen->IsActive()) EnableWorldScreen();
  CUtils::ChangeGameMusic();
}

void UIController::OnUpdate() {
  if (!kit::TakeScreenKey()) return;
  // The notice goes first, so one press closes it and leaves the screen behind it alone. A press
  // without the notice leads from the levels back to the list.
  if (unlockPackageDialog->node().IsActive()) return unlockPackageDialog->Close();
  EnableWorldScreen();
}

void UIController::EnableWorldScreen() {
  for (int world = 1; world <= LevelData::kWorldCount; ++world) {
    // The scene must hold an item for each world, in order, with children of exactly these names.
    const Node& item = *packagesContent->Children().at(world - 1);
    const bool open = Progress().IsWorldOpen(world);
    const int passed = Progress().LevelCrossedForOneWorld(world);
    item.Child("PackageName").Get<Text>().text = WorldName(world);
    item.Child("Button/Locked").SetActive(!open);
    item.Child("Button/ProgressText").SetActive(open).Get<Text>().text =
        fmt::format("{} / {}", passed, LevelData::totalLevelsPerWorld);
    // A tile's lip lies under its face, so a locked badge is drawn in a duller colour rather than
    // see-through.
    const Color accent = kWorldAccents.at(world - 1);
    item.Child("Badge").Get<Panel>().color = open ? accent : accent.MixedWith(style::kCard, 0.55f);
    item.Child("Badge/Picture").SetAlpha(open ? 1 : 0.6f);
    // The factor 1.f forces a float division: 20 of 50 levels fill 0.4 of the bar, where whole
    // numbers would give 0.
    item.Child("Bar").Get<style::ProgressBar>().fillAmount = 1.f * passed / LevelData::totalLevelsPerWorld;
  }
  EnablePlayScreen();
}

void UIController::EnablePlayScreen() {
  levelScreen->SetActive(false);
  // Eases in only when the list was hidden, so that refreshing a visible list does not replay the
  // entrance.
  if (!worldScene->IsActive()) style::EaseIn(worldScene->SetActive(true));
}

void UIController::EnableStageScreen() {
  worldScene->SetActive(false);
  style::EaseIn(levelScreen->SetActive(true));
}

void UIController::EnableStageScreen(int indexWorld) {
  // Returns before `LevelSetup`, so a locked world never becomes the selected one here.
  if (!Progress().IsWorldOpen(indexWorld)) return unlockPackageDialog->Show(indexWorld);
  LevelSetup(indexWorld);
  EnableStageScreen();
}

void UIController::LevelSetup(int world) {
  Chosen().worldSelected = world;
  levelsTitle->text = WorldName(world);
  const std::vector<Node*>& buttons = levelsContent->Children();
  // Every button up to this level can be pressed, passed or not. If 7 is the highest level passed,
  // 1 to 10 are open.
  const int lastOpen = Progress().LastOpenLevel(world);
  for (int level = 1; level <= LevelData::totalLevelsPerWorld; ++level) {
    const Node& button = *buttons.at(level - 1);
    const bool open = level <= lastOpen, passed = Progress().IsLevelCrossed(world, level);
    button.Get<Button>().SetInteractable(open);
    button.Child("Locked").SetActive(!open);
    button.Child("Unlocked").SetActive(open).Get<Graphic>().color = passed ? kPassedLevel : kOpenLevel;
    button.Child("Passed").SetActive(passed);
    // The mark goes once the level is passed, because the gift comes only with the first win.
    button.Child("Hint").SetActive(!passed && LevelData::isLevelIsHintLevel(world, level));
    Text& number = button.Child("Text").Get<Text>();
    number.SetNumber(level);
    number.color = open ? style::kInk : style::kQuietText;
    number.node().SetY(open && !passed ? 6 : 26);
  }
  // `lastOpen` is at least 4 and at most 50, so the index is in range. Centring there brings the
  // player's newest levels into view.
  levelsView->CentreOn(*buttons.at(lastOpen - 1));
}

void UIController::LoadLevel(int levelSelected) {
  Sound::Click();
  Chosen().levelSelected = levelSelected;
  Scenes::Load(kGameScene);
}

void UIController::GoBack() {
  Sound::Click();
  Scenes::Load("Home");
}

void UIController::Share() {
  Sound::Click();
  StartRoutine(ShareScreenshot());
}

Routine UIController::ShareScreenshot() {
  // The picture is taken only when the frame has ended, so that it shows a finished screen.
  co_await EndOfFrame();
  platform::ShareIntent intent = SaveScreenshotToShare("screenshot.png", "");
  intent.extras[platform::ShareIntent::kExtraSubject] = "";
  Device::Current().share.Share(intent);
}

}  // namespace dozen::OneLine
