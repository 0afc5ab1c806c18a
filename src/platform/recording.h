// Stand-ins for the outside world that remember what was asked of them. For tests and the scripted player.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/host.h"
#include "platform/notifications.h"
#include "platform/share.h"
#include "platform/social.h"
#include "platform/system.h"

namespace dozen::platform {

struct RecordedCall {
  using Argument = std::variant<int, std::string>;

  std::string method;
  std::vector<Argument> args;

  bool operator==(const RecordedCall&) const = default;
};

/// Writes `ShowInt("Pause")`, so that a failed test reads well.
std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

class RecordingHost final : public Host {
 public:
  std::vector<RecordedCall> calls;
  bool loggedIn = false;  ///< What `GetLoginFlag` answers.
  bool failing = false;   ///< Makes every call throw `std::runtime_error`, after it is recorded.

  /// The calls since the last time.
  std::vector<RecordedCall> TakeCalls() { return std::exchange(calls, {}); }

  void AddBannerAds(int kind) override;
  void InitIntAds(int kind) override;
  void ShowInt(const std::string& placement) override;
  void ShowTips(const std::string& title, const std::string& content, const std::string& button) override;
  bool GetLoginFlag() override;
  void loginVivoAccount() override;
  void doPay(int coins) override;
  void GoRate(int kind) override;
  void GoMoreGame(int kind) override;
  void GoPrivacy(int kind) override;
  void DoExit(int kind) override;

 private:
  void Record(RecordedCall call);
};

/// Records every call but `IsAuthenticated`.
class RecordingSocial final : public Social {
 public:
  std::vector<RecordedCall> calls;
  bool acceptsSignIn = false;  ///< Whether `Authenticate` succeeds.
  bool authenticated = false;

  /// The calls since the last time.
  std::vector<RecordedCall> TakeCalls() { return std::exchange(calls, {}); }

  void Authenticate(const std::function<void(bool)>& done) override;
  bool IsAuthenticated() const override { return authenticated; }
  void LoadFriends() override;
  void LoadAchievements() override;
  void LoadAchievementDescriptions() override;
  void ReportScore(int score, const std::string& leaderboardId) override;
  void ReportProgress(const std::string& achievementId, int percent) override;
  void ShowLeaderboard() override;
  void ShowAchievements() override;
};

class RecordingShareChooser final : public ShareChooser {
 public:
  std::vector<ShareIntent> intents;

  void Share(const ShareIntent& intent) override { intents.push_back(intent); }
};

class RecordingNotifications final : public Notifications {
 public:
  std::vector<Notification> scheduled;  ///< Since the last `CancelAll`.
  int cancellations = 0;

  void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
  void CancelAll() override;
  void Poll() override {}
};

class RecordingAudio final : public AudioOutput {
 public:
  struct Played {
    std::string file;
    float volume = 0;  ///< As it started.
    bool loop = false;
  };

  std::vector<Played> played;

  /// The files of the looping voices that can be heard now: not stopped, paused, suspended or at volume 0.
  std::vector<std::string> AudibleLoops() const;

  VoiceId Play(const std::string& file, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override { loops_.erase(voice); }
  void Suspend(bool suspended) override { suspended_ = suspended; }

 private:
  struct Loop {
    std::string file;
    float volume = 0;
    bool paused = false;
  };

  std::map<VoiceId, Loop> loops_;
  VoiceId lastVoice_ = 0;
  bool suspended_ = false;
};

/// A system whose clock moves only when it is set.
class ScriptedSystem final : public System {
 public:
  double localSeconds = 0;
  bool networkReachable = true;
  std::vector<std::string> openedUrls;  ///< Web addresses only: any other is refused, as on the desktop.
  std::string clipboard;

  double LocalSeconds() const override { return localSeconds; }
  bool OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override { clipboard = text; }
  bool IsNetworkReachable() const override { return networkReachable; }
};

}  // namespace dozen::platform
