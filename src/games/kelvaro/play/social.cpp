/*
 * Turns the stored count of solved levels into a leaderboard score and an achievements mark, and
 * puts together the text and picture for sharing.
 */
#include "games/kelvaro/play/social.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "games/kelvaro/play/prefs_center.h"
#include "platform/social.h"
#include "services/screenshot.h"

namespace dozen::Kelvaro {

void LeaderBoardSettings::Initialize() const {
  if (doAuthenticate) Device::Current().social.Authenticate({});
}

bool LeaderBoardsCtrl::ReportScore(const LeaderBoardSettings& settings) {
  platform::Social& social = Device::Current().social;
  if (!social.IsAuthenticated()) return false;
  social.ReportScore(PrefsCenter::LevelsCompleteQTY().Get(0), settings.leaderboardId);
  return true;
}

void LeaderBoardsCtrl::ReportAchievements() {
  // Copies the running count, so the difference between the two counters is the number of solves
  // since this call.
  PrefsCenter::LevelsCompleteQTYRep().Set(PrefsCenter::LevelsCompleteQTY().Get(0));
}

std::string ShareSettings::GetMessage(int level) const {
  // For level 7 the first line holds reachLevel, 7, gameName and hashTagGame, parted by spaces;
  // the question goes on a second line.
  return fmt::format("{0} {1} {2} {3} \n{4}", reachLevel, level, gameName, hashTagGame, question);
}

void ShareCtrl::Share(const std::string& text, const std::string& fileName) {
  Device::Current().share.Share(SaveScreenshotToShare(fileName, text));
}

}  // namespace dozen::Kelvaro
