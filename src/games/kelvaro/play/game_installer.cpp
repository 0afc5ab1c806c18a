/*
 * Builds the services of a level around one shared set of signals, sound, timers and field, and
 * then starts them, with the field's pools ahead of the services that use them.
 */
#include "games/kelvaro/play/game_installer.h"

#include "engine/device.h"
#include "style/basics.h"

namespace dozen::Kelvaro {
namespace {

ShareSettings ShareTexts() {
  const std::string& link = Device::Current().settings.shareUrl;
  // The link brings its own leading space, so the question ends cleanly when there is none.
  return {.reachLevel = Tr("我通过了第", "I have solved level"),
          .gameName = Tr("关（推箱子）", "of Kelvaro!"),
          .hashTagGame = "#Dozen",
          .question = Tr("你能走得更远吗？", "Can you get further?") + (link.empty() ? "" : " " + link)};
}

}  // namespace

// Members are built in the order of their declaration in the header, whatever the order here.
// Common() refers to four of them, which must therefore stay declared above the services that
// receive it.
GameInstaller::GameInstaller(const Settings& scene)
    : async(NewNode("AsyncProcessor").Add<AsyncProcessor>()),
      audioPlayer(scene.auSource),
      leaderBoardSettings{.leaderboardId = Device::Current().settings.leaderboardId},
      shareSettings(ShareTexts()),
      gfManager({}, scene.field),
      sqManager({}, Common(), scene.btnStepBack),
      levelManager({}, Common()),
      stepManager(signals, sqManager),
      gameController({}, Common(), sqManager, levelManager, stepManager) {}

void GameInstaller::Initialize() {
  leaderBoardSettings.Initialize();
  gfManager.Initialize();
  sqManager.Initialize();
  levelManager.Initialize();
  stepManager.Initialize();
  gameController.Initialize();
}

}  // namespace dozen::Kelvaro
