/*
 * Builds three overlays of the hub as node trees: the page of quick games, the privacy notice and
 * the feedback card. Each builder lays out a card, then connects its buttons to the component that
 * does the work. The first two add that component to the root themselves; the feedback card is
 * given its controller. The builders keep no state of their own.
 */
#include "hub/button_eliminate.h"
#include "hub/first_scene_controller.h"
#include "hub/privacy.h"
#include "hub/scenes.h"
#include "services/launch.h"
#include "services/on_click.h"
#include "services/page.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::hub {
namespace {

// The 130 is measured from the card's bottom edge, so the button sits alike on the privacy card,
// 1240 high, and the feedback card, 960 high.
Button& AddWayOn(Node& card, std::string name, std::string text) {
  Node& node =
      card.AddChild(std::move(name)).AnchorAt(Anchor::kBottom, {0, 130}).SetSize({520, style::kControlSize});
  return style::TextButton(node, std::move(text), style::kGreen);
}

Signal<>& AddQuickGame(Node& page, std::string name, Vec2 cell, std::string picture, std::string text) {
  // `cell` holds -1 or 1 for each axis: {-1, 1} gives (-222, 171) and {1, -1} gives (222, -303).
  // Neighbours lie 444 by 474 apart, so cards of 420 by 450 keep a gap of 24 both ways.
  Node& card =
      page.AddChild(std::move(name)).SetSize({420, 450}).SetPosition(cell * Vec2{222, 237} + Vec2{0, -66});
  Button& button = style::CardButton(card, style::kSkyTop);
  card.AddChild("Picture").SetY(52).SetSize(290).Add<Image>("Games/" + picture);
  style::Label(card.AddChild("Text").AnchorAt(Anchor::kBottom, {0, 80}).SetSize({380, 0}), std::move(text),
               60);
  // Hands back the signal unconnected, since some games connect a method and others a lambda that
  // adds a board.
  return button.onClick;
}

}  // namespace

void BuildEliminatePage(Node& root) {
  root.SetOrder(Order::kPage).Add<Page>();
  auto& launcher = root.Add<ButtonEliminate>();
  style::Shade(root.AddChild("Shade"));
  Node& card = style::DialogCard(root.AddChild("Card"), {960, 1160}, Tr("消除游戏", "Eliminates"));
  style::CloseButton(card).onClick.Connect(launcher, &ButtonEliminate::closeEliminate);

  AddQuickGame(root, "twinkle", {-1, 1}, "twinkle", Tr("消星星", "Twinkle"))
      .Connect(launcher, &ButtonEliminate::GoTwinkle);
  AddQuickGame(root, "stackwell", {1, 1}, "stackwell", Tr("落方块", "Stackwell"))
      .Connect(launcher, &ButtonEliminate::GoStackwell);
  // Tenfold and Hexa share one launch method and differ only in the board passed. The captured
  // reference stays valid after the builder returns, because it refers to the component on the
  // root.
  AddQuickGame(root, "tenfold", {-1, -1}, "tenfold", Tr("方块消除", "Tenfold"))
      .Connect(launcher, [&launcher] { launcher.GoShapesTenfold(LaunchValues::kSquareBoard); });
  AddQuickGame(root, "hexaShape", {1, -1}, "hexa", Tr("六角消除", "Hexa")).Connect(launcher, [&launcher] {
    launcher.GoShapesTenfold(LaunchValues::kHexagonBoard);
  });
}

void BuildPrivacyPanel(Node& root) {
  // It must sit on the panel's root: `OnRivacyHide` deactivates its own node, and that takes the
  // whole panel away.
  auto& privacy = root.Add<Privacy>();
  Node& card = DressPage(root, "Card", {920, 1240}, Tr("隐私说明", "Your privacy"));
  card.AddChild("Picture").SetY(295).SetSize(260).Add<Image>("Pictures/shield");
  style::Paragraph(card.AddChild("Message").SetY(-40).SetSize({780, 400}),
                   Tr("游戏进度、金币和设置\n只保存在这台设备上。\n\n除非在设置文件中填写了网络地址，Dozen "
                      "不会发送任何数据。",
                      "Your progress, coins and settings are stored on this device.\n\n"
                      "Dozen sends nothing unless a web address is set in its settings file."));
  // Links 360 wide at x -190 and 190 leave 20 between them.
  const auto link = [&card](std::string name, float x, std::string text) -> Button& {
    return style::LinkButton(card.AddChild(std::move(name)).SetPosition({x, -330}).SetSize({360, 120}),
                             std::move(text));
  };
  OnClick(link("Policy", -190, Tr("隐私政策", "Privacy policy")), privacy, &Privacy::OnPrivacyBtnClick);
  OnClick(link("MoreGames", 190, Tr("更多游戏", "More games")), privacy, &Privacy::GoMoreGame);
  OnClick(AddWayOn(card, "Accept", Tr("知道了", "Got it")), privacy, &Privacy::OnRivacyHide);
}

void BuildOpinionPanel(Node& root, FirstSceneController& controller) {
  Node& card = DressPage(root, "Card", {880, 960}, Tr("意见反馈", "Feedback"));
  card.AddChild("Picture").SetY(170).SetSize(280).Add<Image>("Pictures/letter");
  style::Paragraph(
      card.AddChild("Message").SetY(-110).SetSize({740, 240}),
      Tr("有好点子，或者遇到了问题？\n欢迎在获取 Dozen 的页面留言。",
         "Have an idea, or found a problem? Please leave a note on the page where you got Dozen."));
  OnClick(AddWayOn(card, "Close", Tr("好的", "OK")), controller, &FirstSceneController::ButtonCloseOpinion);
}

}  // namespace dozen::hub
