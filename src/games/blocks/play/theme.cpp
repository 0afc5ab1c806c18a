/*
 * Keeps the choice of theme and recolours what depends on it. A change is stored and then emitted;
 * the listeners ignore the signal's argument and ask InTheme, so isDarkTheme must be set before
 * the emit.
 */
#include "games/blocks/play/theme.h"

#include "engine/graphics/panel.h"
#include "engine/node.h"
#include "engine/stored_int.h"

namespace dozen::blocks {
namespace {

constexpr int kDark = 0, kLight = 1;

StoredInt StoredTheme() { return {"isDarkTheme", kDark, kLight}; }

}  // namespace

void ThemeManager::initThemeStatus() {
  // Dark is stored as 0 in spite of the key's name: a stored 1 makes isDarkTheme false.
  isDarkTheme = StoredTheme().Get(isDarkTheme ? kDark : kLight) == kDark;
  // Dark is the default that listeners start from, so only light needs announcing.
  if (!isDarkTheme) OnThemeChangedEvent.Emit(false);
}

void ThemeManager::ToggleThemeStatus(bool state) {
  isDarkTheme = state;
  StoredTheme().Set(state ? kDark : kLight);
  OnThemeChangedEvent.Emit(state);
}

Color InTheme(ThemedColor color) { return ThemeManager::instance()->isDarkTheme ? color.dark : color.light; }

void ThemeListener::OnEnable() {
  ThemeManager::instance()->OnThemeChangedEvent.Connect(*this, [this](bool) { OnThemeChangedEvent(); });
  OnThemeChangedEvent();
}

void ThemeListener::OnDisable() {
  if (ThemeManager* manager = ThemeManager::instance()) manager->OnThemeChangedEvent.Disconnect(*this);
}

void ThemeCameraHandler::OnThemeChangedEvent() {
  Panel& backdrop = node().Get<Panel>();
  backdrop.color = InTheme(top_);
  backdrop.bottomColor = InTheme(bottom_);
}

}  // namespace dozen::blocks
