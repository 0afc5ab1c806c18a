/*
 * Puts conditions between the games and the host's adverts. A counted result passes from Count to
 * Request, which checks AdvertsAreOn, and on to SHowIntl, which checks the switch and the channel.
 * Tips and the store login skip those checks.
 */
#include "services/ads.h"

#include "engine/device.h"
#include "engine/statics.h"
#include "platform/host.h"
#include "services/config.h"

namespace dozen {
namespace {

struct AdSwitch {
  bool showAds = true;
};

platform::Host& TheHost() { return Device::Current().host; }

bool MayRequestAdverts() {
  return AdsManager::ShowAds() && Config::SharedConfig().ChannelString.find("test") == std::string::npos;
}

// Counts before it tests, so an interval of 3 requests an advert on calls 3, 6 and 9. The counter
// also moves on while adverts are off. `interval` must not be 0, as it divides.
void Count(int& counter, int interval, const std::string& placement) {
  ++counter;
  if (counter % interval == 0) AdPacing::Request(placement);
}

}  // namespace

bool& AdsManager::ShowAds() { return Static<AdSwitch>().showAds; }

void AdsManager::InitBanner() {
  if (MayRequestAdverts()) TheHost().AddBannerAds(1);
}

void AdsManager::InitIntl() {
  if (MayRequestAdverts()) TheHost().InitIntAds(1);
}

void AdsManager::SHowIntl(const std::string& msg) {
  if (MayRequestAdverts()) TheHost().ShowInt(msg);
}

void AdsManager::ShowTips(const std::string& title, const std::string& content,
                          const std::string& buttonkey) {
  TheHost().ShowTips(title, content, buttonkey);
}

bool AdPacing::AdvertsAreOn() {
  return !Config::IsFirst && Config::SharedConfig().AdStatus() == Config::kAdsOn;
}

void AdPacing::CountSuccess(const std::string& placement) {
  Config& config = Config::SharedConfig();
  Count(config.SuccessCount, config.AdSucType, placement);
}

void AdPacing::RequestIfSuccessIsDue(const std::string& placement) {
  const Config& config = Config::SharedConfig();
  // Raise the count before calling: 0 % 3 is 0, so an untouched count passes too.
  if (config.SuccessCount % config.AdSucType == 0) Request(placement);
}

void AdPacing::CountFailure(const std::string& placement) {
  Config& config = Config::SharedConfig();
  Count(config.FailCount, config.AdFailType, placement);
}

void AdPacing::Request(const std::string& placement) {
  if (AdvertsAreOn()) AdsManager::SHowIntl(placement);
}

bool PassesStoreAccountGate() {
  if (Config::SharedConfig().ChannelString != "vivo" || TheHost().GetLoginFlag()) return true;
  // The action is not resumed from here, so the caller has to ask again after the login.
  TheHost().loginVivoAccount();
  return false;
}

}  // namespace dozen
