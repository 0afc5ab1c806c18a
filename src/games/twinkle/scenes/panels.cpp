// The pause panel, the game-over panel and the colour chooser. `TwinkleInput` knows their buttons by name.
#include "games/twinkle/play/twinkle_tools.h"
#include "games/twinkle/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::twinkle {

// Builds the frame and the fixed captions. The record, the mode's picture and label are left
// blank, to be filled by name when the panel is shown.
void BuildPausePanel(Node& root) {
  constexpr float kRowWidth = 740;
  style::Shade(root.SetOrder(Order::kDialog).AddChild("Shade"));
  // Low enough that its close button leaves the tools' prices in sight.
  Node& card = style::DialogCard(root.AddChild("Content").SetY(-90), {900, 880}, Tr("暂停", "Pause"));
  // The shared controls come with names of their own, so they are renamed here and below to those
  // that the input code looks for.
  style::CloseButton(card).node().SetName("PauseClose");

  Node& record = card.AddChild("Record").SetY(150).SetSize({kRowWidth, 132});
  style::Hollow(record, 36);
  style::Icon(record.AddChild("Icon").AnchorAt(Anchor::kLeft, {84, 0}), "crown", style::kYellow);
  style::Label(record.AddChild("RecordText").Stretch({.left = 160}), Tr("最高分:", "highest:"),
               style::kButtonType, style::kQuietText)
      .alignment = Anchor::kLeft;
  // Shares the row with its caption: the number has the 740 - 420 - 40 = 280 units on the right
  // and is aligned to that end, so a longer score grows towards the caption.
  style::Label(record.AddChild("labelRecord").Stretch({.left = 420, .right = 40}), "", style::kTitleType)
      .alignment = Anchor::kRight;

  Node& mode = card.AddChild("btnClick").SetY(-40).SetSize({kRowWidth, 180});
  style::CardButton(mode, style::kRaised);
  mode.AddChild("Picture").AnchorAt(Anchor::kLeft, {90, 6}).SetSize(124).Add<Image>();
  style::Label(mode.AddChild("LabelClick").Stretch({.left = 176, .right = 30, .bottom = 12}), "",
               style::kButtonType)
      .alignment = Anchor::kLeft;

  // The row is the one that other games use between levels. Here its menu button becomes the way
  // home, with a new icon, and its way on closes the pause.
  const style::LevelActions actions = style::LevelActionRow(card, "btnContinue", Tr("继续", "Continue"));
  actions.menu.node().SetName("btnExit").Child("Icon").Get<Image>().SetSprite("Icons/home");
  actions.replay.node().SetName("btnRetry");
  // The text node is renamed too, so that its words can be changed without going through the
  // button.
  actions.wayOn.node().Child("Text").SetName("ContinueText");
  style::EaseIn(card);
}

// It leaves the pause button in reach, as the way back to the hub. A tap anywhere else starts a new game.
void BuildGameOver(Node& root) {
  // A page and not a dialog: its order differs from the pause panel's `kDialog`, and it lays no
  // shade over the scene.
  style::DesignCanvas(root).SetOrder(Order::kPage);
  Node& card =
      style::DialogCard(root.AddChild("Content").SetY(-200), {860, 800}, Tr("游戏结束", "Game over"));
  style::StatBox(card.AddChild("Score").SetPosition({-186, 100}), Tr("得分", "Score"));
  style::StatBox(card.AddChild("Record").SetPosition({186, 100}), Tr("最高分", "Best"));
  // Inactive until there are coins to announce; the empty text is set at that time.
  style::Label(card.AddChild("AddCoinText").SetY(-70).SetActive(false), "", style::kTitleType,
               style::kYellow);
  style::TextButton(card.AddChild("PlayAgain").SetY(-254).SetSize({520, style::kControlSize}),
                    Tr("再玩一次", "Play again"), style::kGreen, "replay");
  style::EaseIn(card);
}

// Adds the panel's component to `root` and returns it, so that the scene can hand it to the tools.
// The card blocks input, so a tap between two choices does not reach the board behind.
PaintSelectPanel& BuildColorChooser(Node& root) {
  auto& chooser = root.Add<PaintSelectPanel>();
  Node& card = root.AddChild("Content").SetY(-20).SetSize({1020, 250}).SetBlocksInput();
  style::Card(card, style::kRaised);
  // The loop takes its count from `pendingStars`, and names count from 1: entry 0 is `PaintStar1`
  // at x = -350, entry 1 is `PaintStar2` at -174. At a size of 156 that leaves 20 between
  // neighbours.
  for (int i = 0; i < std::ssize(chooser.pendingStars); ++i) {
    Node& choice =
        card.AddChild("PaintStar" + std::to_string(i + 1)).SetPosition({-350.f + 176 * i, 6}).SetSize(156);
    // The images start without a sprite, since the colours on offer depend on the star to be
    // painted.
    chooser.pendingStars[i] = choice.Add<Image>();
    choice.Add<Button>();
  }
  style::IconButton(card.AddChild("PaintClose").SetPosition({360, 6}), "close", style::kCard);
  return chooser;
}

}  // namespace dozen::twinkle
