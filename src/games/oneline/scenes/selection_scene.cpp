// The list of worlds, the grid of levels and the notice of a locked world.
#include <fmt/core.h>

#include "engine/ui/grid_layout.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/scenery.h"
#include "games/oneline/play/ui_controller.h"
#include "games/oneline/rules/level_data.h"
#include "games/oneline/scenes/scenes.h"
#include "kit/builders.h"
#include "services/ballance_hint.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen::OneLine {
namespace {

void AddWorldItem(Node& item, int world, UIController& controller) {
  // Worlds count from 1 and the accents from 0; `at` throws for a world that has no accent.
  const style::ChoiceCard card = style::Choice(item, "", kWorldAccents.at(world - 1));
  card.badge.SetScale(1.25f).AddChild("Picture").SetY(4).SetSize(104).Add<Image>(
      fmt::format("Pictures/world{}", world), style::kInk);
  // The controller gets no references to the title, progress and lock. They are given fixed names,
  // and the last two are moved under "Button", so they can be found by path from the list that it
  // does get. Renaming or moving them breaks such a search.
  card.title.node().SetName("PackageName");
  Node& state = item.AddChild("Button").Stretch();
  card.progress.node().SetName("ProgressText").SetParent(&state);
  card.lock.SetName("Locked").SetParent(&state);
  card.button.onClick.Connect(controller, [&controller, world] {
    Sound::Click();
    controller.EnableStageScreen(world);
  });
}

void AddWorldScreen(Node& screen, UIController& controller) {
  constexpr float kPitch = 240;
  const style::HeaderBar header = style::Header(screen.AddChild("Header"), Tr("一笔画", "One Line"), "home");
  header.back.onClick.Connect(controller, &UIController::GoBack);
  CoinCounter(header.right);

  Node& list = screen.AddChild("Packages");
  controller.packagesContent = list;
  // The 3.5 is the middle of six rows, so the list is centred for six worlds: world 1 lies at 608
  // and a sixth would lie at -592. With a pitch of 240 and items 216 high, 24 units stay free
  // between neighbours.
  for (int world = 1; world <= LevelData::kWorldCount; ++world) {
    Node& item =
        list.AddChild(fmt::format("World{}", world)).SetY(kPitch * (3.5f - world) + 8).SetSize({984, 216});
    AddWorldItem(item, world, controller);
  }

  Node& footer = screen.AddChild("Footer").AnchorAt(Anchor::kBottom, {0, 130});
  kit::SoundButton(footer.AddChild("Sound").SetX(-190));
  kit::MusicButton(footer.AddChild("Music"));
  style::IconButton(footer.AddChild("Share").SetX(190), "share")
      .onClick.Connect(controller, &UIController::Share);
}

void AddLevelButton(Node& node, int level, UIController& controller) {
  Button& button = node.Add<Button>();
  // A disabled button keeps its full opacity, so a locked level looks as its own tile draws it and
  // is not faded as well.
  button.disabledAlpha = 1;
  button.onClick.Connect(controller, [&controller, level] { controller.LoadLevel(level); });

  // The tiles copy the node's size, so the node must have been sized before this function is
  // called. The parts for every state of the level are made together, and none of them is hidden
  // here.
  Node& locked = node.AddChild("Locked").SetSize(node.Size());
  style::Tile(locked, style::kCard);
  style::Icon(locked.AddChild("Icon").SetY(-36).SetSize(48), "lock", style::kQuietText.WithAlpha(0.6f));
  style::Tile(node.AddChild("Unlocked").SetSize(node.Size()), kWhite);
  style::Label(node.AddChild("Text"), "", style::kTitleType);
  style::Icon(node.AddChild("Passed").SetY(-36).SetSize(44), "check", style::kInk);

  // In the tile's lower corner, clear of a number of any width, of the lock and of the tiles around.
  Node& hint = node.AddChild("Hint").AnchorAt(Anchor::kBottomRight, {-32, 32}).SetSize(50);
  hint.Add<Panel>(style::kYellow, Panel::kRound);
  style::Icon(hint.AddChild("Icon").SetSize(34), "hint", style::kInk);
}

void AddLevelScreen(Node& screen, UIController& controller) {
  // Five columns of 176 with gaps of 26 are 5 * 176 + 4 * 26 = 984 wide, the same as the items in
  // the list of worlds.
  constexpr GridLayout kGrid{5, {176, 176}, {26, 26}};
  constexpr float kAbove = 20;
  const style::HeaderBar header = style::Header(screen.AddChild("Header"), "");
  header.back.onClick.Connect(controller, [&controller] {
    Sound::Click();
    controller.EnableWorldScreen();
  });
  controller.levelsTitle = header.title;
  CoinCounter(header.right);

  // Stretched before anything else, because the content's width and the grid's left edge are both
  // computed from the view's size.
  Node& view = screen.AddChild("Levels").Stretch({.top = style::kHeaderHeight});
  controller.levelsView = view.Add<ScrollView>(ScrollView::Axis::Vertical);
  const Vec2 size = kGrid.SizeFor(LevelData::totalLevelsPerWorld);
  // As wide as the view, so it scrolls only vertically. The height is the space above the grid,
  // the grid itself and a margin below the last row.
  Node& content = controller.levelsView->Content().SetSize({view.Size().x, kAbove + size.y + style::kMargin});
  controller.levelsContent = content;
  // Centres the grid across the view: in a view 1080 wide it begins at 48. The vertical part is
  // negative because positions go down from the content's top.
  const Vec2 corner{(view.Size().x - size.x) / 2, -kAbove};
  for (int level = 1; level <= LevelData::totalLevelsPerWorld; ++level) {
    Node& node = content.AddChild(fmt::format("Level{}", level));
    // Cells count from 0 and levels from 1. The node gets its size here, as an argument, and so
    // before AddLevelButton reads it.
    AddLevelButton(node.SetPosition(corner + kGrid.CellCentre(level - 1)).SetSize(kGrid.cell), level,
                   controller);
  }
}

UnlockPackageDialog& AddLockedNotice(Node& root) {
  auto& notice = root.Add<UnlockPackageDialog>();
  Node& card = DressPanel(root, {900, 800}, "");
  // DressPanel makes the "Title" child even for an empty title, and the dialog keeps its text to
  // fill in the world's name. The card therefore has to be dressed first.
  notice.worldNameText = card.Child("Title").Get<Text>();
  style::Icon(card.AddChild("Lock").SetY(120).SetSize(170), "lock", style::kYellow);
  notice.messageText = style::Paragraph(card.AddChild("Message").SetY(-24).SetSize({800, 0}), "",
                                        style::kBodyType, style::kText);
  style::Label(card.AddChild("Advice").SetY(-136).SetSize({800, 0}), Tr("继续加油！", "Keep going!"),
               style::kSmallType, style::kQuietText);
  style::TextButton(
      card.AddChild("Close").AnchorAt(Anchor::kBottom, {0, 136}).SetSize({412, style::kControlSize}),
      Tr("知道了", "OK"), style::kGreen)
      .onClick.Connect(notice, &UnlockPackageDialog::Close);
  return notice;
}

}  // namespace

void BuildSelectionScene() {
  Node& canvas = AddStage();
  auto& controller = canvas.Add<UIController>();
  canvas.AddChild("playBackGround")
      .Stretch()
      .Add<ScrollBackground>("Pictures/constellations", style::kQuietText.WithAlpha(0.07f))
      .scrollSpeed = 0.012f;

  // Both screens start inactive, so neither is seen until the controller switches one on. Each is
  // stored in the controller before its builder dereferences it.
  controller.worldScene = canvas.AddChild("WorldScreen").Stretch().SetActive(false);
  AddWorldScreen(*controller.worldScene, controller);
  controller.levelScreen = canvas.AddChild("LevelScreen").Stretch().SetActive(false);
  AddLevelScreen(*controller.levelScreen, controller);
  controller.unlockPackageDialog = AddLockedNotice(canvas.AddChild("UnlockPackageDialog"));
}

}  // namespace dozen::OneLine
