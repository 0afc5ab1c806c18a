/*
 * Maps world units to screen pixels through the newest living camera. Cameras enter a shared list
 * when attached, and Main drops the dead ones as it looks, so when the newest goes the one before
 * it takes over.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/internal/renderer.h"
#include "engine/statics.h"

namespace dozen {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> oldestFirst;
};

}  // namespace

Vec2 Screen::Size() {
  const platform::PixelSize size = Device::Current().settings.screen;
  return {size.width, size.height};
}

float Screen::Ratio() { return Size().y / Size().x; }

platform::Bitmap Screen::Capture(float zoom) {
  const glm::ivec2 size = glm::round(Size() * zoom);
  return Renderer::Get().Capture({size.x, size.y});
}

void Camera::OnAttach() { Static<Cameras>().oldestFirst.emplace_back(*this); }

void Camera::ShowAtLeastWidth(float width) {
  // On a 1080 by 1920 screen, 9 units of width need a half height of 9 * 1920 / 1080 / 2 = 8. A
  // larger view is kept.
  orthographicSize = std::max(orthographicSize, width * Screen::Ratio() / 2);
}

Camera* Camera::Main() {
  auto& cameras = Static<Cameras>().oldestFirst;
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  return cameras.empty() ? nullptr : cameras.back().Get();
}

Affine Camera::WorldToScreenMap() {
  const Camera* camera = Main();
  if (!camera) return {};
  // Pixels per world unit: 1920 pixels over a half height of 8 give 120. The offset below puts the
  // camera's position at the screen's centre.
  const float scale = Screen::Size().y / (2 * camera->orthographicSize);
  return Affine::From(Screen::Size() / 2.f - camera->node().WorldPosition() * scale, Vec2(scale));
}

}  // namespace dozen
