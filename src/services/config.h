// The configuration that the hub and every game share: channel, advert switch, wallet and a few flags.
#pragma once

#include <string>
#include <string_view>

namespace dozen::twinkle {

// clang-format off
enum class GameMode {
  TwinkleClassic, TwinkleProp, StarTenfoldClassic, StarTenfoldProp, OnetClassic, OnetLevels, OnetCreative, OnetEasy,
};
// clang-format on

/// Unless it says otherwise, a setter also stores its value in the plain store, under the property's name.
class Config {
 public:
  static constexpr int kAdsOn = 2;
  static constexpr int kChinese = 1, kEnglish = 2;

  static Config& SharedConfig();

  /// Reads every stored property and seeds the missing keys. A failure leaves the values read until then.
  void LoadAll();
  bool IsLoaded() const { return loaded_; }
  /// Nothing is left to do: the setters have stored everything.
  void Save() {}

  // The wallet.

  int MyCoin() const { return myCoin_; }
  void SetMyCoin(int coins);
  /// Stops at the largest balance that can be held.
  void AddCoins(int coins);
  /// False, with nothing taken, when the wallet holds less than `price`.
  bool SpendCoins(int price);

  // What follows from the channel and the system language.

  /// `kAdsOn` on the channels that always have adverts, and otherwise the stored value.
  int AdStatus();
  /// Whether coins can be bought.
  bool IsSupportIAP() const;
  /// `kChinese` or `kEnglish`.
  int IsChinese() const;
  bool SupportVideoAds() const;
  bool CanShare() const { return false; }

  /// Opens every level.
  bool IsDebug() const { return isDebug_; }
  // These two store nothing.
  void SetIsDebug(bool debug) { isDebug_ = debug; }
  void SetAdStatus(int status) { adStatus_ = status; }

  GameMode Mode() const { return mode_; }
  void SetMode(GameMode mode);
  bool EnterFirstLevel() const { return enterFirstLevel_; }
  void SetEnterFirstLevel(bool entered);
  bool AskBought() const { return askBought_; }
  void SetAskBought(bool asked);
  bool Bought() const { return bought_; }
  void SetBought(bool bought);
  bool Rated() const { return rated_; }
  void SetRated(bool rated);
  /// Minutes from 2017-01-01 00:00.
  int RateDate() const { return rateData_; }
  void SetRateDate(int minutes);
  int LastCoinDate() const { return lastCoinDate_; }
  void SetLastCoinDate(int date);
  bool AudioOn() const { return audioOn_; }
  void SetAudioOn(bool on);
  bool MusicOn() const { return musicOn_; }
  void SetMusicOn(bool on);
  int CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int level);
  /// 1 once today's sign-in gift has been claimed.
  int IsRegister() const { return isRegister_; }
  void SetIsRegister(int claimed);

  /// Would hold every advert back.
  static constexpr bool IsFirst = false;

  std::string ChannelString = "Undefined";
  /// The square-pushing game may be entered once in a run.
  bool isFirstKelvaro = true;
  /// An advert follows every so many solved levels, and every so many lost games.
  int AdSucType = 3, AdFailType = 1;
  int SuccessCount = 0, FailCount = 0;
  bool isPad = false;         ///< Less than 1.5 times as tall as wide.
  bool isFullScreen = false;  ///< At least 1.95 times as tall as wide.

 private:
  void LoadProperties();

  bool loaded_ = false;
  bool isDebug_ = false;
  int adStatus_ = 0;
  GameMode mode_ = GameMode::OnetClassic;
  bool enterFirstLevel_ = false, askBought_ = false, bought_ = false, rated_ = false;
  int rateData_ = 0, lastCoinDate_ = 0;
  bool audioOn_ = true, musicOn_ = true;
  int myCoin_ = 0;
  int currentLevel_ = 1;
  int isRegister_ = 0;
};

}  // namespace dozen::twinkle

namespace dozen {

using twinkle::Config;

inline bool IsEnglish() { return Config::SharedConfig().IsChinese() == Config::kEnglish; }

/// The sales channel that an application identifier stands for.
std::string ChannelOf(std::string_view appId);

/// The sum, held within the range of an int.
int SaturatingAdd(int a, int b);

}  // namespace dozen
