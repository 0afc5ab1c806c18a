/*
 * Implements the screens of the menu: level list, title, play and result. A chosen level goes out
 * as a signal, and the title opens when the controller has loaded it; a timer then leads to the
 * play screen, and the controller's result signal to the result screen. The screens share the
 * scene's nodes, so each Start sets what it depends on, and each Stop hides its panels and ends
 * the tweens and timers that could still act on the next screen.
 */
#include "games/kelvaro/play/menu_states.h"

#include "games/kelvaro/play/game_installer.h"
#include "services/ads.h"
#include "services/game_rate.h"
#include "style/effects.h"

namespace dozen::Kelvaro {
namespace {

/// The undo icon's alpha while there is nothing to undo.
constexpr float kAlphaBtnStepBack = 0.3f;

std::string LevelTitle(const MenuHandler& menu) {
  return Tr("关卡 ", "LEVEL ") + std::to_string(menu.game.gameController.CurrentLevel());
}

class MenuStateLevelChoose : public MenuState {
 public:
  using MenuState::MenuState;

  void Start() override {
    DestroyNamed("DDOL_Camera(Clone)");
    tween::FadeTo(menu.scene.panelChooseLevel->SetActive(true).SetAlpha(0), 1, kFadeSeconds);
    menu.ShowBackgrounds(true);
    menu.scene.panelInGame->SetActive(false);
    menu.game.gfManager.SetVisible(false);
    // Done at each opening, because a level solved since the last one changes the status of its
    // own button and may unlock the next.
    for (BtnChooseLevel* button : menu.BtnsChooseLvl) button->ShowStatus();

    menu.scene.events->OnBtnBack.Connect(*this, [this] { menu.ResponseBtnBack(); });
    menu.scene.events->OnBtnLevelLoad.Connect(*this, [this](const std::string& label) {
      menu.PlayMenuClick();
      // The controller only notes the level here. Its next Tick loads it and has the title opened,
      // so this state is still alive when the signal returns.
      menu.game.signals.LoadChoosenLevelSignal.Emit(std::stoi(label));
    });
  }

  void Stop() override {
    menu.scene.panelChooseLevel->SetActive(false);
    menu.ShowBackgrounds(false);
    menu.scene.panelInGame->SetActive(true);
    // The position is set, not shifted, so leaving the list several times doesn't push the panel
    // further down.
    if (IsVeryTallScreen()) menu.scene.panelInGame->SetPosition(kClearOfNotch);
  }

 private:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr Vec2 kClearOfNotch{0, -100};
};

class MenuStatePreInGame : public MenuState {
 public:
  using MenuState::MenuState;

  void Start() override {
    const auto& scene = menu.scene;
    menu.game.gfManager.SetVisible(true);
    scene.panelInGame->SetActive(true);
    scene.panelPreInGame->SetActive(true);
    scene.levelText->text = scene.titleText->text = LevelTitle(menu);
    // The controller clears the steps before it announces the loaded level, so there is nothing to
    // undo yet.
    scene.imgStepBack->color.a = kAlphaBtnStepBack;
    scene.imgTrnMaker->color.a = 1;

    // The text fades first and its background after it. With InQuart the title stays readable for
    // long: halfway through its 0.55 s it still has an alpha of 1 - 0.5^4, about 0.94.
    fading_ = tween::Sequence(*this)
                  .Then(tween::FadeTo(scene.titleText->node().SetAlpha(1), 0, kFadingTextDuration)
                            .SetEase(Ease::InQuart))
                  .Then(tween::FadeTo(scene.titleBackground->SetAlpha(1), 0, kFadingBackDuration));
    // Timed to the whole sequence, 0.55 + 0.25 = 0.8 s. The callback holds the handler and not
    // this state, which ChangeState destroys while the callback is running.
    opening_ = menu.game.async.After(kFadingTextDuration + kFadingBackDuration,
                                     [&handler = menu] { handler.ChangeState(MenuStates::InGame); });
  }

  void Stop() override {
    fading_.Kill();
    // The result can open while the title is still showing. A timer left running would then
    // replace that screen with the play screen.
    opening_.Stop();
    menu.scene.panelPreInGame->SetActive(false);
  }

 private:
  static constexpr float kFadingTextDuration = 0.55f, kFadingBackDuration = 0.25f;

  Tween fading_;
  RunningRoutine opening_;
};

class MenuStateInGame : public MenuState {
 public:
  using MenuState::MenuState;

  void Start() override {
    const auto& scene = menu.scene;
    scene.panelInGame->SetActive(true);
    scene.panelLine->SetActive(true);
    scene.panelPause->SetActive(false);
    menu.ShowBackgrounds(false);
    RefreshStepBack();  // The player may have moved under the title.

    menu.game.signals.MakeStepSignal.Connect(*this, &MenuStateInGame::RefreshStepBack);
    scene.events->OnBtnRestart.Connect(*this, &MenuStateInGame::ResponseRestart);
    scene.events->OnBtnTransparentMaker.Connect(*this, &MenuStateInGame::ResponseSeeThrough);
    scene.events->OnBtnStepBack.Connect(*this, &MenuStateInGame::ResponseStepBack);
    scene.events->OnBtnPause.Connect(*this, &MenuStateInGame::ResponsePause);
    scene.events->OnBtnHome.Connect(*this, [this] { menu.ResponseBtnHome(); });

    ratingPrompt_ = OfferRating(menu.game.gameController.CurrentLevel(), scene.panelInGame);
    if (ratingPrompt_) ratingPrompt_->SetPosition(kRatingPromptPosition);
  }

  void Stop() override {
    // A level won under the title can end this screen while the prompt is open.
    if (ratingPrompt_) ratingPrompt_->Destroy();
    // Finished and not killed, because the blink ends where it began, at full alpha; cut off
    // halfway, it would leave the level's number faded.
    blinking_.Finish();
    for (Node* panel : {menu.scene.panelInGame, menu.scene.panelLine, menu.scene.panelPause})
      panel->SetActive(false);
    menu.ShowBackgrounds(false);
  }

 private:
  /// The see-through icon's alpha while the squares are see-through.
  static constexpr float kAlphaBtnTrn = 0.45f;
  // Equal to the level manager's default restartFlashTime, so the number goes out and returns in
  // step with the level. Change the two together.
  static constexpr float kRestartFlashTime = 0.22f;
  static constexpr Vec2 kRatingPromptPosition{0, 20};

  void RefreshStepBack() {
    menu.scene.imgStepBack->color.a = menu.game.stepManager.CanStepBack() ? 1 : kAlphaBtnStepBack;
  }

  void SetSeeThrough(bool on) {
    menu.game.signals.SquaresTransparentSignal.Emit(on);
    menu.scene.imgTrnMaker->color.a = on ? kAlphaBtnTrn : 1;
  }

  void ResponseRestart() {
    menu.PlayMenuClick();
    menu.scene.panelPause->SetActive(false);
    // The controller clears the steps in answer to this, so RefreshStepBack must come after it to
    // dim the undo icon.
    menu.game.signals.RestartSignal.Emit();
    SetSeeThrough(false);
    RefreshStepBack();
    // An earlier blink has to be over before the next starts. The second loop returns to the alpha
    // that the tween started from, so one begun at 0.4 would leave the number at 0.4.
    blinking_.Finish();
    blinking_ = tween::FadeTo(menu.scene.levelText->node(), 0, kRestartFlashTime)
                    .SetEase(Ease::Linear)
                    .SetLoops(2, LoopKind::PingPong);
  }

  void ResponseSeeThrough() {
    menu.PlayMenuClick();
    // The icon's alpha is the toggle's state: 1 means that see-through is off. The exact
    // comparison works because the alpha is assigned, as 1 or 0.45, and not tweened.
    SetSeeThrough(menu.scene.imgTrnMaker->color.a == 1);
  }

  void ResponseStepBack() {
    menu.PlayMenuClick();
    // Dimming the icon doesn't disable the button, so the press is checked again here.
    if (menu.game.stepManager.CanStepBack()) menu.game.signals.ReturnStepSignal.Emit();
    RefreshStepBack();
  }

  void ResponsePause() {
    menu.PlayMenuClick();
    // The screen doesn't change. Moves are held back because the controller's isFieldCovered looks
    // at whether this panel is active.
    menu.scene.panelPause->SetActive(true);
  }

  Tween blinking_;
  Ref<Node> ratingPrompt_;
};

class MenuStateLevelComplete : public MenuState {
 public:
  using MenuState::MenuState;

  void Start() override {
    const auto& scene = menu.scene;
    const int level = menu.game.gameController.CurrentLevel();
    scene.panelInGame->SetActive(false);
    scene.objectsHolder->SetActive(false);
    scene.panelLevelComplete->SetActive(true);
    scene.completedLevelText->SetNumber(level);
    const bool hasNext = level < menu.game.levelManager.LevelsQty();
    scene.btnNextLevel->SetActive(hasNext);
    // Without a next level, the choices move up by the distance between the two buttons: with the
    // next button at -100 and the select button at -250, the offset is 150.
    scene.choices->SetY(hasNext ? 0 : scene.btnNextLevel->Position().y - scene.btnSelectLevel->Position().y);
    scene.star->color = kColorSolve;

    Node& star = scene.star->node();
    // One beat takes four steps of 0.35 s, 1.4 s in all, and repeats until Stop kills it.
    pulse_ = tween::Sequence(*this)
                 .ThenWait(kStarAnimSpeed)
                 .Then(tween::ScaleTo(star, kStarScaler, kStarAnimSpeed).SetEase(Ease::InOutSine))
                 .ThenWait(kStarAnimSpeed)
                 .Then(tween::ScaleTo(star, 1, kStarAnimSpeed).SetEase(Ease::InOutSine))
                 .SetLoops(Tween::kForever);
    // ShowResult runs when the curtain has reached full alpha, after 0.25 s. It hides the field
    // and then the curtain, and only now brings in the result's objects, which were hidden above.
    curtain_ = tween::FadeTo(scene.animatedBackground->SetActive(true).SetAlpha(0), 1, kDurationBackAnim)
                   .OnComplete([&handler = menu] { ShowResult(handler); });

    scene.events->OnBtnNextLevel.Connect(*this, &MenuStateLevelComplete::ResponseNextLevel);
    scene.events->OnBtnSelectLevel.Connect(*this, &MenuStateLevelComplete::ResponseSelectLevel);
    scene.events->OnBtnShare.Connect(*this, &MenuStateLevelComplete::ResponseShare);
    scene.events->OnBtnHome.Connect(*this, [this] { menu.ResponseBtnHome(); });
    menu.ShowBackgrounds(true);
    AdPacing::CountSuccess("GameSuccessKelvaro");
  }

  void Stop() override {
    pulse_.Kill();
    // Keeps ShowResult from running after this screen has closed, when it would hide the field of
    // the level that follows.
    curtain_.Kill();
    // The pulse can be cut off at any size up to 1.08, so the star is put back by hand.
    menu.scene.star->node().SetScale(1);
    menu.scene.panelLevelComplete->SetActive(false);
    menu.ShowBackgrounds(false);
  }

 private:
  static constexpr float kStarAnimSpeed = 0.35f, kStarScaler = 1.08f;
  static constexpr float kDurationBackAnim = 0.25f;
  static constexpr Color kColorSolve = style::kYellow;

  static void ShowResult(const MenuHandler& menu) {
    menu.game.gfManager.SetVisible(false);
    menu.scene.animatedBackground->SetActive(false);
    style::EaseIn(menu.scene.objectsHolder->SetActive(true));
  }

  void ResponseNextLevel() {
    menu.PlayMenuClick();
    // The controller accepts this only in PostGame and leaves that state at once, so a second
    // press before the level is loaded does nothing more.
    menu.game.signals.NextLevelSignal.Emit();
  }

  void ResponseSelectLevel() {
    menu.PlayMenuClick();
    // The controller stays in PostGame, in which Tick does nothing, until a level is chosen from
    // the list.
    menu.ChangeState(MenuStates::LevelChoose);
  }

  void ResponseShare() {
    menu.PlayMenuClick();
    const ShareSettings& share = menu.game.shareSettings;
    ShareCtrl::Share(share.GetMessage(menu.game.gameController.CurrentLevel()),
                     share.nameSharedTexture + share.textureExtension);
  }

  Tween pulse_, curtain_;
};

}  // namespace

// Only constructs the screen; ChangeState calls Start once it owns the new state.
std::unique_ptr<MenuState> MenuStateFactory::Create(MenuStates state, MenuHandler& menu) {
  switch (state) {
    case MenuStates::PreInGame: return std::make_unique<MenuStatePreInGame>(menu);
    case MenuStates::InGame: return std::make_unique<MenuStateInGame>(menu);
    case MenuStates::LevelComplete: return std::make_unique<MenuStateLevelComplete>(menu);
    case MenuStates::LevelChoose: return std::make_unique<MenuStateLevelChoose>(menu);
  }
  // The switch covers every enumerator, so this is reached only by a value cast from outside the
  // enum.
  throw std::invalid_argument("no such menu state");
}

}  // namespace dozen::Kelvaro
