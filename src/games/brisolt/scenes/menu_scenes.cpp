// The world and level screens.
#include <fmt/core.h>

#include "engine/ui/grid_layout.h"
#include "games/brisolt/play/content.h"
#include "games/brisolt/play/game_state.h"
#include "games/brisolt/play/selection.h"
#include "games/brisolt/rules/level.h"
#include "games/brisolt/scenes/scenes.h"
#include "kit/builders.h"
#include "kit/day_action.h"
#include "services/ballance_hint.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Brisolt {
namespace {

// Shared by both menu screens, which differ in title, icon and the scene that the back button
// leads to. The bar is returned so that a caller can keep hold of the title.
style::HeaderBar AddHeader(Node& canvas, std::string title, std::string_view icon, int backTo) {
  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), std::move(title), icon);
  header.back.node().SetName("ButtonBack").Add<kit::ButtonGotoScene>(backTo).useKeyCode = true;
  CoinCounter(header.right);
  return header;
}

}  // namespace

void AddStage() {
  kit::KitOptions options;
  options.sounds = {"Sounds/pick", "Sounds/snap", "Sounds/slide", "Sounds/undo", "Sounds/complete"};
  options.music.musicClips = {"", "Music/drift", "Music/night"};
  // Pause and completion open this game's own templates, while the two gifts use the kit's.
  options.dialogs.baseDialogs = {{kit::DialogType::Pause, kPauseDialog},
                                 {kit::DialogType::Complete, kCompleteDialog},
                                 {kit::DialogType::DailyGift, kit::kDailyGiftDialog},
                                 {kit::DialogType::LevelGift, kit::kLevelGiftDialog}};
  // The options are moved away here, so every setting has to be made above.
  kit::AddSceneServices(std::move(options));
  style::Backdrop();
}

void BuildWorldScene() {
  // Indexed by world, so a further world needs its own accent here.
  constexpr Color kAccents[Const::kWorldCount] = {style::kGreen, style::kCyan, style::kPink, style::kOrange};
  AddStage();
  Node& canvas = style::DesignCanvas(NewNode("Canvas"));
  auto& controller = canvas.Add<WorldController>();
  auto& dailyGift = canvas.Add<kit::DayAction>(kit::kDailyGiftAction);
  dailyGift.delay = kGiftDelay;
  dailyGift.onActionReached.Connect(controller, &WorldController::OnDailyGiftReached);
  AddHeader(canvas, Tr("六角拼图", "Brisolt"), "home", kHubScene);

  Node& worlds = canvas.AddChild("Worlds");
  for (int index = 0; index < Const::kWorldCount; ++index) {
    // Node names lag behind the world numbers: "World" is the first world and "World1" the second,
    // while the title and picture use `index + 1`.
    Node& node = worlds.AddChild(index == 0 ? "World" : fmt::format("World{}", index));
    // Cards stand at 470, 110, -250 and -610; with a height of 312 that leaves 48 between them.
    const style::ChoiceCard card = style::Choice(node.SetY(470 - 360 * index).SetSize({984, 312}),
                                                 WorldName(index + 1), kAccents[index]);
    card.title.fontSize = 50 * kUnit;
    card.badge.AddChild("Picture").SetY(6).SetSize(172).Add<Image>(fmt::format("Tiles/world{}", index + 1));
    auto& button = node.Add<ButtonWorld>();
    // The card owns the look, and the button is handed the two parts that show progress.
    button.progressText = card.progress;
    button.progressBar = card.bar;
    style::PopIn(node, 0.05f * index);
  }
}

void BuildLevelScene() {
  // Whole division, so `kLevelsPerPage` must divide `MAX_LEVEL`. With 16 a page this would give 3,
  // while the loop below would build four pages and run on to Level64.
  constexpr int kPages = Const::MAX_LEVEL / kLevelsPerPage;
  constexpr GridLayout kGrid{4, {222, 240}, {32, 36}};
  AddStage();
  Node& canvas = style::DesignCanvas(NewNode("Canvas"));
  auto& controller = canvas.Add<SelectLevelController>();
  controller.music = Music::Type::MainMusic;
  controller.worldText = AddHeader(canvas, "", "back", kWorldScene).title;
  // The controller places the title from the top of the screen, so it hangs from there.
  Node& titleHolder = canvas.Child("Header").AddChild("TitleHolder").SetY(44 * kUnit);
  // The holder's 44 units up and these 44 down cancel out, so the title starts at the header's own
  // height.
  controller.worldText->node().SetParent(&titleHolder).SetY(-44 * kUnit);

  // Made before the pager, which needs the "Dots" node inside it.
  Node& footer = canvas.AddChild("Footer").AnchorAt(Anchor::kBottom, {0, 140});
  Node& view = canvas.AddChild("ScrollView").SetSize({style::kDesignSize.x, 1400});
  kit::SnapScrollRect& pager = kit::PagingView(view, footer.AddChild("Dots"), kPages);
  controller.scroll = pager;
  kit::PagingArrows(footer, pager);

  // The grid's top left corner as seen from the middle of the page, which centres the whole block
  // of tiles.
  const Vec2 corner = kGrid.SizeFor(kLevelsPerPage) * Vec2{-0.5f, 0.5f};
  // The inner loop advances `level`, a page at a time. Since it is raised before use, names run
  // from Level1 to Level60.
  for (int level = 0; level < Const::MAX_LEVEL;) {
    Node& page = kit::AddPage(pager);
    for (int i = 0; i < kLevelsPerPage; ++i) {
      Node& tile = page.AddChild(fmt::format("Level{}", ++level))
                       .SetPosition(corner + kGrid.CellCentre(i))
                       .SetSize(kGrid.cell);
      tile.Add<style::LevelTile>();
      style::Icon(tile.AddChild("Passed").SetY(-68).SetSize(48), "check", style::kGreen);
      tile.Add<ButtonLevel>();
    }
  }
}

}  // namespace dozen::Brisolt
