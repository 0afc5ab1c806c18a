/*
 * Sells coin packs in two halves that meet in `Coin2buy`. `Buy` notes the pack's size and asks the
 * host for payment; the host's later "UpdateCoin" message arrives through `OnMessage`, and
 * `UpdateCoin` credits the noted amount and refreshes the balance.
 */
#include "services/store_page.h"

#include <algorithm>

#include "engine/device.h"
#include "platform/host.h"
#include "platform/log.h"
#include "services/config.h"
#include "services/on_click.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen {

void StorePage::Buy(int type) {
  // Type 2 selects `kPacks[1]`, 3888 coins.
  if (type >= 1 && type <= std::ssize(kPacks)) Coin2buy = kPacks[type - 1];
  BuyCoin();
}

void StorePage::BuyCoin() {
  // Zero means that no pack has been chosen yet, so the host is not asked.
  if (Coin2buy != 0) Device::Current().host.doPay(Coin2buy);
}

void StorePage::UpdateCoin(std::string_view /*msg*/) {
  Log::Info("coin2buy={}", Coin2buy);
  // The message text is ignored; the amount comes from `Coin2buy` and must equal one of the packs,
  // so 0 credits nothing.
  if (std::ranges::count(kPacks, Coin2buy) > 0) {
    Config::SharedConfig().AddCoins(Coin2buy);
    Sound::Play("Sounds/coin");
  }
  ShowBalance();
}

void StorePage::OnStart() {
  Page::OnStart();
  ShowBalance();
}

void StorePage::OnMessage(std::string_view name, std::string_view argument) {
  if (name == "UpdateCoin") UpdateCoin(argument);
}

void StorePage::ShowBalance() {
  if (Text* label = CoinLabel ? CoinLabel : myCoin) label->SetNumber(Config::SharedConfig().MyCoin());
}

namespace {

void AddPack(StorePage& page, Node& card, int type) {
  constexpr float kFirstRow = -450, kRowPitch = 250;
  const std::string number = std::to_string(type);
  Node& row = card.AddChild("Pack" + number).SetSize({860, 226});
  // Row 3 stands at -450 - 500 = -950. Rows 226 high at a pitch of 250 leave gaps of 24.
  row.AnchorAt(Anchor::kTop, {0, kFirstRow - kRowPitch * (type - 1)});
  style::Hollow(row, style::kCardRadius);
  row.AddChild("Picture")
      .AnchorAt(Anchor::kLeft, {130, 0})
      .SetSize(190)
      .Add<Image>("Pictures/coins_" + number);
  // The width makes a long amount such as 28888 shrink before it reaches the Buy button.
  style::Label(row.AddChild("Amount").SetPosition({-40, 0}).SetSize({270, 0}),
               std::to_string(StorePage::kPacks[type - 1]), 76, style::kYellow)
      .alignment = Anchor::kLeft;
  Node& buy = row.AddChild("Buy").AnchorAt(Anchor::kRight, {-170, 0}).SetSize({260, style::kControlSize});
  // `OnClick` takes handlers without arguments, so the pack number needs this lambda and its own
  // click.
  style::TextButton(buy, Tr("购买", "Buy"), style::kOrange).onClick.Connect(page, [&page, type] {
    Sound::Click();
    page.Buy(type);
  });
}

}  // namespace

void BuildStorePage(Node& root) {
  auto& page = root.Add<StorePage>();
  Node& card = DressPage(root, "Card", {960, 1370}, Tr("金币商店", "Coin Store"));
  page.CoinLabel =
      style::Counter(card.AddChild("Balance").AnchorAt(Anchor::kTop, {0, -240}), "Pictures/coin");
  for (int type = 1; type <= std::ssize(StorePage::kPacks); ++type) AddPack(page, card, type);
  OnClick(style::CloseButton(card), page, &Page::goBack);
}

}  // namespace dozen
