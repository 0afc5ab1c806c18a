/*
 * Answers for a games service that is not there. Sign-in fails at once, loading and reporting do
 * nothing, and a request for a screen becomes a message through `tell_`, so the game can use the
 * same interface with or without a service.
 */
#include "platform/social.h"

#include "platform/language.h"

namespace dozen::platform {
namespace {

class DesktopSocial final : public Social {
 public:
  DesktopSocial(Language language, TellPlayer tell) : language_(language), tell_(std::move(tell)) {}

  void Authenticate(const std::function<void(bool)>& done) override {
    // Called before this returns, as the interface promises; an empty `done` would throw if it
    // were called.
    if (done) done(false);
  }
  bool IsAuthenticated() const override { return false; }

  void LoadFriends() override {}
  void LoadAchievements() override {}
  void LoadAchievementDescriptions() override {}
  void ReportScore(int, const std::string&) override {}
  void ReportProgress(const std::string&, int) override {}

  void ShowLeaderboard() override { TellSignedOut({"排行榜", "Leaderboard"}); }
  void ShowAchievements() override { TellSignedOut({"成就", "Achievements"}); }

 private:
  // The screens share one message and differ in the title alone.
  void TellSignedOut(Translated title) const {
    const Translated message{"这台电脑上没有登录游戏服务。",
                             "Nobody is signed in to a games service on this computer."};
    tell_(std::string(title.In(language_)), std::string(message.In(language_)));
  }

  Language language_;
  TellPlayer tell_;
};

}  // namespace

std::unique_ptr<Social> MakeDesktopSocial(Language language, TellPlayer tell) {
  return std::make_unique<DesktopSocial>(language, std::move(tell));
}

}  // namespace dozen::platform
