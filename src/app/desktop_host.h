// The host on a desktop, which has no advert network, no payments and no store account.
#pragma once

#include "platform/host.h"

namespace dozen {

/// Works through the running engine: its sheets are drawn in the game's window.
class DesktopHost final : public platform::Host {
 public:
  void AddBannerAds(int kind) override;
  void InitIntAds(int kind) override;
  void ShowInt(const std::string& placement) override;
  void ShowTips(const std::string& title, const std::string& content, const std::string& button) override;
  bool GetLoginFlag() override { return loggedIn_; }
  void loginVivoAccount() override;
  void doPay(int coins) override;
  void GoRate(int kind) override;
  void GoMoreGame(int kind) override;
  void GoPrivacy(int kind) override;
  void DoExit(int kind) override;

 private:
  bool loggedIn_ = false;
};

}  // namespace dozen
