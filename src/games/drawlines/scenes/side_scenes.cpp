// The title, help and options screens.
#include <fmt/core.h>

#include "games/drawlines/play/audio_sources.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::DrawLines {
namespace {

constexpr float kFullWidth = style::kDesignSize.x - 2 * style::kMargin;

/// A screen under a header that leads back to the missions.
UIEvents& AddPage(std::string title) {
  // The back key takes its target from this name and the header's button from its handler, so a
  // new destination has to be set in both places.
  UIEvents& events = AddStage(kMissionsScene);
  style::Header(events.node().AddChild("Header"), std::move(title))
      .back.onClick.Connect(events, &UIEvents::LoadMissionsScene);
  return events;
}

// The index counts from 0 and sets the name, the height and the start of the pop-in. Rules 0, 1
// and 2 sit at y 480, 40 and -400. With cards 408 high and steps of 440, a gap of 32 stays between
// them.
void AddRule(Node& canvas, int index, std::string_view picture, std::string title, std::string text) {
  Node& card =
      canvas.AddChild(fmt::format("Rule{}", index + 1)).SetY(480 - 440 * index).SetSize({kFullWidth, 408});
  style::Card(card);
  // The picture spans x from -456 to -136 and the text column from -96 to 456, which leaves 40
  // between them and equal space at both ends.
  card.AddChild("Picture").SetPosition({-296, 6}).SetSize(320).Add<Image>(picture);
  style::Label(card.AddChild("Title").SetPosition({180, 130}).SetSize({552, 0}), std::move(title),
               style::kButtonType)
      .alignment = Anchor::kLeft;
  style::Paragraph(card.AddChild("Text").SetPosition({180, -44}).SetSize({552, 240}), std::move(text), 42)
      .alignment = Anchor::kTopLeft;
  style::PopIn(card, 0.06f * index);
}

// The same source index and handler must belong together: source tells the slider component which
// audio source it stands for, and change is called when the value moves.
void AddVolume(UIEvents& events, Node& row, std::string_view icon, std::string text, int source,
               void (UIEvents::*change)(const Slider*)) {
  style::Icon(row.AddChild("Icon").SetPosition({-384, 50}), icon, style::kQuietText);
  style::Label(row.AddChild("Text").SetPosition({-316, 50}), std::move(text), style::kButtonType).alignment =
      Anchor::kLeft;
  Slider& slider = style::SliderBar(row.AddChild("Slider").SetY(-56).SetSize({800, 72}));
  slider.node().Add<AudioSourceSlider>(source);
  // The signal carries a float but the handlers take the slider itself, so the lambda drops the
  // value and passes the pointer. The member pointer is copied, since the parameter is gone by the
  // time the slider moves.
  slider.onValueChanged.Connect(events, [&events, &slider, change](float) { (events.*change)(&slider); });
}

}  // namespace

// The header gets no title, because the name stands in large type under the logo.
void BuildMainScene() {
  UIEvents& events = AddPage("");
  Node& canvas = events.node();
  // Shares its centre with the logo and is nearly twice as wide, so it shows as a halo around it.
  canvas.AddChild("Glow").SetY(400).SetSize(1100).Add<Image>("Shapes/glow", style::kBlue.WithAlpha(0.2f));
  Node& logo = canvas.AddChild("Logo").SetY(400).SetSize(560);
  logo.Add<Image>("Pictures/mission3");
  style::PopIn(logo);
  style::Label(canvas.AddChild("Name").SetY(-10), Tr("连线", "Linkway"), 130);

  // Captures by reference, which is fine as it is called only within this function. The buttons
  // are 148 high and 184 apart, leaving gaps of 36.
  const auto add = [&](std::string name, float y, std::string text, Color color,
                       std::string_view icon) -> Button& {
    return style::TextButton(canvas.AddChild(std::move(name)).SetY(y).SetSize({620, 148}), std::move(text),
                             color, icon);
  };
  // Goes to the same scene as the header's button and the back key.
  add("Play", -260, Tr("开始", "Play"), style::kGreen, "play")
      .onClick.Connect(events, &UIEvents::LoadMissionsScene);
  add("HowToPlay", -444, Tr("玩法", "How to play"), style::kRaised, "help")
      .onClick.Connect(events, &UIEvents::LoadHowToPlayScene);
  add("Options", -628, Tr("设置", "Options"), style::kRaised, "settings")
      .onClick.Connect(events, &UIEvents::LoadOptionsScene);
}

// Lays out three rules and a button that goes on to the missions. Three is what the spacing in
// AddRule leaves room for above the button at y -750.
void BuildHowToPlayScene() {
  UIEvents& events = AddPage(Tr("玩法", "How to play"));
  Node& canvas = events.node();
  AddRule(
      canvas, 0, "Pictures/help_join", Tr("连接每一对圆点", "Join every pair"),
      Tr("从圆点拖到颜色和数字相同的另一个圆点。连好的线会铺满每一个格子。",
         "Drag from a dot to the one with the same colour and number. Together the lines fill every cell."));
  AddRule(canvas, 1, "Pictures/help_cross", Tr("线不能交叉", "Lines never cross"),
          Tr("穿过另一条线会把它擦掉。点一下连好的线也能擦掉它。",
             "Running into another line wipes it. So does a tap on a finished line."));
  // The limits are written out in the text and must be kept in step with the scoring by hand. As
  // worded, 25 cells give three stars at exactly 50 seconds, but 75 seconds is already too slow
  // for two.
  AddRule(canvas, 2, "Pictures/help_time", Tr("越快星越多", "Be quick for stars"),
          Tr("平均每格不超过2秒得三星，少于3秒得两星。",
             "Take up to 2 seconds a cell for three stars, or under 3 seconds a cell for two."));
  style::TextButton(canvas.AddChild("Play").SetY(-750).SetSize({520, style::kControlSize}),
                    Tr("开始", "Play"), style::kGreen, "play")
      .onClick.Connect(events, &UIEvents::LoadMissionsScene);
}

void BuildOptionsScene() {
  UIEvents& events = AddPage(Tr("设置", "Options"));
  Node& card = events.node().AddChild("Volumes").SetY(200).SetSize({kFullWidth, 620});
  style::Card(card);
  // The row is moved as a whole, and AddVolume places its parts relative to it.
  AddVolume(events, card.AddChild("Music").SetY(146), "music_on", Tr("音乐", "Music"), AudioSources::kMusic,
            &UIEvents::ChangeMusicLevel);
  // AddStage hands the source with this same index to the sound player, so this slider also
  // governs the sounds played through it.
  AddVolume(events, card.AddChild("Effects").SetY(-126), "sound_on", Tr("音效", "Effects"),
            AudioSources::kEffects, &UIEvents::ChangeEffectsLevel);

  // A click only opens the question; the reset itself depends on the answer.
  style::TextButton(events.node().AddChild("Reset").SetY(-280).SetSize({620, style::kControlSize}),
                    Tr("重置进度", "Reset progress"), style::kRaised, "trash")
      .onClick.Connect(events, &UIEvents::ShowResetGameConfirmDialog);
  // Kept in events so that the button's handler can find the dialog. Both of its buttons go to the
  // one handler, which has to tell them apart by the node it receives.
  events.resetGameConfirmDialog = AddConfirmDialog(
      events, "ResetGameConfirmDialog", Tr("重置进度", "Reset progress"),
      Tr("要重新锁上关卡并清除所有星星吗？", "Lock the levels again and clear all their stars?"),
      &UIEvents::ResetGameConfirmDialogEvent);
}

}  // namespace dozen::DrawLines
