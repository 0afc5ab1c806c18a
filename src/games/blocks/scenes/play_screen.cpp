// The gameplay screen, for either board and for the guided game. Lengths are in the game's own units.
#include <fmt/core.h>

#include "engine/camera.h"
#include "games/blocks/play/classic_help_gameplay.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_play.h"
#include "games/blocks/scenes/look.h"
#include "games/blocks/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"

namespace dozen::blocks {
namespace {

// The width shared by the board, the tray and the timer: the design width less a margin on either
// side, brought into the game's units.
constexpr float kFullWidth = (style::kDesignSize.x - 2 * style::kMargin) * kDesignUnit;
constexpr float kCornerRadius = style::kCardRadius * kDesignUnit;
/// A shade lighter than a card, for the empty cells to show.
constexpr ThemedColor kBoardColor{Color::Hex(0x363C80), kSurface.light};

/// A height on the shortest screen, and the share of a taller one's spare room by which it moves down.
struct Row {
  float y, sink;

  // The spare height is what the screen has beyond the canvas at the canvas's width. On a shorter
  // screen it would be negative and lift the rows, so it is held at 0.
  float Y() const { return y - sink * std::max(0.f, Screen::Ratio() * kCanvasSize.x - kCanvasSize.y); }
};

// The shares grow towards the bottom, so rows spread out and never close up. With 100 units to
// spare, the board goes from 92 to 84, the tray from -286 to -306 and the footer from -426 to
// -458. The timer and the board have the same share and keep their distance.
constexpr Row kTimerRow{388, 0.08f}, kBoardRow{92, 0.08f}, kTrayRow{-286, 0.2f}, kFooterRow{-426, 0.32f};

void AddHeader(Node& root, GamePlay& game, GameMode mode) {
  // Each line hangs from the top of the screen, so the header stays there while the rows below it
  // sink.
  const auto line = [&root](std::string name, float y) -> Node& {
    return root.AddChild(std::move(name)).AnchorAt(Anchor::kTop, {0, y}).SetSize({230, 0});
  };
  // Where the scores move down, the mode's name takes their place.
  if (Screen::Ratio() > kVeryTall)
    Themed(style::Label(line("Text-Mode", -kCornerInset).SetSize({150, 0}), TitleOf(mode), 32), kWords);
  // The two score labels are made empty and handed to the ScoreBoard.
  game.score = root.Add<ScoreBoard>(mode);
  game.score->txtBestScore = Themed(style::Label(line("Text-Best", -48), "", 23), kGoldWords);
  game.score->txtScore = Themed(style::Label(line("Text-Score", -92), "", 54), kWords);

  Node& coins = root.AddChild("Coins").SetPivot(Anchor::kRight).SetScale(kDesignUnit).SetSize({256, 96});
  AddCoins(coins.AnchorAt(Anchor::kTopRight, {-style::kMargin * kDesignUnit, -kCornerInset}));
}

TimerBar& AddTimer(Node& track, GameMode mode) {
  constexpr float kHeight = 18, kRim = 3;
  // The track is the bar with a rim of 3 on each side, so 18 + 6 = 24 high. It is then scaled as a
  // whole until its width, rim included, is kFullWidth.
  track.SetY(kTimerRow.Y()).SetSize(Vec2{TimerBar::kFullWidth, kHeight} + 2 * kRim);
  // The timer is built for each mode and merely hidden outside timer mode, so `game.Timer` is set
  // whichever mode is played.
  track.SetScale(kFullWidth / track.Size().x).SetActive(mode == GameMode::timer);
  Themed(track.Add<Panel>(kWhite, Panel::kRound), kRecess);
  // Pivot and anchor are both on the left, so a change of the bar's width moves only its right
  // end.
  Node& bar = track.AddChild("Timer").SetPivot(Anchor::kLeft).AnchorAt(Anchor::kLeft, {kRim, 0});
  Panel& fill = bar.SetSize({TimerBar::kFullWidth, kHeight}).Add<Panel>(kWhite, Panel::kRound);
  fill.sheen = 0.3f;
  auto& timer = track.Add<TimerBar>();
  timer.BarImage = fill;
  return timer;
}

BlockManager& AddBoard(Node& holder, GameMode mode) {
  constexpr float kLip = 6;
  Node& board = holder.SetY(kBoardRow.Y()).AddChild("BlockBoard");
  // The back is `kLip` taller than the board is wide and sits half of that lower, so its top edge
  // stays level at kFullWidth / 2 and all 6 extra units show below.
  Node& back = board.AddChild("Back").SetY(-kLip / 2);
  if (mode == GameMode::hexa) {
    Themed(back.Add<Image>("Pictures/hexagon_board"), kBoardColor).SetNativeSize();
    // The board is scaled down on tall screens, which are no narrower for that.
    if (Screen::Ratio() > kTall) holder.SetScale(1 / kTallHexagonScale);
  } else {
    Themed(back.SetSize({kFullWidth, kFullWidth + kLip}).Add<Panel>(kWhite, kCornerRadius), kBoardColor).lip =
        kLip;
  }
  return board.Add<BlockManager>(mode);
}

// The hexa board refills its tray under a different rule from the square ones, and that choice is
// made here, once, for the tray's manager.
void AddTray(Node& content, GamePlay& game, GameMode mode) {
  constexpr Vec2 kSlotSize{kFullWidth / kSlotCount - 2, 174};
  Node& back = content.AddChild("TrayBack").SetY(kTrayRow.Y()).SetSize({kFullWidth, kSlotSize.y});
  Themed(back.Add<Panel>(kWhite, kCornerRadius), kRecess);

  Node& tray = content.AddChild("NextBlocks-Container").SetY(kTrayRow.Y());
  game.tray =
      tray.Add<BlockTrayManager>(mode, mode == GameMode::hexa ? UpcomingBlockFillMode::AddNewOnAnyUse
                                                              : UpcomingBlockFillMode::AddNewOnAllEmpty);
  for (int index = 0; index < kSlotCount; ++index) {
    Node& slot = tray.AddChild(fmt::format("objcontainer{}", index + 1));
    game.drags.emplace_back(
        slot.SetX((index - 1) * kSlotSize.x).SetSize(kSlotSize).Add<ShapeDrag>(game, index));
  }
}

// Builds the cover inactive and the banner at scale 0, so nothing shows until both are changed.
// Once active, the cover spans its parent and blocks input. The label returned is empty, for the
// reason to be filled in.
Text& AddLossBanner(Node& cover) {
  cover.Stretch().SetOrder(Order::kPage).SetBlocksInput().SetActive(false);
  Node& banner = cover.AddChild("Banner").SetY(kBoardRow.Y()).SetSize({500, 104}).SetScale(0);
  banner.Add<Panel>(style::kInk, kCornerRadius);
  banner.Add<Panel>(style::kRed, kCornerRadius).stroke = 4;
  return style::Label(banner.AddChild("Reason").SetSize({456, 0}), "", 36);
}

void AddTools(Node& tools, GamePlay& game) {
  constexpr float kPitch = 280;
  tools.SetY(kFooterRow.Y()).SetScale(kDesignUnit);
  const auto add = [&tools](std::string name, float x, std::string_view icon,
                            std::string caption) -> Button& {
    Button& button = style::ToolButton(tools.AddChild(std::move(name)).SetX(x).SetSize(style::kControlSize),
                                       icon, std::move(caption));
    // Find may give null, so a button without a caption is simply left as it is.
    if (Node* label = button.node().Find("Caption")) Themed(label->Get<Text>(), kQuietWords);
    return button;
  };
  add("GiveUp", -kPitch, "flag", Tr("放弃", "Give up")).onClick.Connect(game, ClickAndClose);
  game.undoButton = add("Undo", 0, "undo", Tr("撤销", "Undo"));
  game.undoButton->onClick.Connect(game, &GamePlay::OnUndoButtonPressed);

  Button& reroll = add("Refresh", kPitch, "shuffle", "");
  reroll.onClick.Connect(game, &GamePlay::Refresh);
  Themed(style::PriceTag(reroll.node(), kRerollPrice), kGoldWords);
  // "Price" is looked up only after PriceTag has run on the same node.
  Themed(reroll.node().Child("Price").Get<Panel>(), kRecess);
}

/// All but the footer.
GamePlay& DressScreen(Node& root) {
  // The mode is read once and passed down, so the header, timer, board and tray agree on it.
  const GameMode mode = GamePlay::GamePlayMode();
  auto& game = root.Stretch().Add<GamePlay>();
  AddHeader(root, game, mode);

  // A canvas of its own, which keeps the full width when the scene's canvas grows on a very tall screen.
  Node& content = root.AddChild("GamePlay-Content");
  content.Add<Canvas>(kCanvasSize);
  game.Timer = AddTimer(content.AddChild("TimerTrack"), mode);
  game.board = AddBoard(content.AddChild("BoardHolder"), mode);
  // BombField takes a reference to the board, so `game.board` must be set before this.
  game.bombs = root.Add<BombField>(*game.board);
  AddTray(content, game, mode);
  game.txtGameOverReason = AddLossBanner(content.AddChild("GameOverReason"));
  tween::FadeTo(root.SetAlpha(0), 1, 0.25f);
  return game;
}

}  // namespace

// Only the ordinary game gets the tools. The guided one uses the footer's place for its help
// texts, so it has no undo, reroll or give up buttons.
void BuildGamePlay(Node& root) {
  GamePlay& game = DressScreen(root);
  AddTools(root.Child("GamePlay-Content").AddChild("Tools"), game);
}

void BuildGuidedGame(Node& root) {
  GamePlay& game = DressScreen(root);
  auto& guide = root.Add<ClassicHelp_Gameplay>(game);
  // The guide was given the game, and the game now gets the guide, so each can reach the other.
  game.guide = guide;
  // DressScreen makes this node, so it must have run first.
  Node& content = root.Child("GamePlay-Content");

  guide.frame = content.AddChild("img-rect").SetSize({kFullWidth - 14, 64}).SetActive(false);
  guide.frame->Add<Panel>(style::kOrange, 14).stroke = 5;
  guide.handImage = content.AddChild("img-hand").SetActive(false);
  // The carried shape and the hand are both children of `handImage`, so moving or hiding that one
  // node does it for both.
  guide.carried = guide.handImage->AddChild("Carried");
  style::Hand(guide.handImage->AddChild("Hand"), 96);

  guide.HelpContent = content.AddChild("Content").SetY(kFooterRow.Y() - 16);
  // The number goes into the node's name, "txt-help1" to "txt-help5". Texts 1, 4 and 5 share the
  // same height and would overlap if shown together, while 2 and 3 are 40 apart and can be read as
  // a pair.
  const auto addText = [&guide](int number, float y, std::string text, ThemedColor color) {
    Node& line =
        guide.HelpContent->AddChild(fmt::format("txt-help{}", number)).SetY(y).SetSize({kFullWidth, 0});
    Themed(style::Label(line, std::move(text), 28), color);
  };
  addText(1, 0,
          Tr("把方块拖到亮起的一行，\n将它填满。", "Drag shapes onto the bright row\nuntil it is full."),
          kWords);
  addText(2, 20, Tr("太棒了！", "Well done!"), kGoldWords);
  addText(3, -20, Tr("填满的一行会消除。", "A full row clears."), kWords);
  addText(4, 0, Tr("竖列也一样。\n把亮起的一列填满。", "Columns clear too.\nFill the bright one."), kWords);
  addText(5, 0, Tr("完美！", "Perfect!"), kGoldWords);
}

// The child must be called "Text", since DressSketchCell looks it up by that name to write the
// bomb's number.
void BuildBombLabel(Node& root) { style::Label(root.AddChild("Text").SetPosition({-1.5f, -1}), "", 25); }

}  // namespace dozen::blocks
