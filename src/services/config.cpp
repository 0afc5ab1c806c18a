/*
 * Keeps the shared settings in memory and mirrors them in Prefs. LoadAll reads stored values over
 * the fields' defaults and writes the defaults where keys are missing; after that, most setters
 * change field and store together through Store. Several seeded values follow from ChannelString,
 * so the channel has to be set before LoadAll.
 */
#include "services/config.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/statics.h"
#include "platform/log.h"
#include "services/register_page.h"
#include "style/basics.h"

namespace dozen {
namespace {

constexpr float kPadRatio = 1.5f;
constexpr float kFullScreenRatio = 1.95f;

bool IsOneOf(std::string_view channel, std::initializer_list<std::string_view> channels) {
  return std::ranges::find(channels, channel) != channels.end();
}

// Everything is saved as an int: a bool as 0 or 1, a GameMode as its position, so reordering the
// enumerators would change what saved games mean.
template <class T>
void Store(std::string_view key, T& field, T value) {
  field = value;
  Prefs().SetInt(key, static_cast<int>(value));
}

/// Stores `value` when the key is missing, and says whether it was.
bool Seed(std::string_view key, int value) {
  if (Prefs().HasKey(key)) return false;
  Prefs().SetInt(key, value);
  return true;
}

// `field` comes in holding its default, which is what a missing key is given.
void Load(std::string_view key, int& field) {
  if (!Seed(key, field)) field = Prefs().GetInt(key);
}

void Load(std::string_view key, bool& field) {
  // Writes the value back as 0 or 1: a stored 5 loads as false and becomes 0.
  if (!Seed(key, field)) Store(key, field, Prefs().GetInt(key) == 1);
}

void SeedSignIn() {
  for (const char* key : {RegisterPage::kFirstDateKey, RegisterPage::kLastDateKey}) {
    if (!Prefs().HasKey(key)) Prefs().SetString(key, Calendar::FormatDay(Calendar::Today()));
  }
  Seed(RegisterPage::kNextDayKey, 1);
}

}  // namespace

std::string ChannelOf(std::string_view appId) {
  // The first match wins.
  static constexpr std::pair<std::string_view, const char*> kMarks[] = {
      {"nearme.gamecenter", "oppo"}, {"mi", "xiaomi"}, {"jinli", "jinli"}, {"vivo", "vivo"}, {"mz", "meizu"},
      {"lenovo", "lenovo"},          {"wifi", "wifi"}};
  // Marks match anywhere in the identifier: "com.vivo.mi" gives "xiaomi", because "mi" is tried
  // before "vivo".
  for (const auto& [mark, channel] : kMarks) {
    if (appId.find(mark) != std::string_view::npos) return channel;
  }
  return "huawei";
}

int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The sum is widened first, since overflowing an int is undefined: 2147483647 + 1 is clamped
  // back to 2147483647.
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}

Config& Config::SharedConfig() { return Static<Config>(); }

void Config::LoadAll() {
  try {
    LoadProperties();
    mode_ = static_cast<GameMode>(Prefs().GetInt("Mode"));
    SeedSignIn();
    // Reached only when all the reads above have succeeded; an exception there leaves IsLoaded
    // false.
    loaded_ = true;
    // A ratio of 1.33 is a pad, 1.78 is neither and 2.0 is full screen. With |= a flag that is
    // already true stays true.
    isPad |= Screen::Ratio() < kPadRatio;
    isFullScreen |= Screen::Ratio() >= kFullScreenRatio;
  } catch (const std::exception&) {
    // The games run on what has been read so far.
  }
}

void Config::LoadProperties() {
  if (!Seed("IsDebug", isDebug_)) isDebug_ = Prefs().GetInt("IsDebug") == 1;
  // Seeds with the result of AdStatus, so a channel that always has adverts stores kAdsOn.
  if (!Seed("AdStatus", AdStatus())) adStatus_ = Prefs().GetInt("AdStatus");
  Seed("IsSupportIAP", IsSupportIAP());
  Load("EnterFirstLevel", enterFirstLevel_);
  Load("AskBought", askBought_);
  Load("Bought", bought_);
  Load("Rated", rated_);
  Load("RateDate", rateData_);
  Load("LastCoinDate", lastCoinDate_);
  Load("AudioOn", audioOn_);
  Load("MusicOn", musicOn_);
  Load("MyCoin", myCoin_);
  if (myCoin_ < 0) {
    Log::Warning("the saved value MyCoin is damaged; the wallet starts empty");
    // Goes through the setter so that the stored balance is repaired along with the field.
    SetMyCoin(0);
  }
  Load("CurrentLevel", currentLevel_);
  Load("IsRegister", isRegister_);
  Seed("IsChinese", IsChinese());
  Seed("SupportVideoAds", SupportVideoAds());
  Seed("CanShare", CanShare());
}

void Config::SetMyCoin(int coins) { Store("MyCoin", myCoin_, coins); }
void Config::AddCoins(int coins) { SetMyCoin(SaturatingAdd(myCoin_, coins)); }

bool Config::SpendCoins(int price) {
  // Checking first keeps the balance from going negative: 100 coins refuse a price of 388, while a
  // price of 100 leaves 0.
  if (myCoin_ < price) return false;
  AddCoins(-price);
  return true;
}

int Config::AdStatus() {
  // Overwrites the field as well, so on these channels a value from SetAdStatus or the store does
  // not last.
  if (IsOneOf(ChannelString, {"oppo", "xiaomi", "huawei", "jinli", "vivo", "meizu"})) adStatus_ = kAdsOn;
  return adStatus_;
}

bool Config::IsSupportIAP() const {
  return IsChinese() == kChinese &&
         IsOneOf(ChannelString, {"oppo", "vivo", "meizu", "xiaomi", "jinli", "lenovo", "wifi"});
}

int Config::IsChinese() const { return ShowsEnglish() ? kEnglish : kChinese; }

bool Config::SupportVideoAds() const {
  return IsOneOf(ChannelString, {"baidu", "qq"}) || ChannelString.starts_with("gc_");
}

void Config::SetMode(GameMode mode) { Store("Mode", mode_, mode); }
void Config::SetEnterFirstLevel(bool entered) { Store("EnterFirstLevel", enterFirstLevel_, entered); }
void Config::SetAskBought(bool asked) { Store("AskBought", askBought_, asked); }
void Config::SetBought(bool bought) { Store("Bought", bought_, bought); }
void Config::SetRated(bool rated) { Store("Rated", rated_, rated); }
void Config::SetRateDate(int minutes) { Store("RateDate", rateData_, minutes); }
void Config::SetLastCoinDate(int date) { Store("LastCoinDate", lastCoinDate_, date); }
void Config::SetAudioOn(bool on) { Store("AudioOn", audioOn_, on); }
void Config::SetMusicOn(bool on) { Store("MusicOn", musicOn_, on); }
void Config::SetCurrentLevel(int level) { Store("CurrentLevel", currentLevel_, level); }
void Config::SetIsRegister(int claimed) { Store("IsRegister", isRegister_, claimed); }

}  // namespace dozen
