// The game's one scene: its managers, the canvas that windows open on, and the two pause menus.
#include "engine/camera.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/input_manager.h"
#include "games/blocks/play/settings.h"
#include "games/blocks/play/small_components.h"
#include "games/blocks/play/toggle_button.h"
#include "games/blocks/scenes/look.h"
#include "games/blocks/scenes/scenes.h"
#include "services/config.h"
#include "services/music.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::blocks {
namespace {

constexpr float kCameraHalfHeight = 5;
constexpr float kMenuWidth = 880;
constexpr Vec2 kRowSize{720, style::kControlSize};
// Switch rows 0, 1 and 2 hang at -270, -414 and -558 from the card's top, which leaves the space
// from -730 down to AddAction's buttons.
constexpr float kRowPitch = 144;

// `Switch` is the component that goes on the track and is handed the knob to work with. The rows
// differ only in that type, their icon and their text.
template <class Switch>
void AddSwitchRow(Node& card, std::string name, int index, std::string_view icon, std::string text) {
  constexpr Vec2 kTrackSize{164, 88};
  constexpr float kKnobSize = 68;
  Node& row =
      card.AddChild(std::move(name)).AnchorAt(Anchor::kTop, {0, -270 - index * kRowPitch}).SetSize(kRowSize);
  Themed(style::Icon(row.AddChild("Icon").AnchorAt(Anchor::kLeft, {36, 0}), icon), kQuietWords);
  // The right margin of 190 is the track's 164 and a gap of 26, so a long text does not run under
  // the switch.
  Node& label = row.AddChild("Text").Stretch({.left = 104, .right = 190});
  Themed(style::Label(label, std::move(text), style::kButtonType), kWords).alignment = Anchor::kLeft;

  Node& track = row.AddChild("Toggle").AnchorAt(Anchor::kRight, {-kTrackSize.x / 2, 0}).SetSize(kTrackSize);
  track.SetHitMargin(24).Add<Panel>(style::kGreen, Panel::kRound);
  // The knob starts at the right end: (164 - 88) / 2 = 38 from the track's middle, which puts its
  // centre 44 from the edge, half the track's height. At 68 wide it has a rim of 10 all round.
  Node& knob = track.AddChild("Knob").SetX((kTrackSize.x - kTrackSize.y) / 2).SetSize(kKnobSize);
  knob.Add<Panel>(style::kText, Panel::kRound).lip = 4;
  track.Add<Switch>().btnToggleGraphics = knob;
}

/// One of the two by two buttons under the switches.
Button& AddAction(Settings& menu, std::string name, int index, std::string_view icon, std::string text,
                  void (Settings::*handler)()) {
  constexpr Vec2 kSize{348, style::kControlSize};
  // Even indices go left and odd ones right, while the integer division picks the row: index 3
  // gives 3 / 2 = 1, so (186, -886). Two buttons of 348 and the gap of 24 add up to the 720 of a
  // switch row.
  const Vec2 position{index % 2 == 0 ? -186 : 186, -730 - index / 2 * 156};
  Node& node = menu.SettingContent->AddChild(std::move(name)).AnchorAt(Anchor::kTop, position).SetSize(kSize);
  Button& button = style::TextButton(node, std::move(text), style::kRaised, icon);
  button.onClick.Connect(menu, handler);
  return button;
}

// What sets the two menus apart. `height` has to grow with the buttons: the pause menu has one
// more row of them than the settings, hence 1206 against 1050, a difference of 156.
struct MenuLook {
  std::string_view window;
  std::string title;
  float height;
  std::string buttonName;
  std::string icon;
  Vec2 corner;
};

// Builds a drawer with its shade and card, and the corner button that opens it. `root` is left
// inactive, and so are the shade and the card within it. The menu is returned so that the caller
// can add further actions.
Settings& AddMenu(Node& root, const MenuLook& look) {
  Node& drawer = style::DesignCanvas(root.Stretch().SetActive(false).AddChild("Drawer"));
  Node& shade = style::Shade(drawer.AddChild("Shade").SetAlpha(0).SetActive(false)).node();
  auto& menu = drawer.AddChild(std::string(look.window)).Add<Settings>();
  menu.shade = shade;
  menu.location = drawer.AddChild("location");

  Node& card = menu.node().AddChild("SettingContent").SetActive(false);
  // AddAction hangs its buttons on `SettingContent`, so this must be set before the first of those
  // calls.
  menu.SettingContent = style::DialogCard(card, {kMenuWidth, look.height}, look.title);
  Themed(card.Get<Panel>(), kSurface);
  Themed(card.Child("Title").Get<Text>(), kWords);
  AddSwitchRow<SoundButton>(card, "Sound", 0, "sound_on", Tr("音效", "Sound"));
  AddSwitchRow<MusicButton>(card, "Music", 1, "music_on", Tr("音乐", "Music"));
  AddSwitchRow<ThemeButton>(card, "Theme", 2, "palette", Tr("深色主题", "Dark theme"));
  AddAction(menu, "Home", 0, "home", Tr("主页", "Home"), &Settings::OnHomeButtonPressed);
  AddAction(menu, "Coins", 1, "store", Tr("商店", "Store"), &Settings::OnStoreButtonPressed);
  // Continue and the corner button below run the same handler.
  style::TextButton(AtFoot(card, "Continue", 0, kRowSize.x), Tr("继续", "Continue"), style::kGreen)
      .onClick.Connect(menu, &Settings::OnMenuButtonPressed);

  // The inset points inwards, so its x changes sign with the side. Any corner but kTopLeft is
  // taken to be on the right.
  const Vec2 inset{look.corner == Anchor::kTopLeft ? kCornerInset : -kCornerInset, -kCornerInset};
  // The button is a child of `root` and not of the drawer, so it misses the drawer's design canvas
  // and needs a scale of its own.
  Node& button = root.AddChild(look.buttonName).AnchorAt(look.corner, inset).SetScale(kDesignUnit);
  style::IconButton(button, look.icon).onClick.Connect(menu, &Settings::OnMenuButtonPressed);
  menu.MenuButtonImage = button.Child("Icon").Get<Image>();
  menu.MenuClosedSprite = "Icons/" + look.icon;
  menu.MenuOpenedSprite = "Icons/close";
  return menu;
}

void AddMenus(Node& node) {
  auto& menus = node.Stretch().Add<SettingsContent>();
  menus.settings_main = node.AddChild("settings_main");
  // Like the mode menu's own header, its button does not grow with the scene's canvas.
  menus.settings_main->Add<Canvas>(kCanvasSize);
  AddMenu(*menus.settings_main,
          {Window::kMainSettings, Tr("设置", "Settings"), 1050, "settings", "settings", Anchor::kTopRight});

  menus.settings_gameplay = node.AddChild("settings_gameplay");
  Settings& pause = AddMenu(*menus.settings_gameplay, {Window::kPlaySettings, Tr("暂停", "Pause"), 1206,
                                                       "paused", "pause", Anchor::kTopLeft});
  // Indices 2 and 3 make the second row of buttons, under Home and Store. They are also kept in a
  // list, so that the two can be switched together.
  pause.offDuringGuide = {
      AddAction(pause, "Modes", 2, "levels", Tr("模式", "Modes"), &Settings::OnModesButtonPressed),
      AddAction(pause, "Restart", 3, "replay", Tr("重玩", "Restart"), &Settings::OnRestartButtonPressed)};
}

}  // namespace

// Sets up the camera, theme, backdrop and sound, then the managers, and last the canvas with its
// menus. The game's other windows are not built here.
void BuildMainScene() {
  NewNode("Main Camera").Add<Camera>(kCameraHalfHeight);
  NewNode("ThemeManager").Add<ThemeManager>();
  style::Backdrop().Add<ThemeCameraHandler>(ThemedColor{style::kSkyTop, Color::Hex(0xEEF1FC)},
                                            ThemedColor{style::kSkyBottom, Color::Hex(0xD5DBF2)});
  AddSoundPlayer();
  AddMusicPlayer({.musicClips = {"Music/tiles"}, .resumesAtOnce = true}).node().Add<BackgroundMusic>();

  Node& managers = NewNode("GameController");
  auto& controller = managers.Add<GameController>();
  managers.Add<InputManager>();
  managers.Add<GameDataManager>();
  if (Config::SharedConfig().IsDebug()) managers.Add<CaptureScreenshot>();

  // `UICanvas` has to be assigned before the next line, which reads it to find the parent of the
  // menus.
  controller.UICanvas = NewNode("Canvas").Add<Canvas>(kCanvasSize);
  AddMenus(controller.UICanvas->node().AddChild("SettingsContent"));
}

}  // namespace dozen::blocks
