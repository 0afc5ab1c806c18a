// The game's one scene.
#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "games/twinkle/play/add_coin.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/play/twinkle_input.h"
#include "games/twinkle/scenes/scenes.h"
#include "games/twinkle/scenes/screen_layout.h"
#include "services/ballance_hint.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::twinkle {
namespace {

// Half of the camera's height in world units, so y runs from -9.6 to 9.6 unless the width needs a
// wider view.
constexpr float kHalfHeight = 9.6f;
constexpr Vec2 kPillSize{280, 96};

// Turns a place in world units into the canvas's units. The canvas is scaled by 1 / `kUiUnits`, so
// the two cancel out. Sizes are not converted: callers give those in canvas units.
Node& At(Node& parent, std::string name, Vec2 world) {
  return parent.AddChild(std::move(name)).SetPosition(world * kUiUnits);
}

/// The share of the way from `from` to `to` that `t` has come, from 0 to 1.
float Phase(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.f, 1.f); }

void AddCameraAndBoard(const ScreenLayout& layout, TwinkleGamePlay& game) {
  const BoardGeometry& board = layout.board;
  const float side = board.delta * xMax;
  constexpr float kRim = 0.08f;
  // From the pause button's centre to the edge of the view.
  constexpr float kRoomForPauseButton = 0.8f;
  // The frame keeps the house margin from either edge of the screen.
  const float framed = (side / 2 + kRim) / (1 - 2 * style::kMargin / style::kDesignSize.x);
  // The view is as wide as the more demanding of the two needs. On the plain phone the frame needs
  // 5.4 + 0.08 = 5.48 before its margin, and the button 4.26 + 0.8 = 5.06, so the frame decides.
  const float widest = std::max(framed, kRoomForPauseButton - layout.pauseButton.x) +
                       (Config::SharedConfig().isFullScreen ? 0.1f : 0);
  NewNode("Main Camera").Add<Camera>(kHalfHeight).ShowAtLeastWidth(2 * widest);

  // `yOffset` is the centre of the top row, so the well's centre lies four and a half rows lower:
  // (1.08 - 10.8) / 2 = -4.86, which puts it at 2.5 - 4.86 = -2.36 on the phone.
  Node& well = NewNode("Well").SetY(board.yOffset + (board.delta - side) / 2).SetSize(side + 2 * kRim);
  style::Hollow(well, 0.26f);
  // Stars are placed, and taps are traced to slots, with the same geometry that sized the well and
  // the camera.
  game.geometry = board;
  game.StarBack = NewNode("StarBack");
}

// Columns -1, 0 and 1 stand 160 apart, with the middle one at the bar's own centre. The returned
// animator is what lets a tool show that it is waiting for a star.
Animator& AddTool(Node& tools, std::string name, int column, std::string_view icon, Color color, int price) {
  Node& node = tools.AddChild(std::move(name)).SetX(160.f * column);
  Node& halo = node.AddChild("Halo").SetSize(164);
  halo.Add<Panel>(color, Panel::kRound).stroke = 8;
  style::IconButton(node, icon, color);
  // `PriceTag` gives back its label, and the pill to be shrunk and darkened is that label's
  // parent.
  Node& tag = *style::PriceTag(node, price).node().Parent();
  tag.SetScale(0.76f).SetY(-22).Get<Panel>().color = style::kInk;

  // `IconButton` above has made this child, so the lookup has to come after it.
  Node& picture = node.Child("Icon");
  Animator& animator = node.Add<Animator>();
  // Puts back everything that the pending pose leaves behind in mid-swing, except the halo's
  // scale, which cannot be seen at alpha 0.
  animator.AddState({.name = "HummerIdle", .pose = [&halo, &picture](float) {
                       halo.SetAlpha(0);
                       picture.SetRotation(0);
                     }});
  animator.AddState({.name = "HummerPending",
                     .seconds = 0.7f,
                     .pose =
                         [&halo, &picture](float t) {
                           // In a loop the halo swells from 0.92 to 1.04 while it fades to 0.4,
                           // then starts anew as a pulse. The tilt is a full sine wave, 0 at both
                           // ends, so it passes from one round to the next without a jump.
                           halo.SetAlpha(1 - 0.6f * t).SetScale(0.92f + 0.12f * t);
                           picture.SetRotation(18 * std::sin(2 * kPi * t));
                         },
                     .loops = true});
  // Without this the halo would be visible from the start.
  animator.Play("HummerIdle");
  return animator;
}

/// A ribbon that swoops in over the board when the target is reached, and then rests beside the progress bar.
Animator& AddStageClear(Node& ui, Vec2 rest) {
  // Static, so that the pose can use it without a capture, even if it is taken by reference.
  static constexpr float kRestScale = 0.46f;
  Node& node = ui.AddChild("StageClear").SetSize({560, 140}).SetAlpha(0);
  style::Tile(node, style::kGreen).radius = Panel::kRound;
  style::Label(node.AddChild("Text").SetY(5), Tr("恭喜过关", "Stage clear"), 84, style::kInk);

  // `rest` is copied because the pose runs after this function has returned; `node` refers to a
  // node in the scene.
  const auto pose = [&node, rest](float t) {
    // Stays 0 until t = 0.7, which is 1.19 s into the 1.7 s, and then eases to 1. Position, tilt
    // and scale all follow it, so they arrive together.
    const float parked = Eased(Ease::InOutCubic, Phase(t, 0.7f, 1));
    node.SetAlpha(1).SetPosition(Lerp(Vec2{0, 120}, rest, parked)).SetRotation(6 * (1 - parked));
    // Grows to 1.3 within the first fifth, 0.34 s, and shrinks to 0.46 on the way to its place.
    node.SetScale(Lerp(1.3f * Eased(Ease::OutBack, Phase(t, 0, 0.2f)), kRestScale, parked));
  };
  // The shown state shares the pose, whose end at t = 1 is the resting place with no tilt, so the
  // change from the one to the other is not seen.
  return node.Add<Animator>()
      .AddState({"StageClearIdle", 0, [&node](float) { node.SetAlpha(0); }})
      .AddState({"StageClearShow", 1.7f, pose})
      .AddState({"StageClearShown", 0, pose});
}

void AddHud(Node& ui, const ScreenLayout& layout, TwinkleGamePlay& game, TwinkleTools& tools) {
  // The parts below are children of this node, so their layout positions are added to
  // `layout.hud`.
  Node& hud = At(ui, "Hud", layout.hud);
  // Makes a hollow pill with an empty label, whose text comes with the level.
  const auto pill = [&hud](std::string name, Vec2 position, Vec2 size) -> Text& {
    Node& node = At(hud, std::move(name), position).SetSize(size);
    style::Hollow(node, Panel::kRound);
    return style::Label(node.AddChild("Text").Stretch({.left = 20, .right = 20}), "");
  };
  game.LevelLabel = pill("LevelLabel", layout.level, kPillSize);
  game.TargetLabel = pill("TargetLabel", layout.target, {340, kPillSize.y});
  Node& coins = At(hud, "CoinLabel", layout.coins).SetSize(kPillSize);
  coins.Add<AddCoin>().myCoin = CoinCounter(coins);

  // The tablet's rows are too close for anything between them, so there the bar has the free place on the
  // left.
  const bool beside = Config::SharedConfig().isPad;
  const Vec2 bar = beside ? Vec2{-3.3f, layout.score.y} : Vec2{0, layout.target.y - 1.25f};
  // On phones the bar reaches from the left edge of the level's pill to the right edge of the
  // coins'. That relies on the two standing at equal distances from the middle, as -3.6 and 3.6
  // do.
  game.progress = At(hud, "Progress", bar)
                      .SetSize({beside ? 340 : 2 * layout.coins.x * kUiUnits + kPillSize.x, 28})
                      .Add<style::ProgressBar>();

  style::IconButton(At(hud, "PauseButton", layout.pauseButton), "pause");
  game.ScoreLabel = style::Label(At(hud, "ScoreLabel", layout.score).SetSize({224, 0}), "0", 104);

  Node& toolBar = At(hud, "Tools", layout.tools).SetScale(layout.toolsScale);
  AddTool(toolBar, "btnRefresh", -1, "shuffle", style::kCyan, TwinkleTools::RefreshPrice);
  // Painting and the hammer wait for a star to be chosen, so they keep their animators; shuffling
  // needs no second tap.
  tools.paint.button = AddTool(toolBar, "btnPaint", 0, "brush", style::kPink, TwinkleTools::PaintPrice);
  tools.Hummer.button = AddTool(toolBar, "btnHummer", 1, "hammer", style::kOrange, TwinkleTools::HummerPrice);

  // The ribbon hangs on `ui` and not on `hud`, so the offset of `hud` is added by hand. On the
  // tablet it rests at {-3.3, 6 + 1.3}.
  game.StageClearGo = AddStageClear(ui, (layout.hud + bar) * kUiUnits);
}

/// A card that slides through the screen with the new level and its target.
void AddStartWindow(Node& ui, TwinkleGamePlay& game) {
  constexpr float kOffScreen = 1400;
  Node& card = ui.AddChild("StartWindow").SetY(-180).SetSize({780, 520}).SetAlpha(0);
  style::Card(card).radius = 64;
  for (int color = 1; color <= kColorCount; ++color) {
    // Colour 3 is in the middle: colour 1 stands at -224 and colour 5 at 224.
    card.AddChild("Star").SetPosition({(color - 3) * 112.f, 150}).SetSize(100).Add<Image>(StarSprite(color));
  }
  game.LevelLabel1 = style::Label(card.AddChild("LevelLabel1").SetY(0), "", 112);
  game.TargetLabel1 =
      style::Label(card.AddChild("TargetLabel1").SetY(-136), "", style::kTitleType, style::kYellow);

  // The last argument names the state that follows, so the card hides itself when it has left.
  game.StartWindowGo = card.Add<Animator>()
                           .AddState({"StartWindowIdle", 0, [&card](float) { card.SetAlpha(0); }})
                           .AddState({"StartWindow", 3.3f,
                                      [&card](float t) {
                                        // `arrived` and `gone` each go from 0 to 1 in their own
                                        // part of the 3.3 s, so x runs from 1400 to 0 by about 0.6
                                        // s, waits there, and leaves for -1400 from about 2.8 s.
                                        const float arrived = Eased(Ease::OutBack, Phase(t, 0, 0.18f));
                                        const float gone = Eased(Ease::InBack, Phase(t, 0.84f, 1));
                                        card.SetAlpha(1).SetX(kOffScreen * (1 - arrived - gone));
                                      },
                                      "StartWindowIdle"});
}

/// A line of text that pops up whenever its animation `state` is played.
Text& AddCallout(Node& node, std::string state, float size) {
  // The state's name is a parameter because the two callouts are played under different names. The
  // alpha is that of the whole node, so a panel on it, such as the bonus line's, hides along with
  // the text.
  node.Add<Animator>()
      .AddState({"ScoreIdle", 0, [&node](float) { node.SetAlpha(0); }})
      .AddState({std::move(state), 0.2f,
                 [&node](float t) { node.SetAlpha(1).SetScale(Lerp(0.8f, 1.f, Eased(Ease::OutBack, t))); }});
  return style::Label(node.SetAlpha(0), "", size, style::kYellow);
}

}  // namespace

void BuildScene() {
  // Board, camera and head-up display are all placed from this one layout, so they must not each
  // ask for their own.
  const ScreenLayout layout = ScreenLayout::ForThisScreen();
  style::Backdrop().SetName("background");
  AddSoundPlayer();

  Node& controller = NewNode("GamePlay");
  auto& game = controller.Add<TwinkleGamePlay>();
  auto& tools = controller.Add<TwinkleTools>();
  auto& input = controller.Add<TwinkleInput>();
  // The three components share a node but reach one another through these references, which are
  // set before anything is built that play could use.
  tools.game = input.game = game;
  input.tools = tools;
  AddCameraAndBoard(layout, game);

  // One world unit is `kUiUnits` units inside this node, which is what `At` counts on.
  Node& ui = NewNode(kUiRoot).SetScale(1 / kUiUnits).SetOrder(Order::kCanvas);
  AddHud(ui, layout, game, tools);
  AddStartWindow(ui, game);

  game.ScoreState = AddCallout(At(ui, "BlockState", layout.blockState), "ScoreShow", 50);
  // Stands far to the left of the board, whose first column on a phone is at -4.86.
  Node& bonus = At(ui, "BonusState", {-10, 3.3f}).SetSize({880, 112});
  bonus.Add<Panel>(style::kRaised, Panel::kRound);
  game.BonusState = AddCallout(bonus, "ScoreShowBonus", 52);

  // Row `yMax` is one past the last. On the phone it is at 2.5 - 10.8 = -8.3, so the hint stands
  // at -8.6, under the board's edge at -7.76.
  const float underBoard = layout.board.PositionOf(0, yMax).y - 0.3f;
  input.howToPop = style::Label(At(ui, "HowToPop", {0, underBoard}).SetSize({900, 0}), "", style::kSmallType,
                                style::kQuietText);
  // Takes the row of the score and the tools, and scales with the stars: 1.35 / 1.08 = 1.25 on the
  // tablet.
  Node& chooser = At(ui, "PaintSelect", layout.hud + Vec2{0, layout.score.y})
                      .SetScale(layout.board.delta / BoardGeometry{}.delta);
  // Built inactive along with the scene, so that opening it later is just a matter of filling and
  // showing it.
  tools.PaintSelect = BuildColorChooser(chooser.SetActive(false));
}

}  // namespace dozen::twinkle
