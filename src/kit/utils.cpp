/*
 * Gathers helpers over the scene list, the calendar and the stored preferences. Scene loads go
 * through the fader if that is asked for and one exists. A timed action is a stored moment under a
 * key made from its name, and its availability is worked out from the calendar at each query.
 * Flags, scores and counts go to the encrypted store, the previous scene to the plain one.
 */
#include "kit/utils.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "kit/screen_fader.h"
#include "services/config.h"

namespace dozen::kit::CUtils {
namespace {

// These keys name data in players' saves: with another spelling, stored times and counts would no
// longer be found.
std::string TimeKey(const std::string& action) { return action + "_time"; }
std::string EntriesKey(const std::string& sceneName) { return "numof_enter_scene_" + sceneName; }

}  // namespace

void LoadScene(int sceneIndex, bool useScreenFader) {
  if (useScreenFader && ScreenFader::instance()) {
    ScreenFader::instance()->GotoScene(sceneIndex);
  } else {
    Scenes::Load(sceneIndex);
  }
}

void LoadScene(std::string_view scene, bool useScreenFader) {
  if (useScreenFader && ScreenFader::instance()) {
    ScreenFader::instance()->GotoScene(std::string(scene));
  } else {
    Scenes::Load(scene);
  }
}

void ReloadScene(bool useScreenFader) { LoadScene(Scenes::Active().path, useScreenFader); }

void LoadLevel(std::string_view sceneName) {
  Scenes::Load(sceneName);
  // Counts on the scene being left still being the active one after `Load` returns.
  SetPreviousScene(Scenes::Active().position);
}

int GetPreviousScene() { return Prefs().GetInt("previous_scene"); }
void SetPreviousScene(int sceneIndex) { Prefs().SetInt("previous_scene", sceneIndex); }

double GetCurrentTime() { return Calendar::Now(); }
double GetCurrentTimeInDays() { return Calendar::Now() / Calendar::kSecondsPerDay; }

// The encrypted store keeps a double as plain text, so this is also the form of the games that use the plain
// one.
void SetActionTime(const std::string& action) {
  EncryptedPrefs().SetDouble(TimeKey(action), GetCurrentTime());
}
double GetActionTime(const std::string& action) { return EncryptedPrefs().GetDouble(TimeKey(action)); }

double GetActionDeltaTime(const std::string& action) {
  const double time = GetActionTime(action);
  // 0 stands for no stored time; subtracting it would give all the seconds since 1970.
  return time == 0 ? 0 : GetCurrentTime() - time;
}

bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
  // Whole seconds count: for a `time` of 60, 59.9 seconds are cut to 59 and the action must wait.
  // If the calendar is set back behind the stored time, the difference is negative, and a positive
  // wait lasts until the calendar has caught up.
  if (EncryptedPrefs().HasKey(TimeKey(action)))
    return std::trunc(GetCurrentTime() - GetActionTime(action)) >= time;
  // This makes the query write: the next call finds the key and measures from now.
  if (!availableFirstTime) SetActionTime(action);
  return availableFirstTime;
}

void SetInitGame() { EncryptedPrefs().SetBool("init_game", true); }
bool IsGameInitialzied() { return EncryptedPrefs().GetBool("init_game"); }
void SetRateGame() { EncryptedPrefs().SetBool("rate_game", true); }
bool IsGameRated() { return EncryptedPrefs().GetBool("rate_game"); }
void SetLeaderboardScore(int score) { EncryptedPrefs().SetInt("leaderboard_score", score); }
int GetLeaderboardScore() { return EncryptedPrefs().GetInt("leaderboard_score"); }

void SetNumofEnterScene(const std::string& sceneName, int count) {
  EncryptedPrefs().SetInt(EntriesKey(sceneName), count);
}
int GetNumofEnterScene(const std::string& sceneName) {
  return EncryptedPrefs().GetInt(EntriesKey(sceneName));
}

int IncreaseNumofEnterScene(const std::string& sceneName) {
  // At the largest `int` the count stays put instead of overflowing.
  const int count = SaturatingAdd(GetNumofEnterScene(sceneName), 1);
  SetNumofEnterScene(sceneName, count);
  return count;
}

Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta) {
  const Vec2 way = end - begin;
  // A quarter turn anticlockwise, of length 1. Equal points have no direction, and normalizing a
  // zero vector would divide by zero, so they give the point itself.
  const Vec2 left = way == Vec2{} ? Vec2{} : glm::normalize(Vec2{-way.y, way.x});
  // From (0, 0) to (10, 0) with `delta` 3 this is (5, 3); a negative `delta` bends to the right.
  return (begin + end) / 2.f + left * delta;
}

std::optional<std::string> ReadFileContent(std::string_view path) { return Assets::ReadText(path); }

}  // namespace dozen::kit::CUtils
