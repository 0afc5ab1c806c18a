// The game's one scene: the field, and the four screens in front of it.
#include "engine/camera.h"
#include "engine/scenes.h"
#include "games/kelvaro/play/guide.h"
#include "games/kelvaro/play/scene_context.h"
#include "games/kelvaro/scenes/scenes.h"
#include "kit/options.h"
#include "kit/toast.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Kelvaro {
namespace {

/// Design units to one of the world.
constexpr float kWorldUnit = 100;

using MenuObjects = MenuHandler::SceneObjSettings;

// Relies on the button having a child named "Icon".
Image& IconOf(const Button& button) { return button.node().Child("Icon").Get<Image>(); }

// Dereferences `menu.events` at once, so that must be set before any panel is built. The button is
// returned so that calls can be chained.
Button& Bind(Button& button, const MenuObjects& menu, void (MenuEvents::*operation)()) {
  button.onClick.Connect(*menu.events, operation);
  return button;
}

/// Covers the screen with the backdrop's own gradient.
Node& AddCurtain(Node& panel, std::string name) {
  Node& curtain = panel.AddChild(std::move(name)).Stretch().SetBlocksInput();
  curtain.Add<Panel>(style::kSkyTop).bottomColor = style::kSkyBottom;
  return curtain;
}

void AddBackgrounds(Node& backdrop, MenuObjects& menu) {
  menu.uiBackGround =
      backdrop.AddChild("UIBackGround").AnchorAt(Anchor::kTopRight, {-230, -330}).SetSize(760);
  menu.uiBackGround->SetRotation(-16).Add<Image>("Shapes/star", style::kCyan.WithAlpha(0.04f));
  menu.uiBackGround1 =
      backdrop.AddChild("UIBackGround1").AnchorAt(Anchor::kBottomLeft, {150, 170}).SetSize(680);
  menu.uiBackGround1->SetRotation(14).Add<Image>("Pictures/square", style::kBlue.WithAlpha(0.05f));
}

// Must run before the field is put together, because `BuildScene` passes `topObj` on to the game.
// The scroll view gets no level buttons here; `BuildLevelButton` describes one.
void AddLevelList(Node& panel, MenuObjects& menu) {
  menu.panelChooseLevel = panel;
  menu.scrollView = panel.AddChild("ScrollView").Add<ScrollView>(ScrollView::Axis::Vertical);

  menu.topObj = panel.AddChild("Header");
  const style::HeaderBar header = style::Header(*menu.topObj, Tr("推箱子", "Kelvaro"), "home");
  Bind(header.back, menu, &MenuEvents::BtnBack).node().SetName("BtnBack");
  Bind(style::IconButton(header.right.AddChild("BtnLeaders").SetX(-218), "chart"), menu,
       &MenuEvents::BtnLeaders);
  Bind(style::IconButton(header.right.AddChild("BtnAchievs").SetX(-66), "trophy"), menu,
       &MenuEvents::BtnAchievs);
}

void AddPausePanel(Node& inGame, MenuInstaller::Settings& scene) {
  MenuObjects& menu = scene.menu;
  // The panel must already carry its `PushGame`, which is why `AddInGamePanel` adds that first and
  // calls this last.
  PushGame& pushGame = inGame.Get<PushGame>();
  Node& panel = inGame.AddChild("SquarePaused").SetY(40).SetActive(false);
  // One node with two holders: the game and the menu both refer to it, so either can show or hide
  // it.
  pushGame.PausePannel = menu.panelPause = panel;
  style::Shade(panel.AddChild("Shade"));
  Node& card = style::DialogCard(panel.AddChild("Card"), {900, 720}, Tr("暂停", "Pause"));

  Node& sound = card.AddChild("ToggleButtonSound").SetY(50);
  // Sound has two buttons, this one and the one in the top bar. Both call `BtnSound`, and each
  // icon is stored under its own name so that the two can be kept in step.
  scene.sound.imgToggle =
      IconOf(Bind(style::ToolButton(sound, "sound_on", Tr("音效", "Sound")), menu, &MenuEvents::BtnSound));

  const style::LevelActions actions = style::LevelActionRow(card, "BtnContinue", Tr("继续", "Continue"));
  Bind(actions.menu, menu, &MenuEvents::BtnHome).node().SetName("BtnHome");
  Bind(actions.replay, menu, &MenuEvents::BtnRestart).node().SetName("BtnRestart");
  // Goes straight to the game and not through `MenuEvents`, so it plays the click itself.
  actions.wayOn.onClick.Connect(pushGame, [&pushGame] {
    Sound::Click();
    pushGame.Continue();
  });
}

/// Returns the undo button.
Button& AddInGamePanel(Node& panel, MenuInstaller::Settings& scene) {
  MenuObjects& menu = scene.menu;
  menu.panelInGame = panel;
  // Added before the buttons, since the pause button connects to it below and `AddPausePanel`
  // looks it up.
  PushGame& pushGame = panel.Add<PushGame>();

  const style::HeaderBar header = style::Header(panel.AddChild("TopBar"), "", "pause");
  Bind(header.back, menu, &MenuEvents::BtnPause).node().SetName("BtnPause");
  // A second listener on the same button: `Bind` has connected the menu's `BtnPause`, and this
  // tells the game as well.
  header.back.onClick.Connect(pushGame, &PushGame::Paused);
  menu.levelText = header.title;
  Node& sound = header.right.AddChild("BtnSound").SetX(-style::kControlSize / 2);
  scene.sound.imgSound = IconOf(Bind(style::IconButton(sound, "sound_on"), menu, &MenuEvents::BtnSound));
  // Added to the title's parent, which makes it a sibling of the title placed 58 units below that
  // parent's origin.
  menu.panelLine = header.title.node().Parent()->AddChild("PanelLine").SetY(-58).SetSize({120, 8});
  menu.panelLine->Add<Panel>(style::kRaised, Panel::kRound);

  Node& tools = panel.AddChild("Tools").SetY(-720);
  const auto addTool = [&](std::string name, float x, std::string_view icon, std::string caption) -> Button& {
    return style::ToolButton(tools.AddChild(std::move(name)).SetX(x), icon, std::move(caption));
  };
  // Kept for the return value: the game takes this button as `btnStepBack`, besides the menu
  // operation bound here.
  Button& undo =
      Bind(addTool("BtnStepBack", -270, "undo", Tr("撤销", "Undo")), menu, &MenuEvents::BtnStepBack);
  menu.imgStepBack = IconOf(undo);
  menu.imgTrnMaker = IconOf(
      Bind(addTool("BtnTrnMaker", 0, "eye", Tr("透视", "Peek")), menu, &MenuEvents::BtnTransparentMaker));
  Bind(addTool("BtnRestart", 270, "replay", Tr("重来", "Restart")), menu, &MenuEvents::BtnRestart);

  AddPausePanel(panel, scene);
  return undo;
}

void AddTitlePanel(Node& panel, MenuObjects& menu) {
  menu.panelPreInGame = panel;
  menu.titleBackground = AddCurtain(panel, "Background");
  menu.titleText = style::Label(panel.AddChild("Text"), "", 130);
}

void AddResultPanel(Node& panel, MenuObjects& menu) {
  constexpr Vec2 kWideButton{620, 148};
  constexpr float kStarY = 250;
  menu.panelLevelComplete = panel;
  menu.animatedBackground = AddCurtain(panel, "AnimatedBackground");
  // The curtain stays outside this holder, so the contents can be moved or scaled without
  // uncovering the screen.
  Node& holder = panel.AddChild("PanelObjectsHolder");
  menu.objectsHolder = holder;

  // Shares `kStarY` with the star, which keeps the rays centred on it; change the height only
  // through the constant.
  holder.AddChild("Rays").SetY(kStarY).SetSize(1080).Add<Image>("Shapes/rays",
                                                                style::kYellow.WithAlpha(0.2f));
  style::Label(holder.AddChild("Title").SetY(690), Tr("过关！", "Level solved!"), style::kDisplayType);
  Node& star = holder.AddChild("Star").SetY(kStarY).SetSize(560);
  menu.star = star.Add<Image>("Pictures/star");
  // A child of the star, so the number follows when the star moves or scales.
  menu.completedLevelText = style::Label(star.AddChild("Text").SetY(-6), "", 170, style::kInk);

  menu.btnNextLevel = holder.AddChild("BtnNextLevel").SetY(-260).SetSize(kWideButton);
  Bind(style::TextButton(*menu.btnNextLevel, Tr("下一关", "Next level"), style::kGreen), menu,
       &MenuEvents::BtnNextLevel);
  // The next-level button is not in this group, so it can be shown or hidden separately from the
  // other choices.
  Node& choices = holder.AddChild("Choices");
  menu.choices = choices;
  Node& select = choices.AddChild("BtnSelectLevel").SetY(-446).SetSize(kWideButton);
  menu.btnSelectLevel = select;
  Bind(style::TextButton(select, Tr("选择关卡", "Choose a level")), menu, &MenuEvents::BtnSelectLevel);
  Bind(style::IconButton(choices.AddChild("BtnHome").SetPosition({-100, -650}), "home"), menu,
       &MenuEvents::BtnHome);
  Bind(style::IconButton(choices.AddChild("BtnShare").SetPosition({100, -650}), "share"), menu,
       &MenuEvents::BtnShare);
}

// The field is measured in world units while the style's card comes in design units, so its
// measures are divided by 100: the radius of 52 becomes 0.52.
Node& AddFrame(Node& field) {
  Node& frame = field.AddChild("Frame").SetActive(false);
  Panel& card = style::Card(frame);
  card.radius = 52 / kWorldUnit;
  // Divides the value that `style::Card` has set, so it must run exactly once, after the card is
  // made.
  card.lip /= kWorldUnit;
  return frame;
}

// Finds the frame by its name, so `AddFrame` must have run on the same field.
void AddGuide(Node& field, GameInstaller& game) {
  Node& node = field.AddChild("Guide").SetOrder(FieldOrder::kEffects);
  Guide& guide = node.Add<Guide>(game);
  guide.frame = field.Child("Frame");
  // The label is laid out in design units and scaled down as a whole: its width of 984 covers 9.84
  // world units, within the narrowest screen of 10.8. The hand instead gets its size already
  // converted, 200 / 100 = 2.
  guide.sentence = style::Label(node.AddChild("Sentence").SetScale(1 / kWorldUnit).SetSize({984, 0}), "",
                                style::kBodyType, style::kQuietText);
  guide.hand = style::Hand(node.AddChild("Hand").SetActive(false), 200 / kWorldUnit);
}

}  // namespace

// Builds from the outside in, and the order matters: the events come before the panels that bind
// to them, the panels before the settings that refer to their nodes, and the game before the guide
// that needs it.
void BuildScene() {
  Node& camera = NewNode("Main Camera");
  // Takes half the design height, in world units. The minimum width keeps the design's full width
  // in view on narrower screens.
  camera.Add<Camera>(style::kDesignSize.y / 2 / kWorldUnit)
      .ShowAtLeastWidth(style::kDesignSize.x / kWorldUnit);
  AddSoundPlayer();  // For the rating prompt, which clicks through it.
  kit::UseOptions({});
  Instantiate("Toast", nullptr, kit::BuildToast);

  MenuInstaller::Settings scene;
  Node& canvas = style::DesignCanvas(NewNode("Canvas"));
  scene.menu.events = canvas.Add<MenuEvents>();
  AddBackgrounds(style::Backdrop(), scene.menu);
  AddLevelList(canvas.AddChild("PanelChooseLevel").Stretch(), scene.menu);
  Button& undo = AddInGamePanel(canvas.AddChild("PanelInGame").Stretch(), scene);
  AddTitlePanel(canvas.AddChild("PanelPreInGame").Stretch(), scene.menu);
  AddResultPanel(canvas.AddChild("PanelLevelComplete").Stretch(), scene.menu);

  // A root node of its own and not part of the canvas, hence its world units.
  Node& field = NewNode("GameField");
  // Members are initialised in the order written, so the frame exists once this statement ends.
  // `topObj` and `undo` come from the panels built above.
  const GameInstaller::Settings gameScene{.field = {field, AddFrame(field), scene.menu.topObj},
                                          .auSource = camera.Add<AudioSource>(),
                                          .btnStepBack = undo};
  // The context is created while the arguments are evaluated, so the game exists before `AddGuide`
  // starts. By now the panels have filled in `scene`.
  AddGuide(field, NewNode("SceneContext").Add<SceneContext>(gameScene, scene).game);
}

// The tile and the button behaviour share the root node, while the star is a child and can be
// shown or hidden without touching the tile.
void BuildLevelButton(Node& root) {
  auto& button = root.SetSize(176).Add<BtnChooseLevel>();
  button.tile = root.Add<style::LevelTile>();
  button.tile->numberWhenLocked = true;
  button.passedStar = root.AddChild("PassedStar").SetY(-38).SetSize(50);
  button.passedStar->Add<Image>("Shapes/star", style::kYellow);
}

}  // namespace dozen::Kelvaro
