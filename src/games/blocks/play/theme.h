// The dark and the light theme, and the components that follow them.
#pragma once

#include "engine/component.h"
#include "engine/graphics/graphic.h"
#include "engine/signal.h"
#include "engine/statics.h"
#include "games/blocks/play/content.h"

namespace dozen::blocks {

/// Add it to the scene before anything that follows the theme.
class ThemeManager : public Component, public Singleton<ThemeManager> {
 public:
  /// The default, until the stored choice has been read.
  bool isDarkTheme = true;
  Signal<bool> OnThemeChangedEvent;

  /// True is dark. The choice is stored.
  void ToggleThemeStatus(bool state);

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnEnable() override { initThemeStatus(); }

 private:
  void initThemeStatus();
};

/// The colour for the theme in force.
Color InTheme(ThemedColor color);

/// Is told the theme as it is enabled, and of every change while it stays so.
class ThemeListener : public Component {
 protected:
  virtual void OnThemeChangedEvent() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

/// Colours a picture, a surface or a label.
class ThemeHandler : public ThemeListener {
 public:
  ThemeHandler(Graphic& graphic, ThemedColor colors) : ThemeColors(colors), graphic_(graphic) {}

  ThemedColor ThemeColors;

 protected:
  void OnThemeChangedEvent() override { graphic_->color = InTheme(ThemeColors); }

 private:
  Ref<Graphic> graphic_;
};

using ThemeSpriteHandler = ThemeHandler;
using ThemeTextHandler = ThemeHandler;

/// Colours the backdrop that is its node.
class ThemeCameraHandler : public ThemeListener {
 public:
  ThemeCameraHandler(ThemedColor top, ThemedColor bottom) : top_(top), bottom_(bottom) {}

 protected:
  void OnThemeChangedEvent() override;

 private:
  ThemedColor top_, bottom_;
};

}  // namespace dozen::blocks
