// The pause, result and shop dialogs.
#include <fmt/core.h>

#include "games/klotski/play/end_level_dialog.h"
#include "games/klotski/play/pause_dialog.h"
#include "games/klotski/play/shop_dialog.h"
#include "games/klotski/scenes/scenes.h"
#include "kit/builders.h"
#include "kit/currency.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::Klotski {
namespace {

constexpr float kWidth = 900;
constexpr float kRowWidth = 740;

}  // namespace

// Builds the pause dialog's content and hands the two switches to `PauseDialog`, whose `OnStart`
// reads both and so needs them set by then.
void BuildPauseDialog(Node& root) {
  auto& dialog = kit::DressDialog<PauseDialog>(root, {kWidth, 800}, Tr("暂停", "Pause"));
  Node& card = dialog.Content();

  // `ShowIcon` climbs from the switch to its parent and looks there for a child named "Icon", so
  // the row has to keep the two side by side. The sprite given here is replaced once the dialog
  // starts.
  dialog.sound = style::SwitchRow(card.AddChild("Sound").SetY(110).SetSize({kRowWidth, 132}), "sound_on",
                                  Tr("音效", "Sound"));
  // The handler runs long after this function has returned. `dialog` refers to the component on
  // `root`, not to a local object, so the capture stays good while the dialog exists.
  dialog.sound->onClick.Connect(dialog, [&dialog] { dialog.OnToggleChanged(PauseDialog::kSoundRow); });
  dialog.music = style::SwitchRow(card.AddChild("Music").SetY(-40).SetSize({kRowWidth, 132}), "music_on",
                                  Tr("音乐", "Music"));
  dialog.music->onClick.Connect(dialog, [&dialog] { dialog.OnToggleChanged(PauseDialog::kMusicRow); });

  // The row's layout is shared with the result dialog; only the way on differs, in its name, label
  // and handler.
  const style::LevelActions actions = style::LevelActionRow(card, "Continue", Tr("继续", "Continue"));
  actions.menu.onClick.Connect(dialog, &PauseDialog::MenuClick);
  actions.replay.onClick.Connect(dialog, &PauseDialog::OnReplayClick);
  actions.wayOn.onClick.Connect(dialog, &PauseDialog::ContinueClick);
}

// Builds the result dialog with an empty title and empty numbers, and gives `EndLevelDialog` the
// stars and texts to fill in.
void BuildEndLevelDialog(Node& root) {
  auto& dialog = kit::DressDialog<EndLevelDialog>(root, {kWidth, 1000}, "");
  Node& card = dialog.Content();

  dialog.stars = card.AddChild("Stars").SetY(150).Add<style::StarRow>(180).Arch();
  // A name on the left and its number on the right, so that the numbers line up.
  const auto addLine = [&card](std::string name, float y, std::string label) -> Text& {
    // The same inset is used at the left of the name and at the right of the number, which keeps
    // both clear of the line's ends.
    constexpr float kInset = 44;
    Node& line = card.AddChild(std::move(name)).SetY(y).SetSize({kRowWidth, 92});
    style::Hollow(line, 28);
    style::Label(line.AddChild("Label").Stretch({.left = kInset}), std::move(label), 50).alignment =
        Anchor::kLeft;
    Text& number = style::Label(line.AddChild("Number").Stretch({.right = kInset}), "", 50);
    number.alignment = Anchor::kRight;
    return number;
  };
  // The lines are 92 high and 108 apart, which leaves a gap of 16.
  dialog.moveText = addLine("Moves", -50, Tr("步数", "Moves"));
  dialog.bestMoveText = addLine("Best", -158, Tr("最高纪录", "Best"));

  const style::LevelActions actions = style::LevelActionRow(card, "Next", Tr("下一关", "Next"));
  actions.menu.onClick.Connect(dialog, &EndLevelDialog::OnMenuClick);
  actions.replay.onClick.Connect(dialog, &EndLevelDialog::OnRetryClick);
  actions.wayOn.onClick.Connect(dialog, &EndLevelDialog::OnNextButtonClick);
}

// Builds one row per pack and collects its texts. `CShopDialog::OnStart` writes to them by pack
// number, so they must be added in that order and before it runs.
void BuildShopDialog(Node& root) {
  auto& dialog = kit::DressDialog<CShopDialog>(root, {kWidth, 1100}, Tr("商店", "Shop"));
  Node& card = dialog.Content();
  style::CloseButton(card).onClick.Connect(dialog, &CShopDialog::Close);
  style::Counter(card.AddChild("Balance").SetY(300), "Pictures/coin").node().Add<kit::CurrencyBallance>();

  for (int pack = 0; pack < CShopDialog::kPackCount; ++pack) {
    // Rows lie at 120, -76 and -272. With a height of 176 and a step of 196, 20 is left between
    // them.
    Node& row = card.AddChild(fmt::format("Pack{}", pack + 1)).SetY(120 - 196 * pack).SetSize({800, 176});
    style::Hollow(row, 36);
    row.AddChild("Picture").SetX(-310).SetSize(132).Add<Image>(fmt::format("Pictures/coins_{}", pack + 1));
    dialog.valueTexts.emplace_back(style::Label(row.AddChild("Value").SetX(-60).SetSize({320, 0}), ""));
    Node& buy = row.AddChild("Buy").SetX(256).SetSize({240, style::kControlSize});
    // `OnBuyClick` has an empty body, so a press changes nothing in the shop.
    style::TextButton(buy, "").onClick.Connect(dialog, &CShopDialog::OnBuyClick);
    // The price is written on the button itself, through the child named "Text" that the button
    // brings along.
    dialog.priceTexts.emplace_back(buy.Child("Text").Get<Text>());
  }
  style::Label(card.AddChild("Notice").SetY(-446).SetSize({kRowWidth, 0}),
               Tr("这些金币包暂不出售。", "These packs are not for sale."), style::kSmallType,
               style::kQuietText);
}

}  // namespace dozen::Klotski
