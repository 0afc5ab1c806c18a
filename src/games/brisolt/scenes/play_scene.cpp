// The play scene and its dialogs.
#include "games/brisolt/play/complete_dialog.h"
#include "games/brisolt/play/content.h"
#include "games/brisolt/play/main_controller.h"
#include "games/brisolt/scenes/scenes.h"
#include "kit/builders.h"
#include "kit/buttons.h"
#include "kit/stock_dialogs.h"
#include "services/ballance_hint.h"
#include "services/hint_button.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Brisolt {
namespace {

/// The back key presses the button.
class PauseButton : public kit::ButtonOpenDialog {
 public:
  PauseButton() : ButtonOpenDialog(kit::DialogType::Pause) {}

 protected:
  // Polled at each update, and a press takes the same path as a tap on the button.
  void OnUpdate() override {
    if (kit::TakeScreenKey()) OnButtonClick();
  }
};

// Builds the two halves of the table and gives `TileRegion` a node for each layer it fills. The
// component sits on the board but also holds nodes of the tray, so both must belong to the same
// table.
TileRegion& AddBoardAndTray(Node& table) {
  constexpr float kBoardY = 215, kTrayY = -272;
  // The frame is a sibling of the tray, not its parent; sharing `kTrayY` keeps the two aligned.
  style::Hollow(table.AddChild("TrayFrame").SetY(kTrayY).SetSize({656, 356}), 30);
  Node& tray = table.AddChild("Tray").SetY(kTrayY);
  Node& board = table.AddChild("Board").SetY(kBoardY);

  auto& region = board.Add<TileRegion>();
  region.bottomRegion = tray;
  region.bottomRegionBGTransform = tray.AddChild("Places");
  // Board and tray each have a child called "Pieces", so a search by name has to start from the
  // right parent.
  region.piecesBottomTransform = tray.AddChild("Pieces");
  region.backgroundTilesTransform = board.AddChild("Cells");
  region.highlightsTransform = board.AddChild("Highlights");
  region.piecesTransform = board.AddChild("Pieces");
  // The hint layer takes no input, so a hint shown over the board does not get in the way of the
  // pieces. The chain ends in `node()` to get from the effect back to its node.
  region.hintPiecesTransform = board.AddChild("Hints").SetInteractable(false).Add<HintEffect>().node();
  // Ordered one above the canvas, so that a dragged piece is not hidden by the rest of the screen.
  region.dragRegion = board.AddChild("Held").SetOrder(Order::kCanvas + 1);
  return region;
}

}  // namespace

// The controller is created early because the header, table and footer are then wired to it. It
// gets the title and notice as empty labels to fill in.
void BuildPlayScene() {
  AddStage();
  Node& canvas = style::DesignCanvas(NewNode("MainUI"));
  auto& controller = canvas.Add<MainController>();
  controller.music = Music::Type::MainMusic2;

  const style::HeaderBar header = style::Header(canvas.AddChild("Header"), "", "pause");
  // Unlike the menus' back button, this one opens the pause dialog instead of leaving the scene.
  header.back.node().Add<PauseButton>();
  controller.levelText = header.title;
  CoinCounter(header.right.SetSize({250, 96})).node().SetName("balance");

  Node& frame = canvas.AddChild("Frame").SetSize(style::kDesignSize);
  // The table has its own units, based on `kCanvasWidth`, so the numbers in `AddBoardAndTray`
  // cannot be compared with the frame's.
  controller.tileRegion = AddBoardAndTray(style::InUnitsOf(frame.AddChild("Table"), kCanvasWidth));
  controller.notice = style::Label(frame.AddChild("Notice").SetY(660).SetSize({900, 0}), "", style::kBodyType,
                                   style::kQuietText);

  // Hung from the top edge, hence the negative offset downwards.
  Node& footer = frame.AddChild("Footer").AnchorAt(Anchor::kTop, {0, -1166 * kUnit});
  style::ToolButton(footer.AddChild("Replay").SetX(-130), "replay")
      .onClick.Connect(controller, &MainController::Replay);
  HintButton(footer.AddChild("Hint").SetX(130)).onClick.Connect(controller, &MainController::ShowHint);
}

void BuildPauseDialog(Node& root) {
  auto& dialog = kit::DressDialog<kit::PauseDialog>(root, {900, 800}, Tr("暂停", "Pause"));
  // The controller is looked up when replay is pressed, not when the dialog is built, and it must
  // exist by then.
  dialog.onReplay = [] { MainController::instance()->Replay(); };
  Node& card = dialog.Content();
  kit::SoundSwitchRow(card.AddChild("Sound").SetY(110).SetSize({740, 132}));
  kit::MusicSwitchRow(card.AddChild("Music").SetY(-40).SetSize({740, 132}));

  const style::LevelActions actions = style::LevelActionRow(card, "Continue", Tr("继续", "Continue"));
  // Leaves for the level screen directly, whereas the completion dialog sends its menu button
  // through its own method.
  actions.menu.node().Add<kit::ButtonGotoScene>(kLevelScene);
  actions.replay.onClick.Connect(dialog, &kit::PauseDialog::OnReplayClick);
  // Going on from a pause needs nothing more than closing the dialog.
  actions.wayOn.onClick.Connect(dialog, &kit::Dialog::Close);
}

// Uses the same row of three buttons as the pause dialog, but all of them report to
// `CompleteDialog`, which decides what follows.
void BuildCompleteDialog(Node& root) {
  auto& dialog = kit::DressDialog<CompleteDialog>(root, {900, 900}, Tr("恭喜过关", "Completed"));
  Node& card = dialog.Content();
  style::Trophy(card.AddChild("Trophy").SetY(40));

  const style::LevelActions actions = style::LevelActionRow(card, "Next", Tr("下一关", "Next"));
  actions.menu.onClick.Connect(dialog, &CompleteDialog::OnMenuClick);
  actions.replay.onClick.Connect(dialog, &CompleteDialog::OnReplayClick);
  actions.wayOn.onClick.Connect(dialog, &CompleteDialog::OnNextClick);
}

}  // namespace dozen::Brisolt
