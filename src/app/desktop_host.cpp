/*
 * Answers the game's requests to its host: advert calls end as a log line, page calls open a
 * configured address or show a notice, and login and purchase put up a sheet that takes effect
 * only on confirmation. ShowSheet does not wait for the player, so those two return before there
 * is an answer. The outcome arrives later, through GetLoginFlag or a message to the StorePage
 * node.
 */
#include "app/desktop_host.h"

#include "app/sheet.h"
#include "engine/device.h"
#include "platform/log.h"
#include "platform/system.h"
#include "style/basics.h"

namespace dozen {
namespace {

void OpenPage(const std::string& title, const std::string& url) {
  if (url.empty()) {
    ShowNotice(title, Tr("此版本没有设置这个网页。", "This copy of the game has no web page set for this."));
  } else if (!Device::Current().system.OpenUrl(url)) {
    ShowNotice(title, Tr("无法打开网页。", "The web page could not be opened."));
  }
}

const platform::Settings& Settings() { return Device::Current().settings; }

}  // namespace

void DesktopHost::AddBannerAds(int) { Log::Info("banner advert requested; none is shown here"); }

void DesktopHost::InitIntAds(int) { Log::Info("interstitial adverts requested; none is shown here"); }

void DesktopHost::ShowInt(const std::string& placement) {
  Log::Info("advert {} requested; none is shown here", placement);
}

void DesktopHost::ShowTips(const std::string& title, const std::string& content, const std::string& button) {
  ShowSheet({title, content, button});
}

void DesktopHost::loginVivoAccount() {
  // The callback keeps `this`, so the host must outlive every waiting sheet; RunOnDesktop creates
  // it before the app and so destroys it after.
  ShowSheet({Tr("商店账号", "Store account"),
             Tr("这只是模拟登录：不会使用任何账号，也不会发送任何信息。",
                "This is only a pretend login. No account is used and nothing is sent."),
             Tr("登录", "Log in"), Tr("取消", "Cancel"), [this] { loggedIn_ = true; }});
}

void DesktopHost::doPay(int coins) {
  const std::string amount = std::to_string(coins);
  ShowSheet({Tr(amount + " 金币", amount + " coins"),
             Tr("这只是模拟购买：不会收取任何费用。", "This is only a pretend purchase. No money is taken."),
             Tr("确定", "Confirm"), Tr("取消", "Cancel"), [amount] {
               // Looked up on confirmation rather than when the sheet opens, because a sheet
               // outlasts scene changes and the page may be gone by then; in that case nothing is
               // credited.
               if (Node* page = FindNode("StorePage")) page->SendMessage("UpdateCoin", amount);
             }});
}

void DesktopHost::GoRate(int) { OpenPage(Tr("评分", "Rate Dozen"), Settings().rateUrl); }

void DesktopHost::GoMoreGame(int) { OpenPage(Tr("更多游戏", "More games"), Settings().moreGamesUrl); }

void DesktopHost::GoPrivacy(int) { OpenPage(Tr("隐私政策", "Privacy policy"), Settings().privacyUrl); }

void DesktopHost::DoExit(int) { Application::Quit(); }

}  // namespace dozen
