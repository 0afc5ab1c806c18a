/*
 * Drives the main menu: its buttons and switches act by the names of their nodes, and the level
 * menu waits beside it until the start button slides it in. slidAway_ records that this has
 * happened, and GoBack reads it to tell a step back to the menu from leaving for the hub. Messages
 * to the player go through the two Notice boxes, whose texts come from Localization.
 */
#include "games/shikaku/play/panel_main.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"
#include "games/shikaku/play/level_menu.h"
#include "games/shikaku/play/localization.h"
#include "games/shikaku/play/music_script.h"
#include "games/shikaku/play/transitions.h"
#include "platform/system.h"
#include "style/effects.h"

namespace dozen::shikaku {

void Notice::Show(std::string_view titleKey, std::string_view textKey) {
  // Activates the whole notice first and then works on the box inside it, which eases in with its
  // texts already set.
  Node& box = node().SetActive(true).Child("bg");
  box.Child("Title").Get<Text>().text = Localization::Get(titleKey);
  box.Child("Text").Get<Text>().text = Localization::Get(textKey);
  style::EaseIn(box);
}

void Notice::Close() {
  Click();
  node().SetActive(false);
}

void PanelMain::OnStart() {
  DestroyNamed("DDOL_Camera(Clone)");
  GameManager::getInstance().init();
  fade->FromBlack();
  musicToggle->SetOn(GameData::getInstance().isSoundOn);
  sfxToggle->SetOn(GameData::getInstance().isSfxOn);
  // Loaded beside the menu and not in its place, so that SlideToLevels can move both panels. It
  // needs the level menu's root to be there.
  if (!FindNode(kLevelMenuRoot)) Scenes::LoadAdditive(kLevelMenuScene);
}

void PanelMain::OnClick(const Node& button) {
  if (GameData::getInstance().isLock) return;
  const std::string& name = button.Name();
  // Returns before the Click below, because LeaveForHub makes its own.
  if (name == "btnBack") return musicScript::LeaveForHub();

  Click();
  const platform::Settings& settings = Device::Current().settings;
  if (name == "btnStart") SlideToLevels();
  if (name == "btnMore") OpenStorePage(settings.moreGamesUrl, name);
  if (name == "btnReview") OpenStorePage(settings.rateUrl, name);
  if (name == "btnShop") panelShop->Show(name, "shopEmpty");
  // The leaderboard is asked for only when this button was pressed, and the notice appears only if
  // it could not be shown. The button's name doubles as the key of the notice's title.
  if (name == "btnGC" && !GameManager::getInstance().ShowLeaderboard()) notice->Show(name, "signedOut");
}

void PanelMain::OnToggle(const Toggle& toggle) {
  Click();
  if (toggle.node().Name() == "ToggleMusic") GameManager::getInstance().SwitchMusic(toggle.IsOn());
  if (toggle.node().Name() == "ToggleSfx") GameManager::getInstance().SwitchEffects(toggle.IsOn());
}

void PanelMain::SlideToLevels() {
  // The first call sets the flag and goes on; a second tap during the slide finds it set and does
  // nothing.
  if (std::exchange(slidAway_, true)) return;
  Node& levelMenu = *FindNode(kLevelMenuRoot);
  // Puts the difficulty panel back while the level menu is still out of view.
  levelMenu.Get<LevelMenu>().refreshLevel();
  Slide(levelMenu, Side::InView);
  Slide(node(), Side::Left);
}

void PanelMain::OpenStorePage(const std::string& address, std::string_view titleKey) {
  // An empty address goes straight to the notice, without a call to the system.
  if (address.empty() || !Device::Current().system.OpenUrl(address)) notice->Show(titleKey, "noStorePage");
}

void PanelMain::GoBack() {
  // One press closes one notice at most, the shop's first, and goes no further back.
  for (Notice* open : {panelShop.Get(), notice.Get()}) {
    if (open->node().IsActiveSelf()) return open->Close();
  }
  // The menu stays the active scene while the player is on the screens that it has brought in.
  if (!slidAway_) return musicScript::LeaveForHub();
  GameManager::getInstance().stopAllSFX();
  // Loading the menu afresh also gives a new PanelMain, whose slidAway_ is false again.
  Scenes::Load(kMainMenuScene);
}

void ExitListener::OnMessage(std::string_view name, std::string_view) {
  if (name == "exit") menu_->GoBack();
}

}  // namespace dozen::shikaku
