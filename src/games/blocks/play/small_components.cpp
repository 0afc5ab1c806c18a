/*
 * Three components that each do one thing: start the music, save a picture of the screen on a key
 * press, or erase the stored preferences.
 */
#include "games/blocks/play/small_components.h"

#include <fmt/core.h>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/stored_int.h"
#include "platform/files.h"
#include "services/music.h"

namespace dozen::blocks {

void BackgroundMusic::OnStart() { Music::Play(); }

void CaptureScreenshot::OnUpdate() {
  constexpr float kZoom = 2;
  if (!Input::KeyDown(Key::C)) return;
  const StoredInt captureIndex{"captureIndex"};
  // The number is stored, so a later run carries on: after IMG3.PNG comes IMG4.PNG.
  const int number = captureIndex.Get(0);
  Device::Current().data.Write(fmt::format("IMG{}.PNG", number), platform::EncodePng(Screen::Capture(kZoom)));
  captureIndex.Set(number + 1);
}

void DeletAllPrefs::OnStart() { Prefs().DeleteAll(); }

}  // namespace dozen::blocks
