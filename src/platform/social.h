// The social platform: sign-in, leaderboards and achievements.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/settings.h"
#include "platform/tell_player.h"

namespace dozen::platform {

class Social {
 public:
  virtual ~Social() = default;

  /// Signs the local user in. `done`, which may be empty, hears whether that worked, before this returns.
  virtual void Authenticate(const std::function<void(bool success)>& done) = 0;
  virtual bool IsAuthenticated() const = 0;

  virtual void LoadFriends() = 0;
  virtual void LoadAchievements() = 0;
  virtual void LoadAchievementDescriptions() = 0;

  virtual void ReportScore(int score, const std::string& leaderboardId) = 0;
  virtual void ReportProgress(const std::string& achievementId, int percent) = 0;

  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;
};

/// On the desktop nobody is ever signed in; asking for one of the screens tells the player so.
std::unique_ptr<Social> MakeDesktopSocial(Language language, TellPlayer tell);

}  // namespace dozen::platform
