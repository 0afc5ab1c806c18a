// The prize wheel's popup.
#include "games/pipes/play/layouts.h"
#include "games/pipes/scenes/scenes.h"
#include "style/controls.h"
#include "style/displays.h"

namespace dozen::Plumber {
namespace {

// Each slot gets a spoke node turned about the hub by kSlotDegrees times its index. The amount and
// the coin are placed straight up in the spoke's own space, at 286 and 196, so the turn alone
// carries them round the disc. Slot 0 is not turned and so starts under the pointer.
void AddDisc(Node& disc) {
  disc.SetSize({780, 0}).Add<SizeBySize>();
  disc.Add<Image>("Pictures/wheel");
  for (int slot = 0; slot < std::ssize(DailyWheel::rewardAmount); ++slot) {
    Node& spoke = disc.AddChild("Slot" + std::to_string(slot))
                      .SetRotation(static_cast<float>(-DailyWheel::kSlotDegrees * slot));
    style::Label(spoke.AddChild("Amount").SetY(286), std::to_string(DailyWheel::rewardAmount[slot]),
                 style::kTitleType, style::kInk);
    spoke.AddChild("Coin").SetY(196).SetSize(72).Add<Image>("Pictures/coin");
  }
}

}  // namespace

// Fills the references of `wheel` while it builds, starting with the popup, because the card and
// the close button are made from it.
void BuildWheel(Node& node, DailyWheel& wheel) {
  constexpr Vec2 kHub{0, 10};
  wheel.popup = MS::Popup::Dress(node, {920, 1300}, Tr("每日转盘", "Daily wheel"));
  Node& card = wheel.popup->Content();
  wheel.closeBtn = AddCloseButton(*wheel.popup);

  wheel.spinWheel = card.AddChild("Wheel").SetPosition(kHub);
  AddDisc(*wheel.spinWheel);
  // The pointer is a child of the card, not of the disc, so it stays still while the disc turns.
  // At 386 above the hub it sits on the rim of a disc 780 wide.
  card.AddChild("Pointer").SetPosition(kHub + Vec2{0, 386}).SetSize(96).Add<Image>("Pictures/pointer");

  // Both buttons get the same spot and size, so only one of them should be active at a time.
  const auto place = [&card](std::string name) -> Node& {
    return card.AddChild(std::move(name))
        .AnchorAt(Anchor::kBottom, {0, 146})
        .SetSize({620, style::kControlSize});
  };
  wheel.spinBtn = style::TextButton(place("Spin"), Tr("转一转", "Spin"), style::kGreen);
  wheel.spinBtn->onClick.Connect(wheel, &DailyWheel::OnSpinBtn);
  wheel.spinAginBtn =
      style::TextButton(place("SpinAgain"), Tr("明天再来", "Come back tomorrow"), style::kSkyTop);
  wheel.spinAginBtn->onClick.Connect(wheel, &DailyWheel::OnSpinAgainBtn);

  wheel.rewardParticle =
      card.AddChild("Coins").SetPosition(kHub).Add<UIParticleSystem>(Emission{.sprites = {"Pictures/coin"},
                                                                              .seconds = {1, 1.8f},
                                                                              .size = {44, 72},
                                                                              .speed = {500, 1700},
                                                                              .degrees = {20, 160},
                                                                              .gravity = {0, -2200},
                                                                              .endScale = 0.8f});
  // Starts at scale 0 and so stays invisible until it is scaled up.
  wheel.rewards = card.AddChild("Rewards").SetPosition(kHub).SetSize({440, 180}).SetScale(0);
  wheel.rewardText = style::Counter(*wheel.rewards, "Pictures/coin");
  wheel.rewardText->fontSize = 100;
  // The panel is not added in this function, so this line has to follow the call of Counter on the
  // same node.
  wheel.rewards->Get<Panel>().color = style::kInk;
}

}  // namespace dozen::Plumber
