// The main menu and its notices.
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/panel_main.h"
#include "games/shikaku/play/transitions.h"
#include "games/shikaku/scenes/scenes.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::shikaku {
namespace {

// Gives the notice a canvas of its own in the dialog order, inactive at first. Its paragraph,
// "Text", gets neither a text nor a key here, unlike the close button.
Notice& AddNotice(std::string name) {
  Node& node = style::DesignCanvas(NewNode(std::move(name))).SetOrder(Order::kDialog).SetActive(false);
  auto& notice = node.Add<Notice>();
  style::Shade(node.AddChild("shade"));
  Node& box = style::DialogCard(node.AddChild("bg"), {860, 620}, "");
  style::Paragraph(box.AddChild("Text").SetY(24).SetSize({720, 0}), "");
  Localize(style::TextButton(box.AddChild("btnClose").SetY(-176), "", style::kGreen), "close")
      .onClick.Connect(notice, &Notice::Close);
  return notice;
}

Toggle& AddSwitch(Node& node, PanelMain& menu, std::string_view iconOn, std::string_view iconOff) {
  Toggle& toggle = style::IconToggle(node, iconOn, iconOff);
  // Drops the new value and passes the toggle itself, so that both switches can share OnToggle.
  // What is captured is the component that IconToggle returned, so the reference stays good after
  // this function ends.
  toggle.onValueChanged.Connect(menu, [&menu, &toggle](bool) { menu.OnToggle(toggle); });
  return toggle;
}

}  // namespace

void BuildMainMenu() {
  constexpr std::pair<const char*, const char*> kTools[] = {
      {"btnGC", "trophy"}, {"btnShop", "store"}, {"btnReview", "heart"}, {"btnMore", "more"}};
  constexpr float kToolPitch = 246;

  AddStage();
  Node& root = style::DesignCanvas(NewNode(kMainMenuRoot));
  auto& menu = root.Add<PanelMain>();
  // The buttons bound with this share OnClick, which gets the clicked node and goes by its name or
  // label. The node names below are therefore part of the behaviour.
  const auto bind = [&menu](Button& button) { OnClickWithNode(button, menu, &PanelMain::OnClick); };

  const style::HeaderBar header = style::Header(root.AddChild("Header"), "", "home");
  header.back.node().SetName("btnBack");
  bind(header.back);
  menu.musicToggle =
      AddSwitch(header.right.AddChild("ToggleMusic").SetX(-226), menu, "music_on", "music_off");
  menu.sfxToggle = AddSwitch(header.right.AddChild("ToggleSfx").SetX(-66), menu, "sound_on", "sound_off");

  root.AddChild("logo").SetY(370).SetSize(520).Add<Image>("Pictures/logo");
  Localize(style::Label(root.AddChild("maintitle"), "", 130), "mainTitle");
  bind(
      Localize(style::TextButton(root.AddChild("btnStart").SetY(-260).SetSize({560, 168}), "", style::kGreen),
               "btnStart"));

  // Centres the row of four: -246 * 3 / 2 is -369, and the others follow at -123, 123 and 369.
  float x = -kToolPitch * (std::ssize(kTools) - 1) / 2;
  for (const auto& [name, icon] : kTools) {
    // One string serves as node name, caption and text key. The label to bind is at "Caption"
    // here, not at the default "Text".
    bind(
        Localize(style::ToolButton(root.AddChild(name).SetPosition({x, -610}), icon, name), name, "Caption"));
    x += kToolPitch;
  }

  menu.panelShop = AddNotice("panelShop");
  menu.notice = AddNotice("panelNotice");
  menu.fade = NewNode("PanelFade").Add<Fade>();
  // Goes through menu.fade, so it must follow the line that sets it.
  menu.fade->node().Add<ExitListener>(menu);
}

}  // namespace dozen::shikaku
