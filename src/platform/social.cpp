#include "platform/social.h"

namespace dozen::platform {
namespace {

class DesktopSocial final : public Social {
 public:
  DesktopSocial(Language language, TellPlayer tell)
      : english_(language == Language::English), tell_(std::move(tell)) {}

  void Authenticate(const std::function<void(bool)>& done) override {
    if (done) done(false);
  }
  bool IsAuthenticated() const override { return false; }

  void LoadFriends() override {}
  void LoadAchievements() override {}
  void LoadAchievementDescriptions() override {}
  void ReportScore(int, const std::string&) override {}
  void ReportProgress(const std::string&, int) override {}

  void ShowLeaderboard() override { TellSignedOut(english_ ? "Leaderboard" : "排行榜"); }
  void ShowAchievements() override { TellSignedOut(english_ ? "Achievements" : "成就"); }

 private:
  void TellSignedOut(const char* title) const {
    tell_(title, english_ ? "Nobody is signed in to a games service on this computer."
                          : "这台电脑上没有登录游戏服务。");
  }

  bool english_;
  TellPlayer tell_;
};

}  // namespace

std::unique_ptr<Social> MakeDesktopSocial(Language language, TellPlayer tell) {
  return std::make_unique<DesktopSocial>(language, std::move(tell));
}

}  // namespace dozen::platform
