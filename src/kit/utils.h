// Scene loading, the clock, timed actions and a few stored flags.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace dozen::kit::CUtils {

// In a game that has no fader, these load at once.
void LoadScene(int sceneIndex, bool useScreenFader = false);
void LoadScene(std::string_view scene, bool useScreenFader = false);
void ReloadScene(bool useScreenFader = false);

/// Loads by name, and stores the list position of the scene that is left.
void LoadLevel(std::string_view sceneName);
int GetPreviousScene();
void SetPreviousScene(int sceneIndex);

/// Seconds, and days, since 1970 on the local clock.
double GetCurrentTime();
double GetCurrentTimeInDays();

void SetActionTime(const std::string& action);
// Both are 0 for an action that has no time.
double GetActionTime(const std::string& action);
double GetActionDeltaTime(const std::string& action);
/// Whether `time` seconds have passed since the action. One that has no time is available if
/// `availableFirstTime`; otherwise its wait begins now.
bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime = true);

void SetInitGame();
bool IsGameInitialzied();
void SetRateGame();
bool IsGameRated();
void SetLeaderboardScore(int score);
int GetLeaderboardScore();
void SetNumofEnterScene(const std::string& sceneName, int count);
int GetNumofEnterScene(const std::string& sceneName);
/// Returns the new count.
int IncreaseNumofEnterScene(const std::string& sceneName);

/// The control point of a curved flight: `delta` to the left of the middle of the way.
Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta = 0);

/// The text asset at a resource path; none when it is missing.
std::optional<std::string> ReadFileContent(std::string_view path);

}  // namespace dozen::kit::CUtils
