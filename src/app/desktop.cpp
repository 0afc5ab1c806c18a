#include "app/desktop.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "app/app.h"
#include "app/desktop_host.h"
#include "app/sheet.h"
#include "engine/assets.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/notifications.h"
#include "platform/share.h"
#include "platform/social.h"
#include "platform/window.h"

namespace dozen {
namespace {

/// After a hitch the game goes on from where it was rather than jumping ahead.
constexpr double kLongestStep = 0.1;
/// A screen that has been still this long is looked at less often, until there is input.
constexpr double kStillAfter = 1;
constexpr double kStillFrameSeconds = 0.09;
constexpr double kPausedFrameSeconds = 1;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetIcon(platform::Window& window) {
  const std::optional<std::string> file = Assets::Locate("Pictures/app_icon", {".svg"});
  const std::optional<std::string> svg = file ? platform::ReadFile(*file) : std::nullopt;
  if (const auto icon = svg ? platform::RasteriseSvg(*svg, {128, 128}) : std::nullopt) window.SetIcon(*icon);
}

/// The time slept on a still screen passes before the input that ended the sleep, so that what the input sets
/// moving is seen from its beginning.
void Advance(Engine& engine, double seconds, const std::vector<platform::Event>& events) {
  const double oneFrame = 1.0 / engine.TargetFrameRate();
  if (!events.empty() && seconds > 2 * oneFrame) engine.Step(std::exchange(seconds, oneFrame) - oneFrame);
  for (const platform::Event& event : events) engine.Handle(event);
  engine.Step(seconds);
}

}  // namespace

void RunFrames(Engine& engine, platform::Window& window, const std::function<bool()>& shouldStop) {
  double frameStart = Now();
  double lastActivity = frameStart;
  bool drew = false;
  std::vector<platform::Event> events;
  while (!engine.WantsToQuit() && !(shouldStop && shouldStop())) {
    const double previousStart = std::exchange(frameStart, Now());
    Advance(engine, std::min(frameStart - previousStart, kLongestStep), std::exchange(events, {}));
    if (engine.IsPaused()) {
      Device::Current().notifications.Poll();
      Device::Current().http.Poll();
    }
    // A lone change, such as a clock's tick, is no sign that more will follow; two in a row are.
    const bool drewBefore = std::exchange(drew, !engine.IsPaused() && engine.Draw());
    if (drew && drewBefore) lastActivity = frameStart;

    const auto timeLeft = [&] {
      const bool still = !drew && frameStart - lastActivity > kStillAfter && !Device::Current().http.Busy();
      const double resting = engine.IsPaused() ? kPausedFrameSeconds : kStillFrameSeconds;
      return frameStart + (still ? resting : 1.0 / engine.TargetFrameRate()) - Now();
    };
    do {
      for (const platform::Event& event : window.WaitForEvents(std::max(timeLeft(), 0.0))) {
        events.push_back(event);
        lastActivity = frameStart;
      }
    } while (timeLeft() > 0.001);
  }
}

void RunOnDesktop(const platform::Settings& settings) {
  platform::DataFolder data(settings.dataDir);
  const auto window = platform::OpenWindow("Dozen", settings.screen);
  const auto audio = platform::OpenAudioOutput();
  const auto system = platform::MakeDesktopSystem();
  const auto social = platform::MakeDesktopSocial(settings.language, ShowNotice);
  const auto share = platform::MakeDesktopShareChooser(*system, settings.language, ShowNotice);
  const auto notifications = platform::MakeDesktopNotifications(data, *system, ShowNotice);
  DesktopHost host;

  App app(settings,
          {data, *window, *audio, *system, host, *social, *share, *notifications, window->HasTouchScreen()},
          std::random_device()());
  SetIcon(*window);
  RunFrames(app.engine(), *window);
}

}  // namespace dozen
