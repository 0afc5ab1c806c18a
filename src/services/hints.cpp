#include "services/hints.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "engine/stored_int.h"
#include "platform/strings.h"
#include "services/ads.h"
#include "services/config.h"
#include "style/basics.h"

namespace dozen {

int Hints::Count() { return StoredInt{kKey, 0, std::numeric_limits<int>::max()}.Get(0); }
void Hints::SetCount(int count) { Prefs().SetInt(kKey, count); }
void Hints::Add(int amount) { SetCount(SaturatingAdd(Count(), amount)); }

HintPayment PayForHint(const std::function<bool()>& giveHint) {
  Config& config = Config::SharedConfig();
  const bool isFree = Hints::Count() > 0;
  if (!isFree && config.MyCoin() < Hints::kPrice) {
    ShowCoinShortageTip();
    return HintPayment::TooFewCoins;
  }
  if (!giveHint()) return HintPayment::NothingToShow;
  if (isFree) {
    Hints::Add(-1);
    return HintPayment::FreeHint;
  }
  config.AddCoins(-Hints::kPrice);
  return HintPayment::Coins;
}

void VisitHints::Begin(std::string key, std::string level) {
  key_ = std::move(key);
  level_ = std::move(level);
  const std::string stored = Prefs().GetString(key_);
  const std::string prefix = level_ + ' ';
  if (stored.starts_with(prefix)) {
    bought_ = ParseNumber<int>(std::string_view(stored).substr(prefix.size()), 1, 1000).value_or(0);
  }
}

void VisitHints::Buy() { Prefs().SetString(key_, fmt::format("{} {}", level_, ++bought_)); }

void VisitHints::End() {
  if (key_.empty()) return;
  Prefs().DeleteKey(key_);
  key_.clear();
  bought_ = 0;
}

void ShowCoinShortageTip() {
  if (Config::SharedConfig().IsSupportIAP()) return;
  AdsManager::ShowTips(Tr("金币不足", "Not available now."),
                       Tr("您可以通过主页的每日签到、消星星和接水管的每日转盘来获取金币。",
                          "You can get gold coins by signing in each day on the home screen, by playing "
                          "Twinkle and from Plumber's daily wheel."),
                       Tr("知道了", "OK"));
}

}  // namespace dozen
