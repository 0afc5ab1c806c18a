/*
 * Shows the level list from stored progress. Each button takes its level from its place among its
 * siblings, compares it with the number of solved levels to pick its look, and on a click stores
 * that level and loads the play scene. The current mode and world must be stored before this scene
 * starts.
 */
#include "games/ballpath/play/select_level_controler.h"

#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "kit/utils.h"
#include "services/config.h"
#include "services/sound.h"
#include "style/basics.h"

namespace dozen::Wendary {

void SelectLevelControler::OnStart() {
  BaseController::OnStart();
  if (IsVeryTall()) scrollRect->node().SetScale(kTallListScale);
  const std::vector<Node*>& buttons = scrollContent->Children();
  // In a finished world the unlocked count is one past the last level, so it is held to the last
  // button.
  scrollRect->CentreOn(*buttons.at(std::min<int>(Prefs::unlockedLevel(), buttons.size() - 1)));
}

void LevelButton::OnStart() {
  using style::LevelState;
  level_ = node().SiblingIndex();
  // In debug mode the limit lies past the last level, so they all show as passed. Otherwise, with
  // 4 levels solved, 0 to 3 are passed, 4 is current and the rest are locked.
  const int limit = Config::SharedConfig().IsDebug() ? Const::NUMLEVEL : Prefs::unlockedLevel();
  const LevelState state = level_ < limit    ? LevelState::Passed
                           : level_ == limit ? LevelState::Current
                                             : LevelState::Locked;
  auto& tile = node().Get<style::LevelTile>();
  tile.button->onClick.Connect(*this, &LevelButton::OnClick);
  tile.Show(level_ + 1, state, Prefs::GetNumStar(Prefs::currentWorld(), level_));
  if (state != LevelState::Current) return;

  // The next level shows the places of its stars, empty.
  tile.number->node().SetY(node().Size().y * 0.15f);
  tile.stars->Show(0);
  for (Node* place : tile.stars->node().SetActive(true).Children()) {
    place->Get<Image>().color = style::kInk.WithAlpha(0.25f);
  }
}

void LevelButton::OnClick() {
  // LoadScene is not told the level, so the choice travels through the stored value and has to be
  // written first.
  Prefs::SetCurrentLevel(level_);
  kit::CUtils::LoadScene(kPlayScene, true);
  Sound::Click();
}

void ModeText::OnStart() {
  const WorldName& world = kWorldNames[Prefs::currentWorld()];
  node().Get<Text>().text = Tr(world);
}

}  // namespace dozen::Wendary
