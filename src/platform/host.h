// The app's host: on a phone, the activity that shows adverts and message boxes and takes payments.
#pragma once

#include <string>

namespace dozen::platform {

/// A call that fails throws, and the failure reaches whoever made it.
class Host {
 public:
  virtual ~Host() = default;

  virtual void AddBannerAds(int kind) = 0;
  virtual void InitIntAds(int kind) = 0;
  virtual void ShowInt(const std::string& placement) = 0;
  virtual void ShowTips(const std::string& title, const std::string& content, const std::string& button) = 0;

  /// Whether the store account is logged in.
  virtual bool GetLoginFlag() = 0;
  virtual void loginVivoAccount() = 0;

  /// After a successful payment the host sends the message "UpdateCoin" to the object named "StorePage".
  virtual void doPay(int coins) = 0;

  virtual void GoRate(int kind) = 0;
  virtual void GoMoreGame(int kind) = 0;
  virtual void GoPrivacy(int kind) = 0;
  virtual void DoExit(int kind) = 0;
};

}  // namespace dozen::platform
