/*
 * Adapts a label, an image or a camera once at start, or leads from the splash to the menu; when a
 * condition fails, the node keeps what it was built with.
 */
#include "services/small_components.h"

#include "engine/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/scenes.h"
#include "services/config.h"

namespace dozen {

void TextEn::OnStart() {
  constexpr float kBlockPuzzleFontSize = 35;
  if (!IsEnglish()) return;
  Text& label = node().Get<Text>();
  if (Scenes::Active().name == "MainScene") label.fontSize = kBlockPuzzleFontSize;
  label.text = en;
}

void ImageEn::OnStart() {
  if (IsEnglish()) node().Get<Image>().SetSprite(en);
}

void InitCamera::OnStart() {
  constexpr float kVeryTall = 2.1f;
  if (Screen::Ratio() > kVeryTall) node().Get<Camera>().orthographicSize = orthSize;
}

void SplashScene::OnStart() {
  constexpr float kSplashSeconds = 0.5f;
  // The capture is evaluated at once, so loading is requested now and only the activation waits.
  After(kSplashSeconds, [load = Scenes::HeldLoad("MainMenu")] { load.Activate(); });
}

}  // namespace dozen
