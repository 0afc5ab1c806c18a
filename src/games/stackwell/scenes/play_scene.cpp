// The well, the score above it and the buttons below.
#include "engine/device.h"
#include "games/stackwell/play/player_input_manager.h"
#include "games/stackwell/play/well_view.h"
#include "games/stackwell/scenes/scenes.h"
#include "services/config.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Stackwell {
namespace {

// Builds the play scene: the managers and camera first, then the well, the in-game screen with its
// score, next piece and buttons, and last the popups. The builders link components through plain
// fields, so each object must exist, and have its own links set, before a later step reads them.
// GameManager is the hub that the well, the input and the screens point to, while button presses
// go to PlayerInputManager or to the screen's own component.
constexpr Vec2 kWellSize{kColumns, kRows};
// Cells are centred on whole coordinates, so the columns' centres run from 0 to 9 and the rows'
// from 0 to 19, and the middle is (4.5, 9.5).
constexpr Vec2 kWellCentre = (kWellSize - 1.f) / 2.f;

/// The score's labels are placed in the units of a canvas this wide.
constexpr float kScoreCanvasWidth = 1800;

/// The camera and the back key on it.
void AddCamera(GameManager& game) {
  Node& eye = NewNode("Main Camera").SetPosition(kWellCentre + Vec2{0, -0.2f});
  game.camera = eye.Add<CameraManager>();
  game.camera->main = eye.Add<Camera>(CameraManager::_mainMenuSize);
  eye.Add<CameraShake>();
}

void AddWell(GameManager& game) {
  Node& frame =
      NewNode("WellFrame").SetPosition(kWellCentre + Vec2{0, -0.09f}).SetSize(kWellSize + Vec2{0.6f, 0.78f});
  Panel& card = style::Card(frame);
  card.radius = 0.5f;
  card.lip = 0.18f;

  // The well clips because a piece can reach above it: most templates enter with blocks in row 20,
  // one above the top row.
  Node& well = NewNode("Well").SetPosition(kWellCentre).SetSize(kWellSize).SetClips();
  well.Add<Image>("Sprites/Cells");
  // The holder's offset cancels the well's own position, so a child placed at (3, 7) in it lies on
  // cell (3, 7).
  well.AddChild("blockHolder").SetPosition(-kWellCentre).Add<WellView>().game = game;
}

// `ui.game` must be set before this is called, since its signals are connected here.
void AddScore(Node& node, InGameUI& ui) {
  const bool isPad = Config::SharedConfig().isPad;
  style::InUnitsOf(node.AnchorAt(Anchor::kTop, {0, -114}), kScoreCanvasWidth);
  style::Label(node.AddChild("ScoreLabel").SetY(isPad ? 100 : 110), Tr("得分", "Score"), 70,
               style::kQuietText);
  ui.score = style::Label(node.AddChild("ScoreText").SetY(isPad ? -50 : -20).SetSize({720, 0}), "0", 160);

  Node& best = node.AddChild("HighScore").SetY(Screen::Ratio() > 2.1f ? -210 : -180);
  ui.crown = style::Icon(best.AddChild("Icon").SetSize(76), "crown", style::kYellow).node();
  ui.highScore = style::Label(best.AddChild("Text").SetX(48), "", 76, style::kYellow);

  // Called once by hand, after the labels and the crown are in place, to fill them before the
  // score first changes.
  ui.Refresh();
  ui.game->score.onChanged.Connect(ui, &InGameUI::Refresh);
  ui.game->onRowCleared.Connect(ui, &InGameUI::OnRowCleared);
}

void AddNextShape(Node& node) {
  style::Hollow(node.AnchorAt(Anchor::kTopRight, {-style::kMargin - 116, -140}).SetSize({232, 200}), 36);
  style::Label(node.AddChild("NextShapeLabel").SetY(60), Tr("下一个", "Next"), style::kSmallType,
               style::kQuietText);
  Node& frame = node.AddChild("NextShapeFrame").SetY(10);
  // One image for each of a piece's four blocks.
  for (int i = 0; i < 4; ++i) frame.AddChild("Block").SetSize(47).Add<Image>();
  frame.Add<NextShapePreview>();
}

void AddControls(Node& node, PlayerInputManager& input) {
  node.AnchorAt(Anchor::kBottom, {0, Screen::Ratio() > 2.1f ? 250 : 170});
  const auto add = [&](const char* name, float x, const char* icon, Color color,
                       void (PlayerInputManager::*handler)()) {
    Node& button = node.AddChild(name).SetX(x).SetSize(204).SetScale(Config::SharedConfig().isPad ? 0.9f : 1);
    style::IconButton(button, icon, color).onClick.Connect(input, handler);
  };
  // The buttons are 204 wide, so there are 30 units between the two of a pair but 96 between the
  // pairs, which keeps the sideways moves apart from the drop and the turn.
  add("Left", -384, "back", style::kRaised, &PlayerInputManager::LeftButtonInput);
  add("Right", -150, "forward", style::kRaised, &PlayerInputManager::RightButtonInput);
  add("Down", 150, "drop", style::kOrange, &PlayerInputManager::DownButtonInput);
  add("Turn", 384, "rotate", style::kCyan, &PlayerInputManager::TurnButtonInput);
}

}  // namespace

void BuildScene() {
  Node& canvas = style::NewScreen();
  Node& managers = NewNode("Managers");
  auto& game = managers.Add<GameManager>();
  game.audio = managers.Add<AudioManager>();
  game.audio->soundSource = managers.Add<AudioSource>();
  // This sets `game.camera`, and adds the CameraShake that is fetched from its node below as the
  // back key.
  AddCamera(game);

  auto& input = managers.Add<PlayerInputManager>();
  input.game = game;
  // Where a mouse is the pointer, the keys work as well.
  input.inputType = Device::Current().hasTouchScreen ? InputMethod::TouchInput : InputMethod::MouseInput;
  auto& ui = managers.Add<UIManager>();
  input.ui = ui;
  ui.game = game;
  ui.backKey = game.camera->node().Get<CameraShake>();
  ui.backKey->ui = ui;

  AddWell(game);
  // Starts both inactive and at alpha 0, so whatever shows it has to change both.
  Node& inGame = canvas.AddChild("InGameUI").Stretch().SetAlpha(0).SetActive(false);
  ui.inGameUI = inGame;
  auto& inGameUI = inGame.Add<InGameUI>();
  inGameUI.game = game;
  Node& pause = inGame.AddChild("Pause").AnchorAt(Anchor::kTopLeft, {114, -114});
  auto& back = pause.Add<GameBackButton>();
  back.ui = ui;
  style::IconButton(pause, "pause").onClick.Connect(back, &GameBackButton::OnClickBackButton);
  AddScore(inGame.AddChild("Score"), inGameUI);
  AddNextShape(inGame.AddChild("Next"));
  AddControls(inGame.AddChild("Controls"), input);
  // The settings popup copies `ui.game->audio` as it is built, so the game and its audio must be
  // linked by now.
  AddPopUps(canvas, ui);
}

}  // namespace dozen::Stackwell
