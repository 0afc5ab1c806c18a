/*
 * Turns a plain node into a pressable control: gives it a default size, adds panels, icons and
 * captions, then adds a Button, Toggle or Slider and returns that component for the caller to
 * connect. Size is settled first, because the parts are measured from it. Toggles and sliders
 * change their looks in handlers on onShow, which hold references to the parts they move or
 * recolour. The badge and price tag are extras hung on a finished button.
 */
#include "style/controls.h"

#include <algorithm>

#include "engine/tween.h"

namespace dozen::style {
namespace {

// Shared by Key, which draws the lip, and OnFace, which lifts children by half of it, 4 units, to
// centre them on what is left.
constexpr float kKeyLip = 8;
constexpr float kIconShare = 0.52f;

/// The raised, fully rounded body of a button.
Node& Key(Node& node, Color color) {
  Panel& panel = node.Add<Panel>(color, Panel::kRound);
  panel.lip = kKeyLip;
  panel.sheen = 0.1f;
  return node;
}

/// A child in the middle of a key's face, which lies above its lip.
Node& OnFace(Node& key, std::string name) {
  return key.AddChild(std::move(name)).AnchorAt(Anchor::kCentre, {0, kKeyLip / 2});
}

}  // namespace

Button& IconButton(Node& node, std::string_view icon, Color color) {
  DefaultSize(node, Vec2(kControlSize));
  Icon(OnFace(node, "Icon").SetSize(node.Size().y * kIconShare), icon, InkOn(color));
  return Key(node, color).Add<Button>();
}

Button& TextButton(Node& node, std::string text, Color color, std::string_view icon) {
  constexpr float kPadding = 36, kGap = 18;
  const Vec2 size = DefaultSize(node, {400, kControlSize}).Size();
  // The icon's width plus the gap: 58.08 + 18 = 76.08 on a button 132 high. The caption gives up
  // that much width and moves right by half of it.
  const float iconRoom = icon.empty() ? 0 : size.y * 0.44f + kGap;
  Node& caption = OnFace(node, "Text").SetX(iconRoom / 2).SetSize({size.x - 2 * kPadding - iconRoom, 0});
  const Text& label = Label(caption, std::move(text), std::min(kButtonType, size.y * 0.46f), InkOn(color));
  if (!icon.empty()) {
    const float width = std::min(label.PreferredSize().x, caption.Size().x);
    // Centres icon, gap and words as one group. The width is capped at the caption's own, so long
    // words leave the icon inside the padding: at 400 by 132 its left edge stops at -164, 36 in
    // from the button's edge.
    Icon(OnFace(node, "Icon").SetX(-(width + kGap) / 2).SetSize(iconRoom - kGap), icon, InkOn(color));
  }
  return Key(node, color).Add<Button>();
}

Button& CardButton(Node& node, Color color) {
  Card(node, color);
  Button& button = node.Add<Button>();
  button.pressedScale = 0.96f;
  return button;
}

Button& LinkButton(Node& node, std::string text) {
  Label(DefaultSize(node, {320, kControlSize}).AddChild("Text").Stretch(), std::move(text), kSmallType,
        kQuietText);
  return node.Add<Button>();
}

Button& ToolButton(Node& node, std::string_view icon, std::string caption, Color color) {
  // The tool size must be set before IconButton, which would otherwise apply its own default of
  // 132.
  Button& button = IconButton(DefaultSize(node, Vec2(kToolSize)), icon, color);
  if (!caption.empty()) {
    Node& below = node.AddChild("Caption").AnchorAt(Anchor::kBottom, {0, -34}).SetSize({230, 0});
    Label(below, std::move(caption), kSmallType, kQuietText);
  }
  return button;
}

Text& Badge(Node& button, std::string text, Color color) {
  // The centre sits 16 inside the corner, so the badge sticks out 21 to the right and 15 above.
  Node& badge = button.AddChild("Badge").AnchorAt(Anchor::kTopRight, {-16, -16}).SetSize({74, 62});
  badge.Add<Panel>(color, Panel::kRound);
  return Label(badge, std::move(text), kSmallType, InkOn(color));
}

Text& PriceTag(Node& button, int coins) {
  Node& tag = button.AddChild("Price").AnchorAt(Anchor::kBottom, {0, -40}).SetSize({176, 60});
  Hollow(tag, Panel::kRound);
  // The coin spans 9 to 55 from the left edge, just short of the text's start at 58.
  tag.AddChild("Coin").AnchorAt(Anchor::kLeft, {32, 0}).SetSize(46).Add<Image>("Pictures/coin");
  return Label(tag.AddChild("Text").Stretch({.left = 58, .right = 14}), std::to_string(coins), kSmallType,
               kYellow);
}

Toggle& Switch(Node& node) {
  constexpr float kKnobGap = 10, kSlideSeconds = 0.16f;
  const Vec2 size = DefaultSize(node, {164, 88}).SetHitMargin(24).Size();
  Panel& track = node.Add<Panel>(kHollow, Panel::kRound);
  Node& knob = node.AddChild("Knob").AnchorAt(Anchor::kCentre).SetSize(size.y - 2 * kKnobGap);
  knob.Add<Panel>(kText, Panel::kRound).lip = 4;

  Toggle& toggle = node.Add<Toggle>();
  toggle.onShow.Connect(node, [&track, &knob, travel = (size.x - size.y) / 2](bool on, bool animated) {
    // Stops a slide still under way, so that quick taps don't leave two sequences pulling the knob
    // in opposite directions.
    tween::KillAll(knob);
    const Tween slide = tween::Sequence(knob)
                            .Then(tween::MoveTo(knob, {on ? travel : -travel, 0}, kSlideSeconds))
                            .With(tween::ColorTo(track, on ? kGreen : kHollow, kSlideSeconds))
                            .InRealTime();
    // An unanimated change builds the same sequence and jumps to its end, so both ways share one
    // set of final values.
    if (!animated) slide.Finish();
  });
  // Comes after Connect, so that the handler is there to put the knob in its off place.
  toggle.SetOn(false);
  return toggle;
}

Toggle& IconToggle(Node& node, std::string_view iconOn, std::string_view iconOff) {
  Key(DefaultSize(node, Vec2(kControlSize)), kRaised);
  Image& icon = Icon(OnFace(node, "Icon").SetSize(node.Size().y * kIconShare), iconOff);
  Toggle& toggle = node.Add<Toggle>();
  // Both sprites are fetched once, when the handler is made. The swap is immediate, so the
  // animated flag is ignored.
  toggle.onShow.Connect(
      node, [&icon, off = icon.sprite, on = LoadSprite("Icons/" + std::string(iconOn))](bool isOn, bool) {
        icon.sprite = isOn ? on : off;
        icon.color = isOn ? kText : kQuietText;
      });
  toggle.SetOn(false);
  return toggle;
}

Toggle& SwitchRow(Node& node, std::string_view icon, std::string text) {
  DefaultSize(node, {700, kControlSize});
  Icon(node.AddChild("Icon").AnchorAt(Anchor::kLeft, {36, 0}), icon, kQuietText);
  Label(node.AddChild("Text").Stretch({.left = 104, .right = 190}), std::move(text), kButtonType).alignment =
      Anchor::kLeft;
  // Half of the switch's width of 164, which sets it flush with the right edge, 26 clear of the
  // text.
  return Switch(node.AddChild("Toggle").AnchorAt(Anchor::kRight, {-82, 0}));
}

Slider& SliderBar(Node& node, Color color) {
  constexpr float kTrackHeight = 26, kKnobSize = 72;
  // At either end half of the knob hangs over the edge; the margin of 36 lets that half be grabbed
  // too.
  DefaultSize(node, {600, kKnobSize}).SetHitMargin(kKnobSize / 2);
  Hollow(node.AddChild("Track").SetSize({0, kTrackHeight}).StretchAcross(), Panel::kRound);
  Node& fill = node.AddChild("Fill").SetPivot(Anchor::kLeft).AnchorAt(Anchor::kLeft);
  fill.Add<Panel>(color, Panel::kRound);
  Node& knob = node.AddChild("Knob").AnchorAt(Anchor::kLeft).SetSize(kKnobSize);
  knob.Add<Panel>(kText, Panel::kRound).lip = 5;

  Slider& slider = node.Add<Slider>();
  slider.onShow.Connect(node, [&node, &fill, &knob](float value) {
    fill.SetSize({value * node.Size().x, kTrackHeight});
    knob.SetX(value * node.Size().x);
  });
  return slider;
}

}  // namespace dozen::style
