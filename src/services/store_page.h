// The page that sells coin packs through the host.
#pragma once

#include <array>

#include "engine/graphics/text.h"
#include "services/page.h"

namespace dozen {

/// Name its node "StorePage": that is where the host sends "UpdateCoin" after a payment.
class StorePage : public Page {
 public:
  static constexpr std::array<int, 4> kPacks{888, 3888, 8888, 28888};

  Ref<Text> CoinLabel;
  /// Shows the balance when there is no `CoinLabel`.
  Ref<Text> myCoin;
  /// The pack that waits for its payment.
  int Coin2buy = 0;

  /// `type` counts the packs from 1; any other number keeps the pending pack.
  void Buy(int type);
  void BuyCoin();
  /// Credits the pending pack, which stays pending.
  void UpdateCoin(std::string_view msg);

 protected:
  void OnStart() override;
  void OnMessage(std::string_view name, std::string_view argument) override;

 private:
  void ShowBalance();
};

void BuildStorePage(Node& root);

}  // namespace dozen
