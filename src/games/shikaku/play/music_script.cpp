/*
 * Carries the game's sounds from scene to scene and turns the back key into a step back. Effects
 * get sources of their own, which queue up in asgroups_ until TrimPool destroys the oldest. When
 * the object goes, its sounds stop and the shared game state is reset, so the next visit begins
 * with nothing left over in memory.
 */
#include "games/shikaku/play/music_script.h"

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"

namespace dozen::shikaku {
namespace {

constexpr float kLeaveDelay = 0.3f;
constexpr float kTrimSeconds = 0.1f;
constexpr std::size_t kPoolLimit = 30, kTrimmedAtOnce = 15;

}  // namespace

void musicScript::PlagBgMusic() { GameManager::getInstance().FollowMusicSwitch(); }

void musicScript::LeaveForHub() {
  Click();
  instance()->After(kLeaveDelay, [] {
    // The node is persistent and would outlast the change of scene, so it has to be destroyed by
    // hand.
    instance()->node().Destroy();
    Scenes::Load(kHubScene);
  });
}

AudioSource* musicScript::PlayAudioClip(const std::string& clip, bool loop) {
  if (!Assets::Locate(clip, {".wav"})) return nullptr;
  // A looping clip that already has a source is played on that one, so asking for the same music
  // twice does not make it sound doubled.
  if (loop) {
    for (AudioSource* known : node().GetAll<AudioSource>()) {
      if (known->clip != clip) continue;
      known->Play();
      return known;
    }
  }
  // On a node of its own, so that it can be destroyed alone.
  AudioSource& source = node().AddChild("Source").Add<AudioSource>(clip, loop);
  source.Play();
  // Looping sources stay out of the queue, so trimming does not cut off the music.
  if (!loop) asgroups_.emplace_back(source);
  return &source;
}

void musicScript::OnCreate() {
  BecomeInstance();
  node().SetPersistent();
}

void musicScript::OnUpdate() {
  if (!Input::TakeKey(Key::Back)) return;
  Time::SetScale(1);
  const std::string& scene = Scenes::Active().path;
  // From the game scene the key leads to the level menu, and from there to the main menu. On the
  // main menu the step is left to PanelMain, which gets the message through "PanelFade".
  if (scene == kGameScene || scene == kLevelMenuScene) {
    GameManager::getInstance().stopAllSFX();
    Scenes::Load(scene == kGameScene ? kLevelMenuScene : kMainMenuScene);
  } else if (scene == kMainMenuScene) {
    if (Node* fade = FindNode("PanelFade")) fade->SendMessage("exit", "");
  }
}

void musicScript::OnDestroy() {
  // A source that has not woken yet is not told that it goes.
  for (AudioSource* source : node().GetAll<AudioSource>()) source->Stop();
  GameManager::getInstance() = {};
  GameData::getInstance() = {};
}

Routine musicScript::TrimPool() {
  while (true) {
    co_await Seconds(kTrimSeconds);
    // Thirty sources may stay. With 31 the fifteen oldest go, whether or not they have finished,
    // and 16 are left.
    if (asgroups_.size() <= kPoolLimit) continue;
    for (std::size_t trimmed = 0; trimmed < kTrimmedAtOnce; ++trimmed) {
      asgroups_.front()->node().Destroy();
      asgroups_.pop_front();
    }
  }
}

}  // namespace dozen::shikaku
