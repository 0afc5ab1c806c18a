// The leaderboard, the achievements and sharing.
#pragma once

#include <string>

namespace dozen::Kelvaro {

struct LeaderBoardSettings {
  bool doAuthenticate = true;
  std::string leaderboardId;

  /// Signs the local user in, if `doAuthenticate` is set.
  void Initialize() const;
};

namespace LeaderBoardsCtrl {

/// Reports the count of solved levels. False, with nothing sent, when nobody is signed in.
bool ReportScore(const LeaderBoardSettings& settings);
/// Notes how many levels were solved by now. No progress is sent to the platform.
void ReportAchievements();

}  // namespace LeaderBoardsCtrl

struct ShareSettings {
  std::string reachLevel, gameName, hashTagGame, question;
  std::string nameSharedTexture = "kelvaro_share", textureExtension = ".png";

  std::string GetMessage(int level) const;
};

namespace ShareCtrl {

/// Saves a picture of the screen as `fileName` in the data folder, and hands it to the share chooser with
/// `text`.
void Share(const std::string& text, const std::string& fileName);

}  // namespace ShareCtrl
}  // namespace dozen::Kelvaro
