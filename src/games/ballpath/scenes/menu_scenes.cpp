// The home, world and level screens.
#include <fmt/format.h>

#include "engine/device.h"
#include "engine/ui/grid_layout.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/home_controller.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/select_level_controler.h"
#include "games/ballpath/play/world_controller.h"
#include "games/ballpath/scenes/scenes.h"
#include "kit/builders.h"
#include "kit/buttons.h"
#include "kit/utils.h"
#include "services/ballance_hint.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Wendary {
namespace {

constexpr const char* kClassicPicture = "Pictures/mode_classic";
constexpr const char* kStarPicture = "Pictures/mode_star";

// For the screen only, in the player's language. `NameOf` gives the fixed names that resource
// paths are made of, so the two must not be swapped.
std::string TitleOf(LevelMode mode) {
  return mode == LevelMode::Star ? Tr("星星模式", "Star") : Tr("经典模式", "Classic");
}

void AddModeCard(Node& node, HomeController& controller, LevelMode mode) {
  const bool isStar = mode == LevelMode::Star;
  // `isStar` is captured by value because it is gone once this function returns; the controller, a
  // component of the canvas, is captured by reference.
  style::CardButton(node.SetSize({468, 440})).onClick.Connect(controller, [&controller, isStar] {
    controller.OnClick(isStar ? HomeController::STAR : HomeController::CLASSIC);
  });
  node.AddChild("Picture").SetY(86).SetSize({360, 180}).Add<Image>(isStar ? kStarPicture : kClassicPicture);
  style::Label(node.AddChild("Text").SetY(-66), TitleOf(mode), style::kTitleType);
  style::Label(node.AddChild("Aim").SetY(-142).SetSize({420, 0}),
               isStar ? Tr("收集三颗星", "Collect three stars") : Tr("用最少的步数", "Use the fewest moves"),
               style::kSmallType, style::kQuietText);
}

void AddPlayButton(Node& node, HomeController& controller) {
  style::TextButton(node.SetSize({600, 176}), Tr("开始", "Play"), style::kGreen, "play")
      .onClick.Connect(controller, &HomeController::OnPlayClick);
  controller.playButton = node;
  // Added without a picture: the controller receives the image together with the names of both
  // icons and can show the one for the mode.
  controller.playIcon = node.AddChild("Mode").SetPosition({206, 4}).SetSize(96).Add<Image>();
  controller.starIcon = "Pictures/star";
  controller.classicIcon = "Pictures/ball";
}

void AddHomeFooter(Node& footer) {
  kit::SoundButton(footer.AddChild("Sound"));
  kit::MusicButton(footer.AddChild("Music"));
  // Without a store page in the settings there is nothing to open, so the footer then has two
  // buttons instead of three.
  if (!Device::Current().settings.storeDetailsUrl.empty()) {
    style::IconButton(footer.AddChild("Rate"), "heart").node().Add<kit::ButtonRate>();
  }
  // One column for each child keeps the buttons in a single row, whether two or three. It has to
  // follow the last `AddChild`, or a button would be left out.
  GridLayout{static_cast<int>(footer.Children().size()), Vec2(style::kControlSize), {64, 0}}.Arrange(footer);
}

/// The home scene has no position in the scene list, so the kit's own button cannot lead there.
class ButtonGotoHome : public kit::ButtonGotoScene {
 public:
  // Replaces the base's handler without calling it, so it has to play the click itself.
  void OnButtonClick() override {
    Sound::Click();
    kit::CUtils::LoadScene(kHomeScene, true);
  }
};

// Call it in ascending order and put nothing else in `list`, because `WorldItem` takes its world
// from its sibling index. `world` also indexes the accents, so a fifth world needs a fifth colour.
void AddWorldItem(Node& list, int world) {
  constexpr Color kAccents[] = {style::kGreen, style::kCyan, style::kPurple, style::kOrange};
  Node& node = list.AddChild(world == 0 ? "World_Item" : fmt::format("World_Item{}", world));
  const WorldName& name = kWorldNames[world];
  // Cards stand 360 apart, at 470, 110, -250 and -610; with a height of 312 that leaves gaps of
  // 48.
  const style::ChoiceCard card =
      style::Choice(node.SetY(470 - 360 * world).SetSize({984, 312}), Tr(name), kAccents[world]);
  card.title.node().SetName("WorldName");
  card.badge.AddChild("Picture").SetY(6).SetSize(170).Add<Image>(fmt::format("Pictures/world{}", world));

  auto& item = node.Add<WorldItem>();
  item.lockedImage = card.lock;
  item.progress = card.progress;
  item.progressBar = card.bar;
  // Starts where the progress bar starts. The two can share the place because `WorldItem::OnStart`
  // activates one and hides the other.
  item.lockedText =
      node.AddChild("Locked").SetPivot(Anchor::kLeft).AnchorAt(Anchor::kLeft, card.bar.node().Position());
  // The clamp keeps the index valid for world 0, which has no world before it and so names itself.
  const WorldName& before = kWorldNames[std::max(world - 1, 0)];
  style::Label(
      *item.lockedText,
      Tr(fmt::format("完成{}关卡后解锁", before.chinese), fmt::format("Finish {} to open", before.english)),
      42, style::kQuietText)
      .alignment = Anchor::kLeft;
}

/// The list fills the screen below the header, also where it is scaled down.
ScrollView& AddLevelList(Node& canvas) {
  const float scale = IsVeryTall() ? SelectLevelControler::kTallListScale : 1;
  // Dividing by the scale cancels the later shrinking: at a scale of 0.8, 1000 units become 1250
  // and still cover 1000 on the screen.
  const Vec2 size = (canvas.Size() - Vec2{0, style::kHeaderHeight}) / scale;
  // The header takes its height from the top alone, so the centre moves down by half of it and the
  // lower edge stays at the bottom of the canvas.
  Node& view = canvas.AddChild("Scroll View").SetY(-style::kHeaderHeight / 2).SetSize(size);
  return view.Add<ScrollView>(ScrollView::Axis::Vertical);
}

}  // namespace

void BuildHomeScene() {
  Node& canvas = AddStage();
  auto& controller = canvas.Add<HomeController>();
  canvas.Add<FirstSceneController>();

  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), "", "home");
  // The way back runs from the levels to the worlds, then to this home screen, and from here to
  // the hub.
  header.back.node().Add<kit::ButtonGotoScene>(kHubScene);
  CoinCounter(header.right);

  canvas.AddChild("Glow").SetY(520).SetSize(900).Add<Image>("Shapes/glow", style::kOrange.WithAlpha(0.16f));
  style::PopIn(canvas.AddChild("Logo").SetY(540).SetSize({540, 360}).Add<Image>("Pictures/logo").node());
  style::Label(canvas.AddChild("Title").SetY(250), Tr("滚球", "Wendary"), 130);
  AddPlayButton(canvas.AddChild("Play").SetY(20), controller);
  AddModeCard(canvas.AddChild("Classic").SetPosition({-258, -380}), controller, LevelMode::Classic);
  AddModeCard(canvas.AddChild("Star").SetPosition({258, -380}), controller, LevelMode::Star);
  AddHomeFooter(canvas.AddChild("Footer").SetY(-770));
}

void BuildWorldScene() {
  Node& canvas = AddStage();
  auto& controller = canvas.Add<WorldController>();
  // The mode is read while the scene is built, so a later change shows only after the scene is
  // built again.
  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), TitleOf(Prefs::currentMode()));
  header.back.node().Add<ButtonGotoHome>().useKeyCode = true;
  CoinCounter(header.right);

  controller.rootCanvas = canvas;
  // Holds the world buttons and nothing else: `BringWorldsIn` moves every child of it.
  controller.scrollContent = canvas.AddChild("Worlds");
  for (int world = 0; world < Const::NUMWORLD; ++world) AddWorldItem(*controller.scrollContent, world);
}

void BuildLevelScene() {
  // Four columns of 222 with gaps of 32 make 984, the width of a world card. Sixty levels fill 15
  // rows, 3778 high.
  constexpr GridLayout kGrid{4, {222, 222}, {32, 32}};
  Node& canvas = AddStage();
  auto& controller = canvas.Add<SelectLevelControler>();

  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), "");
  header.back.node().Add<kit::ButtonGotoScene>(kWorldScene, true).useKeyCode = true;
  // Raised by 24 to leave room for the mode's name below it.
  header.title.node().SetY(24).Add<ModeText>();
  style::Label(canvas.Child("Header").AddChild("Mode").SetY(-44), TitleOf(Prefs::currentMode()),
               style::kSmallType, style::kQuietText);
  CoinCounter(header.right);

  ScrollView& list = AddLevelList(canvas);
  Node& grid = list.Content().AddChild("Levels").SetPivot(Anchor::kTop).AnchorAt(Anchor::kTop, {0, -12});
  for (int level = 0; level < Const::NUMLEVEL; ++level) {
    // Node names count from 1 while levels count from 0, so level 0 is "Level1" and level 59 is
    // "Level60".
    Node& button = grid.AddChild(fmt::format("Level{}", level + 1)).SetSize(kGrid.cell);
    button.Add<style::LevelTile>();
    button.Add<LevelButton>();
  }
  // Has to come after the loop and before the next line, which takes the grid's height to decide
  // how far the list scrolls.
  kGrid.Arrange(grid);
  list.Content().SetSize({list.node().Size().x, grid.Size().y + 2 * style::kMargin});
  controller.scrollRect = list;
  controller.scrollContent = grid;
}

}  // namespace dozen::Wendary
