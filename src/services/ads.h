// Adverts, tips and the store account: what the games ask of the host. A host call that fails throws.
#pragma once

#include <string>

namespace dozen {

/// Advert requests are dropped on a test channel and while `ShowAds` is false; tips always pass.
namespace AdsManager {

bool& ShowAds();
void InitBanner();
void InitIntl();
void SHowIntl(const std::string& msg);
void ShowTips(const std::string& title, const std::string& content, const std::string& buttonkey);

}  // namespace AdsManager

/// When a game's screens bring an interstitial.
namespace AdPacing {

bool AdvertsAreOn();
/// Counts a solved level; every third one brings the advert.
void CountSuccess(const std::string& placement);
/// The advert alone, for a game that has raised `Config::SuccessCount` itself before its result shows.
void RequestIfSuccessIsDue(const std::string& placement);
/// Counts a lost game; each one brings the advert.
void CountFailure(const std::string& placement);
/// The advert of a screen that has no counter, such as a pause screen.
void Request(const std::string& placement);

}  // namespace AdPacing

/// Whether an action that needs the store account may go ahead. When it may not, the host's login has begun.
bool PassesStoreAccountGate();

}  // namespace dozen
