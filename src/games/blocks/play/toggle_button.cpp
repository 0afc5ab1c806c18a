/*
 * Keeps the knob's x position as the state shown on screen and the stored setting behind it in
 * step. The setting is read once the switch is enabled and written whenever a tap or a finished
 * drag goes through SlideTo. The track's colour is worked out from the knob on each update, so
 * jumps, drags and slides need no colour code of their own.
 */
#include "games/blocks/play/toggle_button.h"

#include <algorithm>

#include "engine/tween.h"
#include "games/blocks/play/theme.h"
#include "services/music.h"
#include "services/sound.h"

namespace dozen::blocks {
namespace {

constexpr float kSetUpDelay = 0.1f, kSlideSeconds = 0.5f;
constexpr ThemedColor kOffTrack{kEmptyCell.dark, Color::Hex(0x9AA3C7)};

}  // namespace

// The sign is dropped, so a knob built at -40 or at 40 gives a throw of 40 either way.
void ToggleButton::OnCreate() { throw_ = std::abs(btnToggleGraphics->Position().x); }

void ToggleButton::OnEnable() {
  // IsOn is read when the delay ends, not when it starts. The knob jumps there without reporting a
  // change.
  After(kSetUpDelay, [this] { btnToggleGraphics->SetX(IsOn() ? throw_ : -throw_); });
}

void ToggleButton::OnUpdate() {
  // With a throw of 40, x = -40 gives 0, x = 0 gives 0.5 and x = 40 gives 1.
  const float howFarOn = (btnToggleGraphics->Position().x + throw_) / (2 * throw_);
  node().Get<Graphic>().color = InTheme(kOffTrack).MixedWith(style::kGreen, howFarOn);
}

void ToggleButton::OnPointerClick(const PointerEvent&) { SlideTo(!KnobIsRight()); }

void ToggleButton::OnDrag(const PointerEvent& event) {
  // A slide still running would pull the knob away from the pointer.
  tween::KillAll(*btnToggleGraphics);
  btnToggleGraphics->SetX(std::clamp(node().FromScreen(event.position).x, -throw_, throw_));
}

void ToggleButton::OnEndDrag(const PointerEvent&) { SlideTo(KnobIsRight()); }

void ToggleButton::SlideTo(bool right) {
  Node& knob = *btnToggleGraphics;
  tween::KillAll(knob);
  tween::MoveTo(knob, {right ? throw_ : -throw_, knob.Position().y}, kSlideSeconds).SetEase(Ease::OutExpo);
  Sound::Click();
  // Reported as the slide starts, and also when a drag ends on the side where it began.
  OnToggleStatusChanged(right);
}

bool SoundButton::IsOn() const { return Sound::IsEnabled(); }
void SoundButton::OnToggleStatusChanged(bool status) { Sound::SetEnabled(status); }

bool MusicButton::IsOn() const { return Music::IsEnabled(); }
void MusicButton::OnToggleStatusChanged(bool status) { Music::SetEnabled(status); }

bool ThemeButton::IsOn() const { return ThemeManager::instance()->isDarkTheme; }
void ThemeButton::OnToggleStatusChanged(bool status) { ThemeManager::instance()->ToggleThemeStatus(status); }

}  // namespace dozen::blocks
