// The pause, win and rating dialogs.
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/rating.h"
#include "games/ballpath/play/win_dialog.h"
#include "games/ballpath/scenes/scenes.h"
#include "kit/builders.h"
#include "kit/buttons.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen::Wendary {

void BuildPauseDialog(Node& root) {
  // Two buttons of 356, centred 192 to either side, span the same 740 as the rows and leave a gap
  // of 28.
  constexpr Vec2 kRow{740, style::kControlSize}, kButton{356, style::kControlSize};
  auto& dialog = kit::DressDialog<kit::PauseDialog>(root, {900, 800}, Tr("暂停", "Pause"));
  Node& card = dialog.Content();
  kit::SoundSwitchRow(card.AddChild("Sound").SetY(110).SetSize(kRow));
  kit::MusicSwitchRow(card.AddChild("Music").SetY(-40).SetSize(kRow));

  Node& toMenu = card.AddChild("ToMenu").AnchorAt(Anchor::kBottom, {-192, 146}).SetSize(kButton);
  style::TextButton(toMenu, Tr("返回", "Back"));
  toMenu.Add<kit::ButtonGotoScene>(kLevelScene, true);
  Node& wayOn = card.AddChild("Continue").AnchorAt(Anchor::kBottom, {192, 146}).SetSize(kButton);
  style::TextButton(wayOn, Tr("继续", "Continue"), style::kGreen)
      .onClick.Connect(dialog, &kit::Dialog::Close);
}

void BuildWinDialog(Node& root) {
  auto& dialog = kit::DressDialog<WinDialog>(root, {900, 790}, "");
  Node& card = dialog.Content();
  // The dialog is dressed with an empty title, and `levelName` refers to that same text, so
  // writing the level's name fills the heading.
  dialog.levelName = dialog.title;

  const style::LevelActions actions = style::LevelActionRow(card, "Next", Tr("下一关", "Next"));
  // Menu and next run through `WinDialog`, which decides where they lead; replay is left to the
  // kit's own component.
  actions.menu.onClick.Connect(dialog, &WinDialog::OnMenuClick);
  actions.replay.node().Add<kit::ButtonReplay>().useScreenFader = true;
  actions.wayOn.onClick.Connect(dialog, &WinDialog::OnNextClick);

  const style::StarRow& row = card.AddChild("Stars").SetY(10).Add<style::StarRow>(190).Arch();
  // Kept in row order, so index 0 is the row's first star; the row must offer at least `kMaxStars`
  // of them.
  for (int i = 0; i < Const::kMaxStars; ++i) dialog.stars.emplace_back(row.Star(i));
}

// `RateDialog` is added first and then dressed as an ordinary yes/no dialog, so only the title and
// the question are specific to it.
void BuildRateDialog(Node& root) {
  kit::DressYesNoDialog(root.Add<RateDialog>(), Tr("评分", "Rate"),
                        Tr("喜欢这个游戏吗？去给它评个分吧！", "Do you like this game? Give it a rating!"));
}

}  // namespace dozen::Wendary
