// The difficulty panel and the level grid.
#include <fmt/core.h>

#include "engine/ui/grid_layout.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/level_menu.h"
#include "games/shikaku/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::shikaku {
namespace {

constexpr int kLevelsPerPage = 25;
// 50 / 25 gives 2 pages. The division drops a remainder, so totalLevel has to stay a multiple of
// kLevelsPerPage, or the last levels get no button.
constexpr int kPages = totalLevel / kLevelsPerPage;
// Five columns of 176 and four gaps of 26 make 984, the width of a difficulty card; five rows make
// 1184.
constexpr GridLayout kPageLayout{.columns = 5, .cell = {176, 216}, .spacing = {26, 26}};
/// 33 on a canvas half as wide.
constexpr float kLevelType = 66;

// The number counts from 1 and stands in both the node's name and its label, as clickLevel is
// given only the node. AddPages calls this in ascending order, so level n is element n - 1 of
// levelButtons.
void AddLevelButton(Node& page, LevelMenu& menu, int number) {
  Node& node = page.AddChild(fmt::format("level{}", number)).SetSize(kPageLayout.cell);
  style::Tile(node, style::kRaised);
  OnClickWithNode(node.Add<Button>(), menu, &LevelMenu::clickLevel);
  style::Label(node.AddChild("Text").SetY(10), std::to_string(number), kLevelType);
  style::Icon(node.AddChild("solved").SetY(-56).SetSize(44), "check", style::kInk);
  menu.levelButtons.emplace_back(node);
}

LevelPages& AddPages(Node& root, LevelMenu& menu) {
  Node& view = root.AddChild("mainContainer").SetSize(kPageLayout.SizeFor(kLevelsPerPage));
  // Stretched across and clipped, so that the neighbouring page stays out of sight.
  auto& paging = view.AnchorAt(Anchor::kCentre, {0, 110}).StretchAcross().SetClips().Add<LevelPages>();
  Node& strip = view.AddChild("btnParent");
  for (int index = 0; index < kPages; ++index) {
    // Pages lie one canvas width apart, so the root must have its size by now.
    Node& page = strip.AddChild(fmt::format("page{}", index)).SetX(index * root.Size().x);
    // The page at index 1 starts with level 1 * 25 + 1 = 26.
    for (int n = 1; n <= kLevelsPerPage; ++n) AddLevelButton(page, menu, index * kLevelsPerPage + n);
    // Comes after the loop, to place the buttons that the page then holds.
    kPageLayout.Arrange(page);
    paging.gContainer.emplace_back(page);
  }
  return paging;
}

void AddControlBar(Node& bar, LevelMenu& menu, LevelPages& paging) {
  constexpr float kDotPitch = 84, kDotSize = 28, kArrowX = 210;
  for (int index = 0; index < kPages; ++index) {
    // Centres the row: two dots lie at -42 and 42. With an integer 2 the half would be lost and
    // they would lie at 0 and 84.
    Node& place = bar.AddChild(fmt::format("dot_{}", index)).SetX((index - (kPages - 1) / 2.f) * kDotPitch);
    // A margin of 28 round a dot of 28 makes a target of 84, the pitch, so neighbouring targets
    // meet without overlapping.
    Node& dot = place.AddChild("dot").SetSize(kDotSize).SetHitMargin((kDotPitch - kDotSize) / 2);
    paging.pageDots.emplace_back(dot.Add<Panel>(kWhite, Panel::kRound));
    // The clicked node is called "dot" on each page; the index is in its parent's name and in the
    // order of pageDots.
    OnClickWithNode(dot.Add<Button>(), paging, &LevelPages::clickDot);
  }
  style::IconButton(bar.AddChild("btnLeft").SetX(-kArrowX), "back", style::kCard)
      .onClick.Connect(paging, &LevelPages::GoLeft);
  style::IconButton(bar.AddChild("btnRight").SetX(kArrowX), "forward", style::kCard)
      .onClick.Connect(paging, &LevelPages::GoRight);
  Localize(style::TextButton(bar.AddChild("confirm").SetY(-190).SetSize({620, 144}), "", style::kGreen),
           "continue")
      .onClick.Connect(menu, &LevelMenu::continueLevel);
}

void AddDifficultyPanel(Node& middle, LevelMenu& menu) {
  // Indexed by difficulty, as kDifficultyNames is, so a higher kDifficulties needs a further entry
  // in both.
  constexpr Color kAccents[] = {style::kGreen, style::kCyan, style::kPurple, style::kOrange, style::kRed};
  constexpr float kTop = 540, kPitch = 312;

  middle.Stretch().SetBlocksInput().Add<Panel>(style::kSkyTop).bottomColor = style::kSkyBottom;
  const style::HeaderBar header = style::Header(middle.AddChild("Header"), "", "home");
  header.back.node().SetName("btnHome");
  header.back.onClick.Connect(menu, &LevelMenu::backMain);
  header.title.node().SetName("txttitle").SetSize({680, 0});
  Localize(header.title, "levelTitle");

  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    const char* name = kDifficultyNames[difficulty];
    Node& node = middle.AddChild(name).SetY(kTop - kPitch * difficulty).SetSize({984, 276});
    const style::ChoiceCard card = style::Choice(node, "", kAccents[difficulty]);
    Localize(card.title, name);
    card.badge.AddChild("Picture").SetY(6).SetSize(132).Add<Image>(
        fmt::format("Pictures/difficulty{}", difficulty));
    OnClickWithNode(card.button, menu, &LevelMenu::selectDifficulty);
    // Pushed in order, so that an element's index is its difficulty.
    menu.progress.push_back({card.progress, card.bar});
    style::PopIn(node, 0.05f * difficulty);
  }
}

}  // namespace

// Sets menu.paging and menu.middle before the calls that dereference them. There are two ways
// back: the header over the grid leads to chooseDiff, the one in the difficulty panel to backMain.
void BuildLevelMenu() {
  AddStage();
  Node& root = style::DesignCanvas(NewNode(kLevelMenuRoot));
  auto& menu = root.Add<LevelMenu>();

  const style::HeaderBar header = style::Header(root.AddChild("Header"), "");
  header.back.node().SetName("btnDiff");
  header.back.onClick.Connect(menu, &LevelMenu::chooseDiff);
  menu.difficultyLabel = header.title;
  menu.solvedLabel = style::Counter(header.right.SetSize({260, 96}), "Icons/check", style::kCyan);

  menu.paging = AddPages(root, menu);
  AddControlBar(root.AddChild("controlbar").SetY(-600), menu, *menu.paging);
  menu.middle = root.AddChild("middle");
  AddDifficultyPanel(*menu.middle, menu);
}

}  // namespace dozen::shikaku
