// The pause, game-over, settings and statistics popups.
#include "engine/device.h"
#include "games/stackwell/scenes/scenes.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen::Stackwell {
namespace {

// Builds the four popup cards, each with its controls and the component that runs it, and records
// them in UIManager. All cards start inactive. Buttons that lead to another popup or restart the
// game call UIManager directly, while those that concern one popup go to the component on its
// card. UIManager must already have its game, and the game its audio, because the settings card
// reads both while it is built.
constexpr float kWidth = 900;
constexpr float kRowWidth = 740;

Node& AddCard(Node& parent, std::string name, float height, std::string title) {
  return style::DialogCard(parent.AddChild(std::move(name)).SetActive(false), {kWidth, height},
                           std::move(title));
}

// The two doors shared by the pause and game-over cards. At 356 wide and 192 either side of the
// middle they leave a gap of 28 and together span 740, the same as kRowWidth.
void AddSideDoors(Node& card, UIManager& ui) {
  const auto place = [&card](std::string name, float x) -> Node& {
    return card.AddChild(std::move(name))
        .AnchorAt(Anchor::kBottom, {x, 316})
        .SetSize({356, style::kControlSize});
  };
  style::TextButton(place("SettingsButton", -192), Tr("设置", "Settings"), style::kRaised, "settings")
      .onClick.Connect(ui, &UIManager::ActivateSettingsPopUp);
  style::TextButton(place("PlayerStatsButton", 192), Tr("统计", "Stats"), style::kRaised, "chart")
      .onClick.Connect(ui, &UIManager::ActivatePlayerStatsPopUp);
}

// The touch test is the one by which the scene picks its input type, so the text should change
// along with that choice.
std::string HowToPlay() {
  if (Device::Current().hasTouchScreen) {
    return Tr("填满一行即可消除。\n滑动来移动或落下，点击来旋转。",
              "Fill a row to clear it.\nSwipe to move or drop, tap to turn.");
  }
  return Tr("填满一行即可消除。\n用方向键或下方的按钮来操作。",
            "Fill a row to clear it.\nUse the arrow keys or the buttons.");
}

Node& AddPause(Node& parent, UIManager& ui) {
  Node& card = AddCard(parent, "GamePause", 820, Tr("暂停", "Pause"));
  style::Paragraph(card.AddChild("HowToPlay").SetY(116).SetSize({kRowWidth, 170}), HowToPlay(), 44);
  AddSideDoors(card, ui);
  auto& pause = card.Add<GamePause>();
  pause.ui = ui;

  const style::LevelActions actions = style::LevelActionRow(card, "ContinueButton", Tr("继续", "Continue"));
  // The shared row comes with a menu button; here it gets the home icon, and a new name to match.
  actions.menu.node().SetName("HomeButton").Child("Icon").Get<Image>().SetSprite("Icons/home");
  actions.menu.onClick.Connect(pause, &GamePause::BackToMainMenu);
  actions.replay.node().SetName("RestartButton");
  // Restart goes straight to UIManager, as on the game-over card; the other two buttons go through
  // GamePause.
  actions.replay.onClick.Connect(ui, &UIManager::Restart);
  actions.wayOn.onClick.Connect(pause, &GamePause::ContinueGame);
  return card;
}

Node& AddGameOver(Node& parent, UIManager& ui) {
  Node& card = AddCard(parent, "GameOver", 900, Tr("游戏结束", "Game Over"));
  style::Hollow(card.AddChild("Well").SetY(110).SetSize({kRowWidth, 250}), 36);
  style::Label(card.AddChild("ScoreLabel").SetY(180), Tr("得分", "Score"), style::kBodyType,
               style::kQuietText);
  auto& gameOver = card.Add<GameOverPopUp>();
  // The label starts empty; GameOverPopUp keeps it as `gameOverScore` so that the score can be
  // filled in later.
  gameOver.gameOverScore =
      style::Label(card.AddChild("GameOverScore").SetY(76).SetSize({kRowWidth, 0}), "", 130, style::kYellow);
  AddSideDoors(card, ui);

  style::IconButton(card.AddChild("HomeButton").AnchorAt(Anchor::kBottom, {-304, 146}), "home")
      .onClick.Connect(gameOver, &GameOverPopUp::BackToMainMenu);
  // With its centre at 80 and a width of 580, the button ends at 370, level with the right edge of
  // the well above it.
  Node& restart =
      card.AddChild("RestartButton").AnchorAt(Anchor::kBottom, {80, 146}).SetSize({580, style::kControlSize});
  style::TextButton(restart, Tr("再玩一次", "Play again"), style::kGreen, "replay")
      .onClick.Connect(ui, &UIManager::Restart);
  return card;
}

Node& AddSettings(Node& parent, UIManager& ui) {
  Node& card = AddCard(parent, "Settings", 460, Tr("设置", "Settings"));
  style::CloseButton(card).onClick.Connect(ui, &UIManager::ReturnToMenu);
  auto& menu = card.Add<SettingsMenu>();
  menu.audio = ui.game->audio;
  Toggle& sound = style::SwitchRow(card.AddChild("Sound").SetY(-70), "sound_on", Tr("音效", "Sound"));
  // The cross is the icon of the switch row just made, so this lookup has to come after SwitchRow.
  menu.soundCross = card.Child("Sound/Icon").Get<Image>();
  // Connected before the first SetOn, so that a show it sets off finds both the handler and the
  // cross in place. The signal's second flag is not needed.
  sound.onShow.Connect(menu, [&menu](bool on, bool) { menu.ShowSound(on); });
  // The switch means sound on, the reverse of TurnedDown.
  sound.SetOn(!AudioManager::TurnedDown());
  // Connected after the first SetOn, so that setting the switch to the stored state cannot run
  // TurnUpDownSound and flip it.
  sound.onClick.Connect(menu, &SettingsMenu::TurnUpDownSound);
  return card;
}

Node& AddPlayerStats(Node& parent, UIManager& ui) {
  Node& card = AddCard(parent, "PlayerStats", 880, Tr("统计", "Statistics"));
  style::CloseButton(card).onClick.Connect(ui, &UIManager::ReturnToMenu);
  auto& stats = card.Add<StatsUI>();
  // The boxes form two columns, at -186 and 186, and two rows, at 140 and -42. Each starts with a
  // title only, and StatsUI keeps what it needs to fill in the value.
  stats.highScore =
      style::StatBox(card.AddChild("HighScore").SetPosition({-186, 140}), Tr("最高分", "High score"));
  stats.totalScore =
      style::StatBox(card.AddChild("TotalScore").SetPosition({186, 140}), Tr("总得分", "Total score"));
  stats.numberOfGames =
      style::StatBox(card.AddChild("Games").SetPosition({-186, -42}), Tr("游戏局数", "Games"));
  stats.timeSpent =
      style::StatBox(card.AddChild("TimeSpent").SetPosition({186, -42}), Tr("游戏时间", "Time played"));
  style::TextButton(card.AddChild("ClearStats").AnchorAt(Anchor::kBottom, {0, 160}), Tr("清空", "Clear"),
                    style::kRaised, "trash")
      .onClick.Connect(stats, [&ui, &stats] {
        ui.game->audio->PlayUIClick();
        stats.ClearStats();
      });
  return card;
}

}  // namespace

// The popups share one parent, whose order puts them at dialog level, and one shade, which
// UIManager holds apart from the cards as `panel`.
void AddPopUps(Node& canvas, UIManager& ui) {
  Node& popUps = canvas.AddChild("PopUps").SetOrder(Order::kDialog);
  ui.panel = style::Shade(popUps.AddChild("Panel").SetActive(false)).node();
  ui.popUps.gamePausePopUp = AddPause(popUps, ui);
  ui.popUps.gameOverPopUp = AddGameOver(popUps, ui);
  ui.popUps.settingsPopUp = AddSettings(popUps, ui);
  ui.popUps.playerStatsPopUp = AddPlayerStats(popUps, ui);
}

}  // namespace dozen::Stackwell
