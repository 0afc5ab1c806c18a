/*
 * Assembles the kit's shared parts from engine nodes: a scene's services, the dialog frame with
 * its animations, paging views and sound switches. `AddSceneServices` comes first in a scene,
 * because it puts the options in force that later steps read. Dialogs are built from templates
 * listed by `RegisterKitTemplates` and dressed by `DressDialog`. A paging view is made by
 * `PagingView`, then filled page by page through `AddPage`.
 */
#include "kit/builders.h"

#include "engine/easing.h"
#include "engine/scenes.h"
#include "kit/dialog_controller.h"
#include "kit/game_master.h"
#include "kit/gift_dialog.h"
#include "kit/stock_dialogs.h"
#include "kit/toast.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/screens.h"

namespace dozen::kit {
namespace {

constexpr float kShowSeconds = 0.26f;
constexpr float kHideSeconds = 0.18f;
constexpr float kHiddenScale = 0.86f;
constexpr int kBriskSnap = 130;

void AddDialogController() {
  const DialogOptions& options = Options().dialogs;
  auto& controller = NewNode("DialogController").Add<DialogController>();
  controller.baseDialogs = options.baseDialogs;
  // Inserting after the copy keeps entries that are already there, so a game's own template for
  // one of these types wins over the stock one.
  controller.baseDialogs.insert(
      {{options.ok, kOkDialog}, {options.yesNo, kYesNoDialog}, {options.quitGame, kQuitGameDialog}});

  // One step below the dialogs' own order, so the shade covers the scene but not the dialog.
  Node& overlay = style::DesignCanvas(NewNode("DialogOverlay")).SetOrder(Order::kDialog - 1);
  Node& shade = overlay.AddChild("Shade").SetActive(false);
  style::Shade(shade);
  overlay.Add<DialogOverlay>().overlay = shade;
}

void WorkSoundSwitch(Toggle& toggle) {
  // Set before the handler is connected, so showing the stored state neither clicks nor writes the
  // setting back.
  toggle.SetOn(Sound::IsEnabled());
  toggle.onValueChanged.Connect(toggle, [](bool on) {
    // The setting changes first, so the click is played under the new one.
    Sound::SetEnabled(on);
    Sound::Click();
  });
}

void WorkMusicSwitch(Toggle& toggle) {
  toggle.SetOn(Music::IsEnabled());
  toggle.onValueChanged.Connect(toggle, [](bool on) {
    Sound::Click();
    Music::SetEnabled(on);
  });
}

}  // namespace

void AddSceneServices(KitOptions options) {
  // Must come first: each step below reads `Options()`, and `options` itself is moved from here.
  UseOptions(std::move(options));
  AddSoundPlayer(Options().sounds);
  if (Options().holder.exists) {
    GameMaster::Ensure();
  } else {
    AddMusicPlayer(Options().music);
  }
  AddDialogController();
  BuildToast(NewNode("Toast"));
}

void DressDialog(Dialog& dialog, Vec2 size, std::string title) {
  Node& root = style::DesignCanvas(dialog.node()).SetOrder(Order::kDialog);
  Node& card = style::DialogCard(root.AddChild("Content"), size, std::move(title));
  // Relies on `DialogCard` having made a child named "Title".
  dialog.title = card.Child("Title").Get<Text>();

  // Copied into each state's function below; the copies refer to the card's node, not to a local.
  const auto pose = [&card](float grown, float alpha) {
    card.SetScale(Lerp(kHiddenScale, 1.f, grown)).SetAlpha(alpha);
  };
  const auto open = [pose](float) { pose(1, 1); };
  // `OutBack` runs past 1 before it settles, which suits a scale but not an alpha, hence the
  // second curve.
  const auto show = [pose](float t) { pose(Eased(Ease::OutBack, t), Eased(Ease::OutCubic, t)); };
  // Halfway, at t = 0.5, `grown` is 1 - 0.25 = 0.75, so the scale is 0.86 + 0.14 * 0.75 = 0.965
  // and the alpha 0.5.
  const auto hide = [pose](float t) { pose(1 - Eased(Ease::InQuad, t), 1 - t); };
  auto& animator = root.Add<Animator>();
  // Keeps dialogs moving while game time is stopped.
  animator.inRealTime = true;
  animator.AddState({"Idle", 0, open})
      .AddState({"Show", kShowSeconds, show, "Idle"})
      .AddState({"Showed", 0, open})
      .AddState({"Hide", kHideSeconds, hide})
      .OnTrigger("show", "Show")
      .OnTrigger("hide", "Hide");
  dialog.anim = animator;
  // The dialog is told the same length as the "Hide" state; change both together.
  dialog.hidingAnimation = kHideSeconds;
}

SnapScrollRect& PagingView(Node& view, Node& dots, int pages) {
  auto& scroll = view.Add<ScrollView>(ScrollView::Axis::Horizontal);
  // The wheel turns whole pages here, so the scroll view must not also move by it.
  scroll.wheelScrolls = false;
  scroll.Content().SetSize(view.Size() * Vec2{pages, 1});
  auto& snap = view.Add<SnapScrollRect>();
  snap.speed = kBriskSnap;
  snap.indicators = style::PageDots(dots, pages);
  snap.InitPoints(pages);
  snap.SetPage(0);
  return snap;
}

void PagingArrows(Node& parent, SnapScrollRect& view) {
  constexpr float kApart = 200;
  style::IconButton(parent.AddChild("Previous").SetX(-kApart), "back", style::kCard)
      .onClick.Connect(view, &SnapScrollRect::PreviousPage);
  style::IconButton(parent.AddChild("Next").SetX(kApart), "forward", style::kCard)
      .onClick.Connect(view, &SnapScrollRect::NextPage);
}

Node& AddPage(SnapScrollRect& view) {
  Node& content = view.scroll->Content();
  // Counts the children already there, so the content should hold nothing but pages, and no more
  // than `PagingView` made room for.
  const int index = static_cast<int>(content.Children().size());
  const Vec2 size = view.node().Size();
  return content.AddChild("Page" + std::to_string(index + 1))
      .SetSize(size)
      .SetPosition(size * Vec2{index + 0.5f, -0.5f});
}

void SoundSwitchRow(Node& node) { WorkSoundSwitch(style::SwitchRow(node, "sound_on", Tr("音效", "Sound"))); }
void MusicSwitchRow(Node& node) { WorkMusicSwitch(style::SwitchRow(node, "music_on", Tr("音乐", "Music"))); }
void SoundButton(Node& node) { WorkSoundSwitch(style::IconToggle(node, "sound_on", "sound_off")); }
void MusicButton(Node& node) { WorkMusicSwitch(style::IconToggle(node, "music_on", "music_off")); }

void RegisterKitTemplates() {
  const Catalog common("common");
  common.AddTemplate(kOkDialog, BuildOkDialog);
  common.AddTemplate(kYesNoDialog, [](Node& root) { DressYesNoDialog(root.Add<YesNoDialog>(), "", ""); });
  common.AddTemplate(kQuitGameDialog, [](Node& root) {
    DressYesNoDialog(root.Add<QuitGameDialog>(), Tr("退出", "Quit"),
                     Tr("确定要退出游戏吗？", "Do you want to quit the game?"));
  });
  common.AddTemplate(kDailyGiftDialog, BuildDailyGiftDialog);
  common.AddTemplate(kLevelGiftDialog, BuildLevelGiftDialog);
}

}  // namespace dozen::kit
