// The home screen: the groups of levels, a group's level list, the wallet and the star rank.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "games/pipes/play/game_manager.h"
#include "games/pipes/play/popup.h"
#include "kit/base_controller.h"
#include "style/displays.h"

namespace dozen::Plumber {

/// Shows a group's name and progress as it starts. Each label may be left unset.
class LevelGroupState : public Component {
 public:
  explicit LevelGroupState(int levelGroup) : levelGroup(levelGroup) {}

  int levelGroup;
  Ref<Text> TitleLbl, LevelCompletdLbl, AvarageTimeLbl;
  Ref<Node> AwardGoldImage;
  Ref<style::ProgressBar> progress;

  void Refresh();

 protected:
  void OnStart() override { Refresh(); }
};

/// A group's card on the home screen. Its node's button opens the group's levels.
class LevelGroupButton : public LevelGroupState {
 public:
  using LevelGroupState::LevelGroupState;

 protected:
  void OnCreate() override;
};

class HomeScene : public kit::BaseController, public Singleton<HomeScene> {
 public:
  Ref<Text> starRanklbl, coinLbl;
  Ref<style::ProgressBar> starRankBar;
  Ref<MS::Popup> LevelDetailPopup;
  /// The heading of that popup.
  Ref<LevelGroupState> LD_State;
  Ref<Image> LD_BGImage;
  /// The tile behind that picture.
  Ref<Panel> LD_Frame;
  Ref<ScrollView> LD_scrollRect;
  /// While one of these shows, the back key does not quit.
  std::vector<Ref<MS::Popup>> popups;

  void UpdateUI();
  void ShowDetailLevel(int groupIndex);
  void GoHome();

  // For buttons that lead nowhere in this game.
  void OnRateUs();
  void OnRate();
  void OnSendFeedback() { OnRate(); }
  void OnFB() { OnRate(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void AddLevelButton(int groupIndex, int levelNo, int completed);
};

}  // namespace dozen::Plumber
