/*
 * Keeps a list of what each fake service was asked to do, to be compared with what was expected.
 * The host's methods all go through `Record`, which can also play a failing host, while the social
 * calls are appended directly. Audio keeps two things apart: the history of every `Play`, and the
 * present state of the looping voices, from which the audible files are worked out. Members set
 * from outside, such as `loggedIn` and `acceptsSignIn`, decide the answers.
 */
#include "platform/recording.h"

#include <iomanip>
#include <ostream>
#include <stdexcept>

namespace dozen::platform {

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
  out << call.method << '(';
  const char* separator = "";
  for (const RecordedCall::Argument& argument : call.args) {
    // Empty before the first argument and a comma from then on, so a call without arguments prints
    // as `GetLoginFlag()`.
    out << std::exchange(separator, ", ");
    if (const int* number = std::get_if<int>(&argument)) {
      out << *number;
    } else {
      // The quotes keep the text "7" apart from the number 7.
      out << std::quoted(std::get<std::string>(argument));
    }
  }
  return out << ')';
}

void RecordingHost::AddBannerAds(int kind) { Record({"AddBannerAds", {kind}}); }
void RecordingHost::InitIntAds(int kind) { Record({"InitIntAds", {kind}}); }
void RecordingHost::ShowInt(const std::string& placement) { Record({"ShowInt", {placement}}); }
void RecordingHost::loginVivoAccount() { Record({"loginVivoAccount"}); }
void RecordingHost::doPay(int coins) { Record({"doPay", {coins}}); }
void RecordingHost::GoRate(int kind) { Record({"GoRate", {kind}}); }
void RecordingHost::GoMoreGame(int kind) { Record({"GoMoreGame", {kind}}); }
void RecordingHost::GoPrivacy(int kind) { Record({"GoPrivacy", {kind}}); }
void RecordingHost::DoExit(int kind) { Record({"DoExit", {kind}}); }

void RecordingHost::ShowTips(const std::string& title, const std::string& content,
                             const std::string& button) {
  Record({"ShowTips", {title, content, button}});
}

bool RecordingHost::GetLoginFlag() {
  // With `failing` set this throws, and no answer is given.
  Record({"GetLoginFlag"});
  return loggedIn;
}

void RecordingHost::Record(RecordedCall call) {
  calls.push_back(std::move(call));
  // `call` has been moved from by now, so the name is taken from the stored entry.
  if (failing) throw std::runtime_error(calls.back().method + " failed in the host");
}

void RecordingSocial::Authenticate(const std::function<void(bool)>& done) {
  calls.push_back({"Authenticate"});
  // A refusal signs nobody out: `done` still hears true if `authenticated` was set before.
  if (acceptsSignIn) authenticated = true;
  if (done) done(authenticated);
}

void RecordingSocial::LoadFriends() { calls.push_back({"LoadFriends"}); }
void RecordingSocial::LoadAchievements() { calls.push_back({"LoadAchievements"}); }
void RecordingSocial::LoadAchievementDescriptions() { calls.push_back({"LoadAchievementDescriptions"}); }
void RecordingSocial::ShowLeaderboard() { calls.push_back({"ShowLeaderboard"}); }
void RecordingSocial::ShowAchievements() { calls.push_back({"ShowAchievements"}); }

void RecordingSocial::ReportScore(int score, const std::string& leaderboardId) {
  calls.push_back({"ReportScore", {score, leaderboardId}});
}

void RecordingSocial::ReportProgress(const std::string& achievementId, int percent) {
  calls.push_back({"ReportProgress", {achievementId, percent}});
}

void RecordingNotifications::CancelAll() {
  scheduled.clear();
  ++cancellations;
}

std::vector<std::string> RecordingAudio::AudibleLoops() const {
  std::vector<std::string> files;
  // Goes by voice number, so the files come in the order in which they were started. A file that
  // loops in two voices is listed twice.
  for (const auto& [voice, loop] : loops_) {
    if (!suspended_ && !loop.paused && loop.volume > 0) files.push_back(loop.file);
  }
  return files;
}

VoiceId RecordingAudio::Play(const std::string& file, float volume, bool loop) {
  played.push_back({file, volume, loop});
  // One-shot sounds use up a number too, starting at 1, but only loops are kept. Changing a
  // one-shot or a stopped voice therefore does nothing.
  ++lastVoice_;
  if (loop) loops_[lastVoice_] = {file, volume};
  return lastVoice_;
}

void RecordingAudio::SetVolume(VoiceId voice, float volume) {
  if (const auto loop = loops_.find(voice); loop != loops_.end()) loop->second.volume = volume;
}

void RecordingAudio::SetPaused(VoiceId voice, bool paused) {
  if (const auto loop = loops_.find(voice); loop != loops_.end()) loop->second.paused = paused;
}

bool ScriptedSystem::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  openedUrls.push_back(url);
  return true;
}

}  // namespace dozen::platform
