/*
 * Sets up a visit once and stands between the game and its sound player. GameData holds the
 * switches in use and the preferences hold the stored ones, so a change has to reach both. Playing
 * needs a live musicScript and the matching switch on; otherwise the request is dropped, not
 * queued.
 */
#include "games/shikaku/play/game_manager.h"

#include "engine/device.h"
#include "engine/stored_int.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/localization.h"
#include "games/shikaku/play/music_script.h"
#include "platform/social.h"

namespace dozen::shikaku {
namespace {

StoredInt MusicSwitch() { return {"music_enabled", 0, 1}; }
StoredInt EffectsSwitch() { return {"sound_enabled", 0, 1}; }

std::string ClipOf(const std::string& name) { return "sound/" + name; }

}  // namespace

GameManager& GameManager::getInstance() { return Static<GameManager>(); }

void GameManager::init() {
  // The flag is set as it is tested, so a call made during the first one also returns.
  if (std::exchange(inited_, true)) return;
  Localization::FollowSystemLanguage();

  GameData& data = GameData::getInstance();
  data.LoadProgress();
  data.isSoundOn = MusicSwitch().Get(0);
  data.isSfxOn = EffectsSwitch().Get(0);

  platform::Social& social = Device::Current().social;
  social.Authenticate([&](bool success) {
    if (!success) return;
    social.LoadFriends();
    social.LoadAchievements();
    social.LoadAchievementDescriptions();
    isAuthored = true;
    submitGameCenter();
  });
}

void GameManager::playMusic(const std::string& name, bool force) {
  if (!force && bgMusic_ && musicName_ == name) return;
  // Tested before anything is stopped, so a request that cannot be met leaves the current piece
  // alone.
  if (!musicScript::instance() || !GameData::getInstance().isSoundOn) return;
  stopBGMusic();
  AudioSource* source = musicScript::instance()->PlayAudioClip(ClipOf(name), true);
  // Only names that start with "bg", such as "bgmusic", are remembered as the background piece
  // that stopBGMusic can stop.
  if (!name.starts_with("bg")) return;
  bgMusic_ = source;
  musicName_ = name;
}

void GameManager::stopBGMusic() {
  if (bgMusic_) bgMusic_->Stop();
  // bgMusic_ may still refer to the stopped source, so a name left here would make playMusic take
  // the piece for playing.
  musicName_.clear();
}

AudioSource* GameManager::playSfx(const std::string& name) {
  if (!musicScript::instance() || !GameData::getInstance().isSfxOn) return nullptr;
  AudioSource* source = musicScript::instance()->PlayAudioClip(ClipOf(name), false);
  if (source) currentSFX_.emplace(name, source);
  return source;
}

void GameManager::stopAllSFX() {
  for (const auto& [name, source] : std::exchange(currentSFX_, {})) {
    if (source) source->Stop();
  }
}

void GameManager::FollowMusicSwitch() {
  // GameData is updated before playMusic is called, because playMusic reads the switch from there.
  const bool on = GameData::getInstance().isSoundOn = MusicSwitch().Get(0);
  on ? playMusic(kBackgroundMusic) : stopBGMusic();
}

void GameManager::SwitchMusic(bool on) {
  // Stored first, since FollowMusicSwitch reads the preference again.
  MusicSwitch().Set(on);
  FollowMusicSwitch();
}

void GameManager::SwitchEffects(bool on) {
  GameData::getInstance().isSfxOn = on;
  if (on) stopAllSFX();
  EffectsSwitch().Set(on);
}

bool GameManager::ShowLeaderboard() const {
  platform::Social& social = Device::Current().social;
  if (!social.IsAuthenticated()) return false;
  social.ShowLeaderboard();
  return true;
}

}  // namespace dozen::shikaku
