// The board screen, with its boxes, cells, number bar and tutorial.
#include <fmt/core.h>

#include <algorithm>

#include "games/sudoku/play/content.h"
#include "games/sudoku/play/game_facade.h"
#include "games/sudoku/play/game_panel.h"
#include "games/sudoku/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Sudoku {
namespace {

/// The layouts for other screens put the tutorial's frames at fixed places, so these must keep the first cell
/// and the tutorial's key where they are.
struct Metrics {
  Vec2 cell;
  float cellGap, boxGap;
  GridLayout keys;
  float keysY;
  /// Added to the gap between the two halves of the bar, as between the boxes above it.
  float keysSplit = 0;
};

constexpr std::array<Metrics, 3> kMetrics{{
    {{216, 216}, 8, 26, {4, {168, 168}, {18, 0}}, -596},
    {{143, 139.5f}, 6, 26, {6, {148, 168}, {12, 0}}, -596, 16},
    {{93, 93}, 4, 24, {5, {172, 132}, {14, 10}}, -630},
}};

constexpr Vec2 kBoardSize{968, 980};
constexpr Vec2 kBoardPosition{0, 60};
/// How far a box's dark backing reaches beyond its cells.
constexpr float kBoxRim = 6;
/// Of a cell's height.
constexpr float kCellRadius = 0.14f;
constexpr float kHeaderY = -104;

GridLayout CellsOfABox(GameType type) {
  const Metrics& metrics = ForSize(kMetrics, type);
  return {SizeOf(type).boxColumns, metrics.cell, Vec2(metrics.cellGap)};
}

GridLayout BoxesOfABoard(const BoardSize& size) {
  return {size.BoxesAcross(), CellsOfABox(size.type).SizeFor(size.side),
          Vec2(ForSize(kMetrics, size.type).boxGap)};
}

/// The centre of a key, from the middle of the bar. A last row that is not full is centred.
Vec2 KeyPosition(const BoardSize& size, int digit) {
  const Metrics& metrics = ForSize(kMetrics, size.type);
  const GridLayout& keys = metrics.keys;
  const int index = digit - 1;
  const int inRow = std::min(keys.columns, size.side - index / keys.columns * keys.columns);
  const float rowWidth = inRow * (keys.cell.x + keys.spacing.x) - keys.spacing.x;
  const float split = index < size.side / 2 ? -metrics.keysSplit : metrics.keysSplit;
  return keys.CellCentre(index) + Vec2{split - rowWidth, keys.SizeFor(size.side).y} / 2.f;
}

void AddNumberBar(GamePanel& board) {
  const Metrics& metrics = ForSize(kMetrics, board.size.type);
  board.candidateNumberBox = board.node().AddChild("CandidateNumberBox").SetY(metrics.keysY);
  for (int digit = 1; digit <= board.size.side; ++digit) {
    Node& node = board.candidateNumberBox->AddChild(fmt::format("Number{}", digit));
    CandidateNumberItem& key =
        DressKey(node.SetPosition(KeyPosition(board.size, digit)).SetSize(metrics.keys.cell));
    node.Add<Button>().onClick.Connect(key, &CandidateNumberItem::ItemOnClick);
  }
}

void AddHeader(GamePanel& board) {
  Node& root = board.node();
  board.levelIdText = style::Label(root.AddChild("LevelIdText").AnchorAt(Anchor::kTop, {0, -64}), "", 56);

  // Set from the left, so that it does not shift about as digits of different widths go by.
  Node& clock = root.AddChild("ShowTimerText").SetPivot(Anchor::kTop).AnchorAt(Anchor::kTop, {0, -102});
  board.showTimerText = style::Label(clock, ClockTime().Shown(), style::kBodyType, style::kQuietText);
  board.showTimerText->alignment = Anchor::kLeft;
  clock.SetSize({board.showTimerText->PreferredSize().x + 4, 70});

  Node& hint =
      root.AddChild("Prompt_btn").AnchorAt(Anchor::kTopLeft, {264, kHeaderY}).SetSize(style::kControlSize);
  hint.Add<Image>("Pictures/hint_ready");
  hint.AddChild("Used").Stretch().Add<Image>("Pictures/hint_used");
  board.prompt_btn = hint.Add<Button>();
  board.prompt_btn->disabledAlpha = 1;
  board.prompt_btn->onClick.Connect(board, &GamePanel::Prompt_btnOnClick);

  style::IconButton(root.AddChild("GoHelp_btn").AnchorAt(Anchor::kTopRight, {-114, kHeaderY}), "help")
      .onClick.Connect(board, &GamePanel::GoHelp_btnOnClick);
}

/// A frame around `target`, with a hand tapping it, and the sentence that goes with it.
Tutorial::Step AddStep(Tutorial& tutorial, int number, Rect target, std::string words,
                       void (Tutorial::*onClick)()) {
  Node& sentence = tutorial.sentences->AddChild(fmt::format("Step_text_{:02}", number)).SetSize({840, 152});
  style::Card(sentence, style::kText);
  style::Label(sentence.AddChild("Text").SetY(6).SetSize({780, 0}), std::move(words), style::kBodyType,
               style::kInk);

  Node& button = tutorial.node().AddChild(fmt::format("Step_btn_{:02}", number));
  button.SetPosition(target.Centre()).SetSize(target.Grown(8).Size());
  button.Add<Panel>(kWhite, 0.2f * target.Size().y).stroke = 9;
  button.Add<Button>().onClick.Connect(tutorial, onClick);
  // The hand never fades, since the frame is unseen half of the time.
  Node& hand = button.AddChild("Hand").SetPosition(target.Size() * Vec2{0.3f, -0.04f});
  style::Pulse(style::Hand(hand, 120), -0.15f);
  return {button, sentence};
}

void AddTutorial(GamePanel& board) {
  const BoardSize& size = board.size;
  const Metrics& metrics = ForSize(kMetrics, size.type);
  Node& node = board.node().AddChild("TutorialPanel").Stretch().SetBlocksInput().SetActive(false);
  auto& tutorial = node.Add<Tutorial>();
  board.tutorialPanel = tutorial;
  tutorial.sentences = node.AddChild("Sentences").SetY(666);

  const Vec2 firstCell =
      kBoardPosition + (board.palaceLayout.SizeFor(size.side) - metrics.cell) * Vec2{-0.5f, 0.5f};
  tutorial.cellStep = AddStep(tutorial, 1, Rect::Around(firstCell, metrics.cell),
                              Tr("点击左上角的空格，选中它。", "Tap the empty cell at the top left."),
                              &Tutorial::Step_btn_01OnClick);

  const int digit = size.tutorialDigit;
  const Vec2 key = KeyPosition(size, digit) + Vec2{0, metrics.keysY};
  tutorial.digitStep = AddStep(tutorial, 2, Rect::Around(key, metrics.keys.cell),
                               Tr(fmt::format("第一行只缺 {}，点击它填入。", digit),
                                  fmt::format("The top row lacks only a {}. Tap it.", digit)),
                               &Tutorial::Step_btn_02OnClick);

  Node& last = node.AddChild("Step_panel_03");
  tutorial.lastStep = last;
  style::Shade(last.AddChild("Shade"));
  style::DialogCard(last.AddChild("Card"), {900, 720}, Tr("就是这样！", "That's it!"));
  style::Paragraph(
      last.AddChild("Text").SetY(20).SetSize({760, 0}),
      Tr(fmt::format("填满所有空格，让每行、每列、\n每宫中的 1 到 {} 都只出现一次。", size.side),
         fmt::format("Fill the board so that every row, column and box holds each of 1 to {} just once.",
                     size.side)));
  style::TextButton(last.AddChild("Step_btn_03").SetY(-214), Tr("开始", "Start"), style::kGreen)
      .onClick.Connect(tutorial, &Tutorial::Step_btn_03OnClick);
}

}  // namespace

void DressBoard(GamePanel& board) {
  Node& root = board.node();
  Node& back = root.AddChild("PalaceGridBoxBG").SetPosition(kBoardPosition);
  // Lowered by half its lip, so that the cells lie in the middle of its face.
  style::Card(back.AddChild("Card").SetY(-6).SetSize(kBoardSize), style::kRaised);
  board.placeGridBox = back.AddChild("PalaceGridBox");
  board.palaceLayout = BoxesOfABoard(board.size);

  AddNumberBar(board);
  AddHeader(board);
  AddTutorial(board);
  // In front of the tutorial, which would otherwise have no way out.
  style::IconButton(root.AddChild("Pause_btn").AnchorAt(Anchor::kTopLeft, {114, kHeaderY}), "pause")
      .onClick.Connect(board, &GamePanel::Pause_btnOnClick);
}

void BuildPalace(Node& root, GameType type) {
  const GridLayout layout = CellsOfABox(type);
  root.Add<Palace>().layout = layout;
  root.AddChild("Backing")
      .Stretch({-kBoxRim, -kBoxRim, -kBoxRim, -kBoxRim})
      .Add<Panel>(style::kInk.Darker(0.25f), kCellRadius * layout.cell.y + kBoxRim);
}

void BuildGridItem(Node& root) {
  const GameType type = GameFacade::Instance()->GetCurrentGameType();
  const Metrics& metrics = ForSize(kMetrics, type);
  GridItem& cell = DressCell(root.SetSize(metrics.cell).SetHitMargin(metrics.cellGap / 2), type);
  root.Add<Button>().onClick.Connect(cell, &GridItem::ThisItemOnClick);
}

GridItem& DressCell(Node& node, GameType type) {
  const BoardSize& size = SizeOf(type);
  const float height = node.Size().y;
  const auto addLayer = [&](std::string name, Color color) -> Panel& {
    return node.AddChild(std::move(name)).Stretch().Add<Panel>(color, kCellRadius * height);
  };

  auto& cell = node.Add<GridItem>();
  cell.face = node.Add<Panel>(kOpenFace, kCellRadius * height);
  cell.IdentificationImage =
      addLayer("IdentificationImage", style::kBlue.WithAlpha(0.24f)).node().SetActive(false);
  cell.glint = addLayer("Glint", style::kGreen.WithAlpha(0.75f)).node().SetAlpha(0);
  Panel& frame = addLayer("SelectedImage", style::kYellow);
  frame.stroke = 3 + 0.025f * height;
  cell.selectedImage = frame.node().SetActive(false);
  cell.valueText =
      style::Label(node.AddChild("ValueText").SetY(0.02f * height), "", 0.66f * height, kPlayerInk);

  // The marks lie as the cells of a box do.
  cell.numberBox = node.AddChild(fmt::format("NumberBox_{}", ContentOf(type).word)).SetActive(false);
  const Vec2 pitch = node.Size() * 0.84f / Vec2(size.boxColumns, size.boxRows);
  for (int digit = 1; digit <= size.side; ++digit) {
    style::Label(cell.numberBox->AddChild(fmt::format("Mark{}", digit)), std::to_string(digit),
                 0.34f * height, kPlayerInk);
  }
  GridLayout{.columns = size.boxColumns, .cell = pitch}.Arrange(*cell.numberBox);
  for (Node* mark : cell.numberBox->Children()) mark->SetSize(0);  // Or the digits would shrink to fit.
  return cell;
}

CandidateNumberItem& DressKey(Node& node) {
  auto& key = node.Add<CandidateNumberItem>();
  style::Tile(node, style::kRaised);
  key.selectedImage = node.AddChild("SelectedImage").SetSize(node.Size()).SetActive(false);
  style::Tile(*key.selectedImage, kPlayerInk);
  key.numberText =
      style::Label(node.AddChild("NumberText").SetY(0.04f * node.Size().y), "", 0.58f * node.Size().y);
  return key;
}

}  // namespace dozen::Sudoku
