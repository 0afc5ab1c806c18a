/*
 * Turns the back key into a scene change, an exit or the closing of the button panel, depending on
 * the scene's settings, the channel and whether the panel is showing.
 */
#include "games/drawlines/play/escape_event.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "platform/host.h"
#include "services/ads.h"
#include "services/config.h"
#include "services/page.h"

namespace dozen::DrawLines {
namespace {

bool HostRunsTheExit() {
  constexpr std::string_view kChannels[] = {"oppo",   "vivo", "jinli", "xiaomi", "huawei",
                                            "lenovo", "360",  "meizu", "wifi"};
  return std::ranges::count(kChannels, Config::SharedConfig().ChannelString) > 0;
}

}  // namespace

void EscapeEvent::OnUpdate() {
  // While a page is open the key is left alone, so one press does not also leave the scene.
  if (Input::KeyDown(Key::Back) && !Page::AnyOpen()) OnClick();
}

void EscapeEvent::OnClick() {
  if (!leaveTheApplication) {
    if (!sceneName.empty()) Scenes::Load(sceneName);
  } else if (!HostRunsTheExit()) {
    // On channels outside the list the application quits directly, whether or not the panel is
    // showing.
    Application::Quit();
  } else if (isAllbtnShow_) {
    HideBtns();
  } else {
    // Preferences are saved before the host is asked to exit.
    Prefs().Save();
    Device::Current().host.DoExit(1);
  }
}

void EscapeEvent::ShowBtns() {
  if (!PassesStoreAccountGate()) return;
  anim->Play("Show");
  isAllbtnShow_ = true;
}

void EscapeEvent::HideBtns() {
  anim->Play("Hide");
  isAllbtnShow_ = false;
}

}  // namespace dozen::DrawLines
