/*
 * Parks the world buttons beyond the right edge, slides them in one by one, and lets each button
 * work out its own state. A button takes its world from its place in the list and its progress
 * from `Prefs`, once, at start. A click on an open world stores the choice and then loads the
 * level scene.
 */
#include "games/ballpath/play/world_controller.h"

#include <fmt/format.h>

#include "engine/tween.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "kit/utils.h"
#include "services/config.h"
#include "services/sound.h"

namespace dozen::Wendary {

void WorldController::OnCreate() {
  BaseController::OnCreate();
  BecomeInstance();
}

void WorldController::OnStart() {
  BaseController::OnStart();
  StartRoutine(BringWorldsIn());
}

Routine WorldController::BringWorldsIn() {
  constexpr float kDelay = 0.1f, kSlideSeconds = 0.25f, kInterval = 0.05f;
  // All items leave the screen before the first wait, so none shows at its final place during the
  // delay.
  for (Node* item : scrollContent->Children()) item->SetX(rootCanvas->Size().x);
  co_await Seconds(kDelay);
  for (Node* item : scrollContent->Children()) {
    tween::MoveTo(*item, {0, item->Position().y}, kSlideSeconds);
    co_await Seconds(kInterval);
  }
}

void WorldItem::OnStart() {
  world_ = node().SiblingIndex();
  // The debug setting opens a world whatever the stored progress says.
  isUnlocked_ = Prefs::IsWorldUnlocked(Prefs::currentMode(), world_) || Config::SharedConfig().IsDebug();
  node().Get<Button>().onClick.Connect(*this, &WorldItem::OnClick);

  const int solved = Prefs::GetUnlockedLevel(Prefs::currentMode(), world_);
  lockedImage->SetActive(!isUnlocked_);
  lockedText->SetActive(!isUnlocked_);
  progress->text = isUnlocked_ ? fmt::format("{}/{}", solved, Const::NUMLEVEL) : "";
  progressBar->node().SetActive(isUnlocked_);
  // The cast prevents integer division: 15 of 60 gives 0.25, not 0.
  progressBar->fillAmount = static_cast<float>(solved) / Const::NUMLEVEL;
}

void WorldItem::OnClick() {
  if (!isUnlocked_) return;
  Prefs::SetCurrentWorld(world_);
  kit::CUtils::LoadScene(kLevelScene, true);
  Sound::Click();
}

}  // namespace dozen::Wendary
