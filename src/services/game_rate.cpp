/*
 * Offers a rating prompt now and then and pays for a yes. OfferRating decides whether to open it,
 * BuildRatePrompt lays out the page and ties its buttons to GoodRate and CancleRate, and GoRate
 * sets the Rated flag that stops later offers.
 */
#include "services/game_rate.h"

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "platform/host.h"
#include "services/config.h"
#include "services/on_click.h"
#include "style/controls.h"

namespace dozen {
namespace {

constexpr float kClosingSeconds = 0.5f;
constexpr int kFirstLevelToAsk = 6;
constexpr int kPercentOfLevelsToAsk = 10;

void AddAnswer(GameRate& prompt, Node& node, std::string text, Color color, void (GameRate::*handler)()) {
  OnClick(style::TextButton(node.SetSize({350, style::kControlSize}), std::move(text), color), prompt,
          handler);
  // Each label gets its own name, "NoLabel" or "YesLabel", instead of sharing "Text".
  node.Child("Text").SetName(node.Name() + "Label");
}

}  // namespace

void GameRate::GoodRate() {
  // Without this, a second tap during the closing half second would pay the reward twice.
  if (IsClosing()) return;
  CloseAfter(kClosingSeconds);
  GoRate();
}

void GameRate::GoRate() {
  const double epoch = static_cast<double>(Calendar::DayNumber(2017, 1, 1)) * Calendar::kSecondsPerDay;
  Config& config = Config::SharedConfig();
  config.SetRated(true);
  // Seconds since the start of 2017 become whole minutes: one day later gives 1440.
  config.SetRateDate(static_cast<int>((Calendar::Now() - epoch) / 60));
  config.AddCoins(kReward);
  // Comes last, so a host call that throws finds the rating and reward already stored.
  Device::Current().host.GoRate(1);
}

void GameRate::CancleRate() { CloseAfter(kClosingSeconds); }

Node* OfferRating(int level, Node* parent) {
  const Config& config = Config::SharedConfig();
  // Draws below 10 out of 100 pass. A player with AskBought set is not asked either.
  if (config.Rated() || Random::Below(100) >= kPercentOfLevelsToAsk || level < kFirstLevelToAsk ||
      config.AskBought()) {
    return nullptr;
  }
  return &Instantiate("Prefabs/RateIt", parent).SetName("RateIt");
}

void BuildRatePrompt(Node& root) {
  auto& prompt = root.Add<GameRate>();
  Node& card = DressPage(root, "Bg", {860, 920}, Tr("玩得开心吗？", "Having fun?"));
  card.AddChild("Picture").SetY(130).SetSize(300).Add<Image>("Pictures/rate");
  const std::string reward = std::to_string(GameRate::kReward);
  style::Paragraph(
      card.AddChild("Message").SetY(-120).SetSize({720, 150}),
      Tr("给我们评个分，\n即可获得" + reward + "金币！", "Rate Dozen and get " + reward + " coins!"));
  AddAnswer(prompt, card.AddChild("No").AnchorAt(Anchor::kBottom, {-195, 130}), Tr("下次再说", "No"),
            style::kRaised, &GameRate::CancleRate);
  AddAnswer(prompt, card.AddChild("Yes").AnchorAt(Anchor::kBottom, {195, 130}), Tr("去评分", "Ok"),
            style::kGreen, &GameRate::GoodRate);
}

}  // namespace dozen
