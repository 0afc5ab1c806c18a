/*
 * Shows the player's coins, rank and level groups, and leads from a group to one of its levels.
 * Tapping a group's card rebuilds a single shared popup with that group's heading and level
 * buttons. Tapping a level stores the group and level number and loads the game scene, which reads
 * them back through GameManager. Coming back from a level can reopen the list through a flag in
 * GameManager.
 */
#include "games/pipes/play/home_scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/ui/grid_layout.h"
#include "games/pipes/play/content.h"
#include "kit/dialog_controller.h"
#include "services/config.h"
#include "services/music.h"

namespace dozen::Plumber {
namespace {

constexpr Color kOpenLevelColor = Color::Hex(0x00DAFF);
constexpr GridLayout kLevelGrid{5, {152, 160}, {20, 22}};

}  // namespace

void LevelGroupState::Refresh() {
  const LevelGroup& group = GameManager::Get().levelGroups.at(levelGroup);
  if (TitleLbl) TitleLbl->text = group.UpperCaseName();
  if (LevelCompletdLbl) LevelCompletdLbl->text = CompletedText(group);
  if (AvarageTimeLbl) AvarageTimeLbl->text = AverageCompletedTimeString(group);
  if (AwardGoldImage) AwardGoldImage->SetActive(CompletedLevel(group) >= group.TotalLevel);
  // The casts keep the fraction: 12 of 50 levels fills 0.24 of the bar, where whole numbers would
  // give 0.
  if (progress)
    progress->fillAmount = static_cast<float>(CompletedLevel(group)) / static_cast<float>(group.TotalLevel);
}

void LevelGroupButton::OnCreate() {
  // The group is read from the member at the moment of the click, not copied when the button is
  // connected.
  node().Get<Button>().onClick.Connect(*this, [this] {
    HomeScene::instance()->ShowDetailLevel(levelGroup);
    Sound::Click();
  });
}

void HomeScene::OnStart() {
  BaseController::OnStart();
  DestroyNamed("DDOL_Camera(Clone)");
  BecomeInstance();
  UpdateUI();
  GameManager& game = GameManager::Get();
  // The exchange clears the flag as it reads it, so the list opens once and not again on the next
  // visit.
  if (std::exchange(game.openLevelSelection, false)) ShowDetailLevel(game.CurrentLevelGroupIndex());
  Music::Play(Track::MainMusic);
  Application::SetTargetFrameRate(60);
}

void HomeScene::OnUpdate() {
  // While a popup is showing, the key is not taken here.
  const bool hasPopup = std::ranges::any_of(popups, [](const MS::Popup* popup) { return popup->IsSeen(); });
  if (!hasPopup && kit::TakeScreenKey()) Application::Quit();
}

void HomeScene::UpdateUI() {
  coinLbl->SetNumber(Config::SharedConfig().MyCoin());
  starRanklbl->SetNumber(GameManager::StarLevel());
  starRankBar->fillAmount = GameManager::StarLevelProgress();
}

void HomeScene::ShowDetailLevel(int groupIndex) {
  const LevelGroup& group = GameManager::Get().levelGroups.at(groupIndex);
  // Must be set before Refresh, which reads the group from this member.
  LD_State->levelGroup = groupIndex;
  LD_State->Refresh();
  LD_BGImage->SetSprite(group.LevelDetailBG);
  LD_Frame->color = Color::Hex(group.bgColor);

  Node& content = LD_scrollRect->Content();
  // The popup is shared by the groups, so the previous group's buttons have to go first.
  content.DestroyChildren();
  const int completed = CompletedLevel(group);
  for (int levelNo = 1; levelNo <= group.TotalLevel; ++levelNo)
    AddLevelButton(groupIndex, levelNo, completed);
  // Runs after the loop, when the buttons to be arranged are all in place.
  kLevelGrid.Arrange(content);
  LD_scrollRect->SetNormalizedPosition(1);
  LevelDetailPopup->Open();
}

void HomeScene::AddLevelButton(int groupIndex, int levelNo, int completed) {
  using enum style::LevelState;
  const std::string& name = GameManager::Get().levelGroups[groupIndex].LevelGroupName;
  Node& node =
      LD_scrollRect->Content().AddChild(fmt::format("{}_{}", name, levelNo)).SetSize(kLevelGrid.cell);
  auto& tile = node.Add<style::LevelTile>();
  tile.numberWhenLocked = true;
  // The level after the last completed one is open too. With 3 completed, levels 1 to 4 are open,
  // 1 to 3 carry a check mark, and 5 onwards are locked. With none completed, level 1 is open.
  const bool isOpen = levelNo <= completed + 1;
  tile.Show(levelNo, isOpen ? Current : Locked);
  tile.background->color = isOpen ? kOpenLevelColor : style::kSkyTop;
  if (levelNo <= completed) style::Icon(node.AddChild("Done").SetY(-44).SetSize(34), "check", style::kInk);
  tile.button->onClick.Connect(*this, [groupIndex, levelNo] {
    // Both values are stored before the scene is loaded, because the board picks its level from
    // them as it starts.
    GameManager::SetCurrentLevelGroupIndex(groupIndex);
    GameManager::SetCurrentLevelNo(levelNo);
    Scenes::Load(kGameScene);
    Sound::Click();
  });
}

void HomeScene::GoHome() {
  Sound::Click();
  Scenes::Load("Home");
}

void HomeScene::OnRateUs() {
  After(0.4f, [this] { OnRate(); });
}

void HomeScene::OnRate() { Sound::Click(); }

}  // namespace dozen::Plumber
