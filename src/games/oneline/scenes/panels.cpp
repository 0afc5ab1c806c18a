// The game scene's pause and result panels.
#include "engine/camera.h"
#include "games/oneline/play/scenery.h"
#include "games/oneline/play/ui_controller_for_game.h"
#include "games/oneline/rules/grid_manager.h"
#include "games/oneline/scenes/scenes.h"
#include "kit/builders.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen::OneLine {
namespace {

/// The ways out that both panels have. Returns the green button.
Button& AddActions(Node& card, UIControllerForGame& controller, std::string wayOnName,
                   std::string wayOnText) {
  // Wires the ways out that behave alike in both panels. The green button is returned unconnected,
  // because it resumes the game in one panel and loads the next level in the other; each caller
  // has to connect it.
  style::IconButton(card.AddChild("Home").AnchorAt(Anchor::kTopLeft, {112, -112}), "home")
      .onClick.Connect(controller, &UIControllerForGame::OpenHomeMode);
  const style::LevelActions actions = style::LevelActionRow(card, std::move(wayOnName), std::move(wayOnText));
  actions.menu.onClick.Connect(controller, &UIControllerForGame::OpenStageMode);
  actions.replay.onClick.Connect(controller, [&controller] {
    Sound::Click();
    controller.figure->resetGame();
  });
  return actions.wayOn;
}

/// Draws the player's line again, small, as the panel appears.
class Keepsake : public Component {
 public:
  // Has to be set before OnStart runs, which dereferences it at once; BuildWinPanel does so right
  // after adding the component.
  Ref<PathReader> figure;

 protected:
  void OnStart() override {
    constexpr float kScale = 64, kSeconds = 0.9f;
    const Drawing& drawing = figure->drawing();
    // The first pass gives the starting point and every pass adds its end, so three passes make
    // four points. `at(0)` throws on a drawing without passes, so the component must not start
    // before something is drawn.
    std::vector<Vec2> route{GridManager::GetPosForGrid(drawing.connetedPaths().at(0).From(drawing.ways()))};
    for (const Pass& pass : drawing.connetedPaths()) {
      route.push_back(GridManager::GetPosForGrid(pass.To(drawing.ways())));
    }

    // The shift takes back the camera's own height, which AddCamera set to the figure's middle.
    // With the camera at 0.5 the sketch moves to -32, and the figure's middle lies at the centre
    // of the frame.
    Node& sketch =
        node().AddChild("Sketch").SetScale(kScale).SetY(-kScale * Camera::Main()->node().Position().y);
    std::vector<Ref<Line>> strokes;
    // One line for each pair of neighbouring points. They have no points of their own yet; the
    // tween below supplies them.
    for (std::size_t i = 1; i < route.size(); ++i)
      strokes.emplace_back(sketch.Add<Line>(ThemeChanger::current().lineColor, 0.2f));
    for (const Vec2 point : figure->PointPositions())
      sketch.Add<Line>(style::kText, 0.42f, std::vector{point});
    // `drawn` counts strokes and runs from 0 to their number. At 1.4 of 3, stroke 0 is whole,
    // stroke 1 is drawn to 0.4 and stroke 2 is untouched. Earlier strokes are set again each time,
    // so a long frame leaves none cut short. The captures are copies because the tween outlives
    // this call.
    tween::Value(*this, 0, strokes.size(), kSeconds, [strokes, route](float drawn) {
      for (std::size_t i = 0; i < drawn && i < strokes.size(); ++i) {
        strokes[i]->points = {route[i], Lerp(route[i], route[i + 1], std::min(drawn - i, 1.f))};
      }
    }).SetEase(Ease::InOutSine);
  }
};

}  // namespace

void BuildPausePanel(Node& root, UIControllerForGame& controller) {
  Node& card = DressPanel(root, {900, 820}, Tr("暂停", "Pause"));
  kit::SoundSwitchRow(card.AddChild("Sound").SetY(100).SetSize({740, 132}));
  kit::MusicSwitchRow(card.AddChild("Music").SetY(-50).SetSize({740, 132}));
  AddActions(card, controller, "Resume", Tr("继续", "Continue"))
      .onClick.Connect(controller, &UIControllerForGame::ResumeGame);
}

void BuildWinPanel(Node& root, UIControllerForGame& controller) {
  Node& card = DressPanel(root, {900, 1100}, Tr("恭喜过关", "Well drawn!"));
  Node& frame = card.AddChild("Figure").SetY(16).SetSize({740, 600});
  style::Hollow(frame, 44);
  frame.Add<Keepsake>().figure = controller.figure;

  Node& gift =
      frame.AddChild("Gift").AnchorAt(Anchor::kTopRight, {-60, -20}).SetSize({220, 96}).SetActive(false);
  controller.giftText = style::Counter(gift, "Pictures/bulb");
  // The panel recoloured here comes from Counter, so this line has to follow it.
  gift.Get<Panel>().color = style::kRaised;
  AddActions(card, controller, "Next", Tr("下一关", "Next"))
      .onClick.Connect(controller, &UIControllerForGame::LoadNextLevel);
}

}  // namespace dozen::OneLine
