// The title, world and level screens.
#include <fmt/core.h>

#include "games/klotski/play/content.h"
#include "games/klotski/play/home_controller.h"
#include "games/klotski/play/level_button.h"
#include "games/klotski/play/level_controller.h"
#include "games/klotski/play/scenery.h"
#include "games/klotski/play/select_level_controller.h"
#include "games/klotski/play/world_controller.h"
#include "games/klotski/rules/const.h"
#include "games/klotski/scenes/scenes.h"
#include "kit/builders.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Klotski {
namespace {

// Builds one world's card and appends its parts to the controller's lists. `ShowWorld` later picks
// them by index, so cards must be added in world order, exactly once each.
void AddWorldCard(Node& canvas, WorldController& controller, int index) {
  // One colour per world, picked by an unchecked index: a larger `kWorldCount` needs more entries
  // here.
  constexpr Color kAccents[] = {style::kGreen, style::kCyan, style::kPurple, style::kOrange};

  // Cards lie at 470, 110, -250 and -610. Being 312 high and 360 apart, they leave 48 between
  // them.
  Node& node = canvas.AddChild(fmt::format("World{}", index + 1)).SetY(470 - 360 * index).SetSize({984, 312});
  const style::ChoiceCard card = style::Choice(node, WorldName(index + 1), kAccents[index]);
  card.badge.AddChild("Picture").SetY(6).SetSize(164).Add<Image>(fmt::format("Pictures/world{}", index + 1));
  // `index` is captured by value because the handler runs after this call has ended. The
  // controller is a component of the canvas, so a reference to it will do.
  card.button.onClick.Connect(controller, [&controller, index] { controller.StartWorld(index); });

  const int stars = Const::UNLOCK_STAR[index];
  // The price takes the place of the progress bar. They can share it because `ShowWorld` hides the
  // bar while the world is locked and the price once it is open. The 68 leaves room for the star
  // in front of the text.
  Node& needed = node.AddChild("Needed")
                     .SetPivot(Anchor::kLeft)
                     .AnchorAt(Anchor::kLeft, card.bar.node().Position() + Vec2{68, 0});
  Text& price =
      style::Label(needed, Tr(fmt::format("{} 颗星解锁", stars), fmt::format("{} stars to open", stars)),
                   style::kBodyType, style::kQuietText);
  price.alignment = Anchor::kLeft;
  needed.AddChild("Star").SetX(-42).SetSize(52).Add<Image>("Shapes/star", style::kYellow);

  controller.currentLevels.emplace_back(card.progress);
  controller.progressBars.emplace_back(card.bar);
  controller.numStarUnlocks.emplace_back(price);
  controller.lockItems.emplace_back(card.lock);
  style::PopIn(node, 0.05f * index);
}

}  // namespace

// Builds the title screen and joins its play button and two switches to `HomeController`.
void BuildHomeScene() {
  AddStage();
  Node& canvas = style::DesignCanvas(NewNode("Canvas"));
  auto& controller = canvas.Add<HomeController>();

  // Two by four in each quadrant makes 4 columns and 8 rows, 32 tiles in all, which are created
  // when the component starts.
  canvas.AddChild("Pattern").Add<GridTile>("Pictures/pattern", 2, 4);
  canvas.AddChild("Logo").SetY(400).SetSize(420).Add<Image>("Pictures/logo");
  style::Label(canvas.AddChild("Title").SetY(70), Tr("华容道", "Klotski"), 130);
  style::IconButton(canvas.AddChild("Play").SetY(-220).SetSize(240), "play", style::kGreen)
      .onClick.Connect(controller, &HomeController::OnPlayClick);

  controller.soundToggle =
      style::IconToggle(canvas.AddChild("Sound").SetPosition({-110, -540}), "sound_on", "sound_off");
  controller.soundToggle->onValueChanged.Connect(controller, &HomeController::OnSoundChanged);
  controller.musicToggle =
      style::IconToggle(canvas.AddChild("Music").SetPosition({110, -540}), "music_on", "music_off");
  controller.musicToggle->onValueChanged.Connect(controller, &HomeController::OnMusicChanged);
}

// Builds the world screen. The star counter and the cards are left without their player's numbers,
// which `WorldController::OnStart` fills in.
void BuildWorldScene() {
  AddStage();
  Node& canvas = style::DesignCanvas(NewNode("Canvas"));
  auto& controller = canvas.Add<WorldController>();

  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), Tr("华容道", "Klotski"), "home");
  header.back.onClick.Connect(controller, &WorldController::OnHomeClick);
  controller.totalStarText = style::Counter(header.right.SetSize({230, 96}), "Shapes/star", style::kYellow);
  for (int index = 0; index < Const::kWorldCount; ++index) AddWorldCard(canvas, controller, index);
}

// Builds the level screen's frame without any level buttons; `SelectLevelController::OnStart`
// makes those inside `levelRegion`. The scroller goes on a canvas of its own, apart from the
// header and footer.
void BuildLevelScene() {
  AddStage();
  Node& page = style::GrowingCanvas(NewNode("Levels"));
  Node& canvas = style::DesignCanvas(NewNode("Canvas"));
  auto& controller = canvas.Add<SelectLevelController>();

  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), "");
  header.back.onClick.Connect(controller, &SelectLevelController::OnBackClick);
  controller.titleText = header.title;
  controller.starText = style::Counter(header.right.SetSize({310, 96}), "Shapes/star", style::kYellow);

  Node& footer = canvas.AddChild("Footer").AnchorAt(Anchor::kBottom, {0, 140}).StretchAcross(style::kMargin);
  // The controller works out its pages from the same table and the same current world, so the dots
  // agree with the pages it sets up. For 64 levels that is (64 + 15) / 16 = 4. The current world
  // must be from 1 to 4 for the lookup to stay inside the table.
  const int levels = Const::WORLD_LEVELS[LevelController::GetCurrentWorld() - 1];
  // The view is exactly one page in size, the same measure by which the controller spaces its
  // pages.
  Node& view = page.AddChild("ScrollView").SetSize(SelectLevelController::kPageSize * kUnit);
  kit::SnapScrollRect& pager =
      kit::PagingView(view, footer.AddChild("Dots").SetY(30), SelectLevelController::PagesFor(levels));
  controller.scrollRect = pager;
  controller.scrollViewContent = pager.scroll->Content();
  // Pivot and anchor on the left put the origin at the middle of the left edge. Button positions
  // are counted from there, so they hold however wide the region becomes.
  controller.levelRegion =
      pager.scroll->Content().AddChild("LevelRegion").SetPivot(Anchor::kLeft).AnchorAt(Anchor::kLeft);
  controller.pageIndexText =
      style::Label(footer.AddChild("PageIndex").SetY(-24), "", style::kSmallType, style::kQuietText);

  kit::PagingArrows(footer, pager);
  // Half a control's width inwards from the footer's right edge.
  style::IconButton(footer.AddChild("Shop").AnchorAt(Anchor::kRight, {-style::kControlSize / 2, 0}), "store")
      .onClick.Connect(controller, &SelectLevelController::ShowShopDialog);
}

// Builds a level button and hands its parts and colours to `LevelButton`.
void BuildLevelButton(Node& root) {
  constexpr float kPreview = LevelButton::kPreviewSide * kUnit;

  auto& level = root.SetSize({228, 316}).Add<LevelButton>();
  level.passLevelColor = style::kRaised;
  level.currentLevelColor = style::kGreen;
  level.button = style::CardButton(root);
  level.button->disabledAlpha = 0.7f;
  level.button->onClick.Connect(level, &LevelButton::OnClick);
  // The panel is looked up on `root` after `CardButton` has dressed it, so this cannot move above
  // that call.
  level.background = root.Get<Panel>();
  level.background->radius = 36;

  level.number = style::Label(root.AddChild("Text").SetY(120), "", 48);
  // The frame is 16 larger than the preview, a border of 8 on each side.
  Node& frame = root.AddChild("Frame").SetY(2).SetSize(kPreview + 16);
  frame.Add<Panel>(style::kSkyTop, 18);
  // Shifting by half the side moves the preview's origin from the middle of the frame to its lower
  // left corner, which is also where a board's cell (0, 0) lies.
  level.frameRegion =
      style::InUnitsOf(frame.AddChild("Preview").SetPosition(Vec2(-kPreview / 2)), kCanvasWidth);
  // Stars, lock and play icon all sit at the same spot under the preview, so showing two of them
  // together would make them overlap.
  level.stars = root.AddChild("Stars").SetY(-114).Add<style::StarRow>(46);
  level.lock = style::Icon(root.AddChild("Lock").SetY(-114).SetSize(50), "lock", style::kQuietText).node();
  level.play = style::Icon(root.AddChild("Play").SetY(-114).SetSize(50), "play", style::kInk).node();
}

}  // namespace dozen::Klotski
