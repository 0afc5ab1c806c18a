// Small components that keep the game's screens in shape. Each acts as it starts and again every frame.
#pragma once

#include <optional>

#include "engine/graphics/particles.h"
#include "engine/input.h"
#include "engine/signal.h"

namespace dozen::Plumber {

class Layout : public Component {
 protected:
  void OnStart() override { OnUpdate(); }
};

/// Sets its canvas's match from the screen's width over its height.
class CanvasHelper : public Layout {
 public:
  float minAspect = 0, maxAspect = 1;
  float minMatch = 0, maxMatch = 1;

 protected:
  void OnUpdate() override;
};

/// Keeps a distance from the parent's edges; right wins over left, and bottom over top.
class PositionLayout : public Layout {
 public:
  std::optional<float> left, right, top, bottom;
  std::optional<float> minX, maxX, minY, maxY;

 protected:
  void OnUpdate() override;
};

/// Follows the parent's width.
class WidthLayout : public Layout {
 public:
  std::optional<float> padding;
  std::optional<float> minWidth, maxWidth;

 protected:
  void OnUpdate() override;
};

/// Makes one side a multiple of the other.
class SizeBySize : public Layout {
 public:
  float ratio = 1;
  bool heightByWidth = true, widthByHeight = false;

 protected:
  void OnUpdate() override;
};

class SafeAreaHelper : public Component {
 public:
  Rect panel;

 protected:
  void OnCreate() override { panel = node().LocalRect(); }
};

/// Every `Particles` draws as part of the canvas that it is on.
using UIParticleSystem = Particles;

namespace MS {

/// Turns what the pointer does over its node into signals.
class PointerEvent : public Component, public PressHandler {
 public:
  Signal<> onEnter, onExit, onHover, onDown, onUp, onClick;

  void OnPointerDown(const dozen::PointerEvent&) override { onDown.Emit(); }
  void OnPointerUp(const dozen::PointerEvent&) override { onUp.Emit(); }
  void OnPointerClick(const dozen::PointerEvent&) override { onClick.Emit(); }

 protected:
  void OnUpdate() override;

 private:
  bool isOver_ = false;
};

}  // namespace MS
}  // namespace dozen::Plumber
