// The overlay, the dialogs, the pause items and the exit buttons.
#include "games/drawlines/play/content.h"
#include "games/drawlines/play/escape_event.h"
#include "games/drawlines/play/small_components.h"
#include "games/drawlines/scenes/scenes.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::DrawLines {
namespace {

constexpr float kWidth = 900;
constexpr float kRowWidth = 740;
// One above the order of the shade, so that cards and pause items lie over it.
constexpr int kCardOrder = Order::kDialog + 1;

/// Gives `node` an animator with the states "Hidden", "Show" and "Hide", which bring `content` in and out.
/// `pose` gets how far in it is, from 0 to 1.
Animator& AddEntrance(Node& node, Node& content, std::function<void(float)> pose) {
  // The animator keeps these functions after the call has returned. They hold a copy of `pose` but
  // a reference to `content`, so that node must live as long as the animator does.
  const auto place = [&content, pose](bool coming, float shown) {
    content.SetActive(true).SetInteractable(coming);
    pose(shown);
  };
  // Only the content is switched off. `node` carries the animator and has to stay active to bring
  // the content back.
  content.SetActive(false);
  Animator& animator = node.Add<Animator>();
  // A pause sets the time scale to 0 just as the shade is shown, so the entrance must not depend
  // on game time.
  animator.inRealTime = true;
  // "Hide" runs the same pose backwards: a quarter of the way through, `shown` is 0.75. The
  // content stops taking input as soon as it starts to leave, and "Hidden" then switches it off.
  return animator.AddState({.name = "Hidden", .pose = [&content](float) { content.SetActive(false); }})
      .AddState({.name = "Show", .seconds = 0.28f, .pose = [place](float t) { place(true, t); }})
      .AddState({.name = "Hide",
                 .seconds = 0.16f,
                 .pose = [place](float t) { place(false, 1 - t); },
                 .next = "Hidden"});
}

/// Makes `node` a dialog, hidden at first, and returns its card.
Node& AddCard(Node& node, float height, std::string title) {
  Node& card =
      style::DialogCard(node.SetOrder(kCardOrder).AddChild("Card"), {kWidth, height}, std::move(title));
  // The card grows from 0.8 of its size while it fades in, and leaves the same way in reverse.
  AddEntrance(node, card, [&card](float shown) {
    card.SetAlpha(Eased(Ease::OutQuart, shown)).SetScale(Lerp(0.8f, 1.f, Eased(Ease::OutBack, shown)));
  });
  return card;
}

}  // namespace

BlackArea& AddBlackArea(Node& canvas) {
  Node& node = canvas.AddChild("BlackArea").SetOrder(Order::kDialog);
  Node& shade = style::Shade(node.AddChild("Shade")).node();
  AddEntrance(node, shade, [&shade](float shown) {
    shade.SetAlpha(shown);
  }).OnBool("Running", "Show", "Hide");
  return node.Add<BlackArea>();
}

ConfirmDialog& AddConfirmDialog(UIEvents& events, std::string name, std::string title, std::string message,
                                void (UIEvents::*answer)(const Node*)) {
  Node& node = events.node().AddChild(std::move(name));
  Node& card = AddCard(node, 640, std::move(title));
  // Confirm dialogs move on the triggers "On" and "Off", whereas the shade and the awesome dialog
  // follow the bool "Running".
  node.Get<Animator>().OnTrigger("On", "Show").OnTrigger("Off", "Hide");
  style::Paragraph(card.AddChild("Message").SetY(20).SetSize({kRowWidth, 200}), std::move(message));

  const auto addAnswer = [&](std::string button, float x, std::string text, Color color) {
    Node& key = card.AddChild(std::move(button)).AnchorAt(Anchor::kBottom, {x, 136});
    // Each button passes its own node to `answer`, so one handler can serve both and tell them
    // apart by name. `answer` is copied because it is a parameter that ends with this call, long
    // before a click.
    style::TextButton(key.SetSize({350, style::kControlSize}), std::move(text), color)
        .onClick.Connect(events, [&events, &key, answer] { (events.*answer)(&key); });
  };
  addAnswer("YesButton", -195, Tr("确定", "Yes"), style::kRed);
  addAnswer("NoButton", 195, Tr("取消", "No"), style::kGreen);

  auto& dialog = node.Add<ConfirmDialog>();
  // Each confirm dialog gets a shade of its own. It is added to the canvas after the dialog, but
  // its lower order still puts it behind the card.
  dialog.blackArea = AddBlackArea(events.node());
  return dialog;
}

AwesomeDialog& AddAwesomeDialog(UIEvents& events) {
  Node& node = events.node().AddChild("AwesomeDialog");
  Node& card = AddCard(node, 900, Tr("太棒了！", "Awesome!"));
  node.Get<Animator>().OnBool("Running", "Show", "Hide");

  auto& dialog = node.Add<AwesomeDialog>();
  dialog.stars = card.AddChild("Stars").SetY(90).Add<style::StarRow>(180).Arch();
  // Each star's socket gets its own effect component, so that the stars can burst one at a time.
  for (Node* socket : dialog.stars->node().Children()) socket->Add<StarsEffect>(kStarsEffectPrefab);
  Node& time = card.AddChild("Seconds").SetY(-112).SetSize({kRowWidth, 92});
  style::Hollow(time, 28);
  dialog.timeText = style::Label(time, "", 50);

  const style::LevelActions actions = style::LevelActionRow(card, "Next", Tr("下一关", "Next"));
  actions.menu.onClick.Connect(events, &UIEvents::LoadLevelsScene);
  // Loads the whole scene again, unlike the replay button of the pause items, which refreshes the
  // grid in place.
  actions.replay.onClick.Connect(events, &UIEvents::LoadGameScene);
  actions.wayOn.onClick.Connect(events, &UIEvents::AwesomeDialogNextButtonEvent);
  return dialog;
}

// Everything to be shown in a pause must be a direct child of `paused`, since SetPaused() switches
// just those children.
Node& AddPauseItems(UIEvents& events) {
  Node& paused = events.node().AddChild("LinePaused").SetOrder(kCardOrder);
  paused.Add<LinePauseDialog>();
  Node& card = style::DialogCard(paused.AddChild("Card"), {kWidth, 660}, "");
  style::Label(paused.AddChild("label").SetY(218), Tr("暂停", "Pause"), 72);

  // Narrowed by 104 and moved right by half of that, the row keeps the right edge of a full one,
  // 52 + 636 / 2 = 370, and leaves room for the icon on the left.
  Node& row = paused.AddChild("Sound").SetPosition({52, 40}).SetSize({kRowWidth - 104, style::kControlSize});
  style::Label(row, Tr("音效", "Sound"), style::kButtonType).alignment = Anchor::kLeft;
  style::Icon(row.AddChild("Icon").AnchorAt(Anchor::kLeft, {-68, 0}), "sound_on", style::kQuietText);
  Toggle& sound = style::Switch(row.AddChild("Toggle").AnchorAt(Anchor::kRight, {-82, 0}));
  // Set before the handler is connected, so that building the items cannot sound a click.
  sound.SetOn(Sound::IsEnabled());
  sound.onValueChanged.Connect(sound, [](bool on) {
    // Applied first, so that the click already goes by the new setting.
    Sound::SetEnabled(on);
    Sound::Click();
  });

  const style::LevelActions actions = style::LevelActionRow(card, "Continue", Tr("继续", "Continue"));
  actions.menu.onClick.Connect(events, &UIEvents::LoadLevelsScene);
  actions.replay.onClick.Connect(events, &UIEvents::GameRefreshButtonEvent);
  actions.wayOn.onClick.Connect(events, &UIEvents::GameContinueEvent);

  // Has to come after the last item is added, or that item would show from the start.
  for (Node* item : paused.Children()) item->SetActive(false);
  return paused;
}

// Returns the animator with its states but no trigger or bool attached; that is left to the
// caller.
Animator& AddExitButtons(UIEvents& events) {
  constexpr float kHeight = 232, kRestY = 140;
  Node& node = events.node().AddChild("ExitButtons").AnchorAt(Anchor::kBottom);
  Node& panel = node.AddChild("Panel").SetSize({984, kHeight}).SetBlocksInput();
  style::Card(panel);

  style::TextButton(panel.AddChild("Home").SetPosition({-280, 6}).SetSize({360, style::kControlSize}),
                    Tr("大厅", "Games"), style::kRaised, "home")
      .onClick.Connect(events, &UIEvents::LoadHomeScene);
  style::TextButton(panel.AddChild("Quit").SetPosition({114, 6}).SetSize({360, style::kControlSize}),
                    Tr("退出", "Quit"), style::kRed, "exit")
      .onClick.Connect(events, &UIEvents::ShowExitConfirmDialog);
  // Looks up the canvas's EscapeEvent at once, so it has to be there before this is called.
  style::IconButton(panel.AddChild("Close").SetPosition({394, 6}), "close")
      .onClick.Connect(events.node().Get<EscapeEvent>(), &EscapeEvent::HideBtns);

  return AddEntrance(node, panel, [&panel](float shown) {
    // The panel starts with its centre 232 below the screen's bottom edge, its top at -232 + 116 =
    // -116 and so out of sight, and rises to 140, where it spans 24 to 256.
    panel.SetY(glm::mix(-kHeight, kRestY, Eased(Ease::OutCubic, shown)));
  });
}

void BuildStarsEffect(Node& root) {
  constexpr float kSeconds = 0.5f;
  root.SetSize(180).Add<Image>("Shapes/ring", style::kYellow);
  // Lasts as long as both tweens, so the ring is removed just as it has doubled in size and faded
  // out. Change the three together through `kSeconds`.
  root.Add<Destroy>(kSeconds);
  tween::ScaleTo(root, 2, kSeconds).SetEase(Ease::OutCubic);
  tween::FadeTo(root, 0, kSeconds);
}

}  // namespace dozen::DrawLines
