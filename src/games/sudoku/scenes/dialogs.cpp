// The pause and congratulation dialogs.
#include "games/sudoku/play/dialogs.h"

#include "games/sudoku/scenes/scenes.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::Sudoku {
namespace {

constexpr float kWidth = 900;

// Gives a dialog its two layers, the shade first and then the card, and keeps both nodes in the
// dialog. The card is returned so that callers can add their contents as its children, placed
// relative to it.
Node& AddCard(BoardDialog& dialog, std::string name, float height, std::string title) {
  dialog.shade = style::Shade(dialog.node().AddChild("Shade")).node();
  dialog.card =
      style::DialogCard(dialog.node().AddChild(std::move(name)), {kWidth, height}, std::move(title));
  return *dialog.card;
}

}  // namespace

void BuildPauseDialog(Node& root) {
  auto& dialog = root.Add<PausePanel>();
  Node& card = AddCard(dialog, "ButtonBox", 780, Tr("暂停", "Pause"));

  // The three tools differ only in name, column, icon, caption and handler, so their common height
  // of 70 stands here once. The button goes back to the caller, which connects the handler. The
  // lambda holds the card by reference and is used only inside this function.
  const auto addTool = [&card](std::string name, float x, std::string_view icon,
                               std::string caption) -> Button& {
    return style::ToolButton(card.AddChild(std::move(name)).SetPosition({x, 70}), icon, std::move(caption));
  };
  addTool("GoHome_btn", -250, "home", Tr("主菜单", "Menu"))
      .onClick.Connect(dialog, &PausePanel::GoHome_btnOnClick);
  addTool("GoLevelSelection_btn", 0, "levels", Tr("选关", "Levels"))
      .onClick.Connect(dialog, &PausePanel::GoLevelSelection_btnOnClick);
  addTool("Replay_btn", 250, "replay", Tr("重玩", "Replay"))
      .onClick.Connect(dialog, &PausePanel::Replay_btnOnClick);
  style::TextButton(card.AddChild("Continue_btn").SetY(-236).SetSize({660, style::kControlSize}),
                    Tr("继续", "Continue"), style::kGreen)
      .onClick.Connect(dialog, &PausePanel::Continue_btnOnClick);
}

void BuildCongratulations(Node& root) {
  // Shared by the rays and the trophy, which keeps them concentric: rays 560 wide around a trophy
  // of 340 reach 110 beyond it on either side.
  constexpr float kTrophyY = 110;
  auto& dialog = root.Add<CongratulationsPanel>();
  Node& card = AddCard(dialog, "BOX", 1020, Tr("挑战成功", "Solved!"));

  dialog.rays = card.AddChild("Rays").SetY(kTrophyY).SetSize(560);
  dialog.rays->Add<Image>("Shapes/rays", style::kYellow.WithAlpha(0.35f));
  dialog.trophy = card.AddChild("Trophy").SetY(kTrophyY).SetSize(340);
  dialog.trophy->Add<Image>("Pictures/trophy");

  Node& time = card.AddChild("TimerText").SetY(-172).SetSize({740, 108});
  style::Hollow(time, 32);
  dialog.timerText = style::Label(time, "", style::kButtonType);

  // Only the way-on button gets its name from this call; the other two are renamed below.
  // GoBack_btn leads to the level selection handler.
  const style::LevelActions actions = style::LevelActionRow(card, "NextLevel_btn", Tr("下一关", "Next"));
  actions.menu.node().SetName("GoBack_btn");
  actions.menu.onClick.Connect(dialog, &CongratulationsPanel::GoLevelSelection_btnOnClick);
  actions.replay.node().SetName("Replay_btn");
  actions.replay.onClick.Connect(dialog, &CongratulationsPanel::Replay_btnOnClick);
  actions.wayOn.onClick.Connect(dialog, &CongratulationsPanel::NextLevel_btnOnClick);
}

}  // namespace dozen::Sudoku
