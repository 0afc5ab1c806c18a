/*
 * Keeps the free hints in Prefs, charges for hints and records those bought on a visit. VisitHints
 * expects Begin, then Buy for each hint, then End; the record stays in Prefs until End, which is
 * how an interrupted visit is found again.
 */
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
  // Settled before `giveHint` runs, so the charge matches the check. Free hints go before coins.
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

// A level's record is "<count>" or "<count> <shown>" under the game's key and the level's name. Earlier
// versions kept one record for the whole game under the game's key alone, as "<level> <count>"; a level that
// finds its visit there takes it over.
std::string VisitHints::StoredKey() const { return fmt::format("{}/{}", key_, level_); }

void VisitHints::Begin(std::string key, std::string level) {
  // Has to run before the names change, because StoredKey is built from them.
  End();
  key_ = std::move(key);
  level_ = std::move(level);
  std::string stored = Prefs().GetString(StoredKey());
  const std::string older = Prefs().GetString(key_);
  // For level "12" an older "12 3" becomes "3". The added space keeps level "1" from matching it.
  if (stored.empty() && older.starts_with(level_ + ' ')) {
    stored = older.substr(level_.size() + 1);
    Prefs().SetString(StoredKey(), stored);
    Prefs().DeleteKey(key_);
  }
  const std::string_view text = stored;
  const std::size_t space = text.find(' ');
  // "2 a5" gives 2 bought and "a5" shown. Without a space the whole text is the count; an
  // unreadable one counts as 0.
  bought_ = ParseNumber<int>(text.substr(0, space), 1, 1000).value_or(0);
  if (bought_ > 0 && space != std::string_view::npos) shown_ = text.substr(space + 1);
}

void VisitHints::Buy(std::string shown) {
  shown_ = std::move(shown);
  ++bought_;
  Prefs().SetString(StoredKey(),
                    shown_.empty() ? std::to_string(bought_) : fmt::format("{} {}", bought_, shown_));
}

void VisitHints::End() {
  // An empty key means no visit is open, so OnDestroy may follow an explicit End.
  if (key_.empty()) return;
  // Deleted before the key is cleared, since StoredKey needs it.
  Prefs().DeleteKey(StoredKey());
  key_.clear();
  shown_.clear();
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
