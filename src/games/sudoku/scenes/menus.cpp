// The scene, the main menu and the level lists.
#include <fmt/core.h>

#include "engine/scenes.h"
#include "engine/ui/canvas.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/game_facade.h"
#include "games/sudoku/play/level_selection_panel.h"
#include "games/sudoku/play/main_menu_panel.h"
#include "games/sudoku/scenes/scenes.h"
#include "services/music.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::Sudoku {
namespace {

// Size of the scroll's window and of each page in it; BuildLevelPage uses the same value, so the
// two stay equal.
constexpr Vec2 kPageSize{1080, 1260};
// Five columns take 5 * 184 + 4 * 16 = 984 of the page's 1080. Seven rows take 7 * 164 + 6 * 16 =
// 1244 of its 1260, so a larger cell or spacing costs a row.
constexpr GridLayout kPageLayout{.columns = 5, .cell = {184, 164}, .spacing = {16, 16}};

// The side is printed twice, as in "6×6 Medium". ForSize picks the name by type, so the names must
// run from the smallest board to the largest.
std::string TitleOf(GameType type) {
  const std::array names{Tr("四宫", "Mini"), Tr("六宫", "Medium"), Tr("九宫", "Classic")};
  return fmt::format("{0}×{0} {1}", SizeOf(type).side, ForSize(names, type));
}

void AddSizeButton(Node& parent, MainMenuPanel& menu, GameType type) {
  // Steps of 410 between cards 350 high leave gaps of 60. The order is again that of the sizes.
  static constexpr std::array<float, 3> kHeights{390, -20, -430};
  const SizeContent& content = ContentOf(type);
  Node& node =
      parent.AddChild(fmt::format("{}_btn", content.word)).SetY(ForSize(kHeights, type)).SetSize({984, 350});

  const style::ChoiceCard card = style::Choice(node, TitleOf(type), content.accent);
  card.badge.AddChild("Picture").SetY(9).SetSize(200).Add<Image>(
      fmt::format("Pictures/size{}", SizeOf(type).side));
  card.progress.node().SetName(fmt::format("ScheduleText_{}", content.word));
  // The type is captured by value, since the parameter is gone by the time of a tap. The menu is
  // captured by reference and is also the receiver given to Connect.
  card.button.onClick.Connect(menu, [&menu, type] { menu.ChooseSize(type); });
  // Hands the menu the parts of this card that show progress, filed under its size.
  ForSize(menu.sizeButtons, type) = {node, card.progress, card.bar};
}

}  // namespace

void BuildScene() {
  style::Backdrop();
  NewNode("Canvas").Add<Canvas>(LayoutSize());
  AddSoundPlayer();
  Music& music = AddMusicPlayer({.musicClips = {"Music/drift"}});
  // Music starts from the signal that a scene has loaded, not while this one is still being built.
  Scenes::OnLoaded().Connect(music, [] { Music::Play(); });
  NewNode("GameFacade").Add<GameFacade>();
}

Button& AddBackButton(Node& screen, std::string_view icon) {
  // Half the header's height, used as the distance from the left edge and from the top. AddTitle
  // uses the same drop, so button and title share the header's centre line.
  constexpr float kInset = style::kHeaderHeight / 2;
  return style::IconButton(screen.AddChild("GoBack_btn").AnchorAt(Anchor::kTopLeft, {kInset, -kInset}), icon);
}

Node& AddTitle(Node& screen, std::string title) {
  Node& node = screen.AddChild("Title").AnchorAt(Anchor::kTop, {0, -style::kHeaderHeight / 2});
  style::Label(node.SetSize({640, style::kControlSize}), std::move(title), style::kTitleType);
  return node;
}

void BuildMainMenu(Node& root) {
  auto& menu = root.Add<MainMenuPanel>();
  AddBackButton(root, "home").onClick.Connect(menu, &MainMenuPanel::GoBack);
  // The title dips when it is pressed, and does nothing more.
  Node& title = AddTitle(root, Tr("数独", "Sudoku")).SetName("Sudoku_btn");
  // AddTitle has already set the ordinary title size; this replaces it for the main menu alone.
  title.Get<Text>().fontSize = style::kDisplayType;
  title.Add<Button>();

  Node& sizes = root.AddChild("SudokuModeSelectionPanel");
  for (const BoardSize& size : kBoardSizes) AddSizeButton(sizes, menu, size.type);
}

// Expects a list component that already sits on its node, because the title is chosen by
// list.type. It fills in the handles that the list works with: scroll, page box, page text and
// notice.
void DressLevelList(LevelSelectionPanel& list) {
  Node& root = list.node();
  AddBackButton(root, "back").onClick.Connect(list, &LevelSelectionPanel::GoBack_btnOnClick);
  AddTitle(root, TitleOf(list.type));

  list.pageLayout = kPageLayout;
  list.pageScroll = root.AddChild("PageScroll").SetY(66).SetSize(kPageSize).Add<PageScroll>();
  list.pageScroll->Row().SetName("LevelPagesBox");
  // Built hidden, so a list that loads normally need not touch it.
  list.emptyNotice = root.AddChild("EmptyNotice").SetActive(false);
  style::Label(*list.emptyNotice, Tr("这些关卡无法加载。", "These levels could not be loaded."),
               style::kBodyType, style::kQuietText);

  Node& box = root.AddChild("SelectPageBox").AnchorAt(Anchor::kBottom, {0, 250});
  list.selectPageBox = box;
  style::IconButton(box.AddChild("PreviousPage_btn").SetX(-240), "back")
      .onClick.Connect(list, &LevelSelectionPanel::PreviousPage_btnOnClick);
  style::IconButton(box.AddChild("NextPage_btn").SetX(240), "forward")
      .onClick.Connect(list, &LevelSelectionPanel::NextPage_btnOnClick);
  Node& recess = box.AddChild("PageTextBG").SetSize({260, 104});
  style::Hollow(recess, Panel::kRound);
  list.pageText = style::Label(recess.AddChild("PageText"), "", style::kButtonType);
}

void BuildLevelPage(Node& root) { root.SetSize(kPageSize); }

void BuildLevelItem(Node& root) {
  // The best time, the lock and the play icon share this line and the same centre, so they overlap
  // unless the item shows just one of them.
  constexpr float kLowerLine = -32;
  auto& item = root.SetSize(kPageLayout.cell).Add<LevelItem>();
  item.button = style::CardButton(root);
  item.button->disabledAlpha = 0.8f;
  item.button->onClick.Connect(item, &LevelItem::PlayGame);
  // Fetched after CardButton has dressed the node, so the radius set here is the one that stays.
  item.background = root.Get<Panel>();
  item.background->radius = 32;

  item.levelText = style::Label(root.AddChild("LevelText").SetY(32), "", 60);
  item.bestClearanceTimeText =
      style::Label(root.AddChild("BestClearanceTimeText").SetY(kLowerLine).SetSize({168, 0}), "", 36);
  item.lockImage = root.AddChild("LockImage").SetY(kLowerLine).SetSize(48);
  style::Icon(*item.lockImage, "lock", style::kQuietText.WithAlpha(0.6f));
  item.playImage = root.AddChild("PlayImage").SetY(kLowerLine).SetSize(48);
  style::Icon(*item.playImage, "play", style::kInk);
}

}  // namespace dozen::Sudoku
