// The two help pages. Their pictures are put together from the board's own cells and keys.
#include <fmt/core.h>

#include <algorithm>

#include "games/sudoku/play/content.h"
#include "games/sudoku/play/dialogs.h"
#include "games/sudoku/scenes/scenes.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen::Sudoku {
namespace {

constexpr Vec2 kPageSize{1080, 1500};
constexpr float kPictureSide = 316;

// Pages count from 1, so the first is named help_01. Each page becomes a child of the scroll's row
// and is then appended to the scroll, so the order of the calls is the order of the pages.
Node& AddPage(PageScroll& scroll, int number, std::string title) {
  Node& page = scroll.Row().AddChild(fmt::format("help_{:02}", number));
  scroll.Append(page);
  style::DialogCard(page.AddChild("Card"), {984, kPageSize.y}, std::move(title));
  // The row has two dots, indexed from 0, so page 2 lights dot 1. A third page needs a larger
  // count here, or the index runs past the dots.
  style::PageDots(page.AddChild("Dots").SetY(-630), 2)[number - 1]->SetActive(true);
  return page;
}

/// One of a page's three lines. Returns the place for its picture, to the left of the words.
Node& AddLine(Node& page, int line, std::string words) {
  // Lines count from 0 and step down by 354: y is 380, 26 and -328. With pictures 316 high, that
  // leaves 38 between them.
  Node& row = page.AddChild(fmt::format("Line{}", line + 1)).SetY(380 - 354 * line);
  style::Paragraph(row.AddChild("Text").SetX(184).SetSize({520, 0}), std::move(words), 44, style::kText)
      .alignment = Anchor::kLeft;
  Node& picture = row.AddChild("Picture").SetX(-280).SetSize(kPictureSide);
  picture.Add<Panel>(style::kInk, 24);
  return picture;
}

/// A 4x4 board on which only `unit` is filled in.
void DrawUnit(Node& picture, const Unit& unit) {
  // A complete solution, row by row. Cell 6 is column 6 % 4 = 2 and row 6 / 4 = 1, so it holds 1
  // and stands at x 41, y 41; y is negated because rows count downwards while y grows upwards.
  constexpr int kSolved[] = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};
  // Cells are 68 wide, so the gap is 4 inside a box and 14 between the boxes, which makes the 2x2
  // boxes visible without lines.
  constexpr float kCentres[] = {-113, -41, 41, 113};
  for (int cell = 0; cell < std::ssize(kSolved); ++cell) {
    Node& node = picture.AddChild("Cell").SetPosition({kCentres[cell % 4], -kCentres[cell / 4]}).SetSize(68);
    if (std::ranges::count(unit, cell) == 0) {
      node.Add<Panel>(style::kCard, 11);
      continue;
    }
    style::Tile(node, style::kCyan);
    style::Label(node.AddChild("Text").SetY(3), std::to_string(kSolved[cell]), style::kBodyType, style::kInk);
  }
}

GridItem& DrawCell(Node& picture) {
  return DressCell(picture.AddChild("Cell").SetY(50).SetSize(172), GameType::Sudoku_Six);
}

/// A selected cell that holds `digits`, over a few keys.
void DrawEntry(Node& picture, const std::vector<int>& digits) {
  GridItem& cell = DrawCell(picture);
  cell.selectedImage->SetActive(true);
  // A single digit is shown as the cell's value, two or more as pencil marks: {3} gives a large 3
  // with the box hidden, {3, 5} shows the box and leaves the value alone.
  if (digits.size() == 1) cell.valueText->SetNumber(digits.front());
  cell.numberBox->SetActive(digits.size() > 1);

  // Marks stand in digit order, so the child at index 0 is the mark for 1. For {3, 5} the children
  // at 2 and 4 stay on.
  for (Node* mark : cell.numberBox->Children()) {
    mark->SetActive(std::ranges::count(digits, mark->SiblingIndex() + 1) > 0);
  }
  // Centred on 4, the keys land at x -94, 0 and 94; at 82 wide they stand 12 apart.
  for (const int digit : {3, 4, 5}) {
    CandidateNumberItem& key =
        DressKey(picture.AddChild("Key").SetPosition({94 * (digit - 4), -96}).SetSize(82));
    key.SetNumber(digit);
    key.ShowSelectedImage(std::ranges::count(digits, digit) > 0);
  }
}

void DrawHint(Node& picture) {
  Text& digit = *DrawCell(picture).valueText;
  digit.SetNumber(6);
  digit.color = kHintInk;
  picture.AddChild("Bulb").SetY(-96).SetSize(92).Add<Image>("Pictures/hint_ready");
}

void AddRulesPage(HelpPanel& help) {
  // The picks rely on the order of the units: four rows, then four columns, then the boxes, which
  // puts the third column at 4 + 2 = 6. The references point into the local vector, so it has to
  // live until the pictures are drawn.
  const std::vector<Unit> units = SizeOf(GameType::Sudoku_Four).Units();
  const Unit &secondRow = units[1], &thirdColumn = units[6], &firstBox = units[8];

  Node& page = AddPage(*help.pageScroll, 1, Tr("规则", "The rules"));
  DrawUnit(
      AddLine(page, 0, Tr("每一行里，\n每个数字恰好出现一次。", "Every row holds each number exactly once.")),
      secondRow);
  DrawUnit(AddLine(page, 1, Tr("每一列也是如此。", "So does every column.")), thirdColumn);
  DrawUnit(AddLine(page, 2,
                   Tr("每一宫也是如此。\n与白色已知数重复的数字\n无法填入。",
                      "And every box. A number that would repeat a white clue cannot be entered.")),
           firstBox);
  // The first page only leads forward and the second only back, so neither button needs a disabled
  // state.
  style::IconButton(page.AddChild("NextPage_btn").SetPosition({372, -624}), "forward", style::kGreen)
      .onClick.Connect(help, &HelpPanel::NextPage_btnOnClick);
}

void AddMarksPage(HelpPanel& help) {
  Node& page = AddPage(*help.pageScroll, 2, Tr("填数与笔记", "Pencil marks"));
  DrawEntry(AddLine(page, 0,
                    Tr("先点空格，再点数字。\n再点一次即可擦除。",
                       "Tap a cell, then a number. Tap the number again to rub it out.")),
            {3});
  DrawEntry(AddLine(page, 1,
                    Tr("拿不准？多填几个数字，\n它们会变成笔记。\n最后只留下一个。",
                       "Not sure? Enter several: they become pencil marks. Leave just one in the end.")),
            {3, 5});
  DrawHint(AddLine(page, 2,
                   Tr("在 6×6 和 9×9 中，\n灯泡可以帮你填一格。\n每次选关后可用一次。",
                      "On 6×6 and 9×9 the bulb fills in one cell, once for each visit from the list.")));
  style::IconButton(page.AddChild("PreviousPage_btn").SetPosition({-372, -624}), "back")
      .onClick.Connect(help, &HelpPanel::PreviousPage_btnOnClick);
}

}  // namespace

void BuildHelp(Node& root) {
  auto& help = root.Add<HelpPanel>();
  // It hides the board, whose header would show through its own.
  root.SetBlocksInput().Add<Panel>(style::kSkyTop).bottomColor = style::kSkyBottom;
  AddBackButton(root, "back").onClick.Connect(help, &HelpPanel::GoBack);
  AddTitle(root, Tr("玩法", "How to play"));

  // Set before the pages are added, because both page builders dereference help.pageScroll.
  help.pageScroll = root.AddChild("Scroll").SetY(-40).SetSize(kPageSize).Add<PageScroll>();
  help.pageScroll->Row().SetName("HelpImageBox");
  AddRulesPage(help);
  AddMarksPage(help);
}

}  // namespace dozen::Sudoku
