/*
 * Runs the game's window on SDL: it keeps a fixed screen shape centred in a window of any size,
 * draws through a `Painter`, and turns SDL's events into the game's own. `WaitForEvents` is the
 * centre of it: it sleeps until something happens, translates all that is queued, and puts the
 * window's shape right once resizing has come to rest. Drawing and input use the same `Letterbox`
 * rule, one on the output's size and the other on the window's, so that a pointer lands on what is
 * drawn beneath it.
 */
#include "platform/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/painter.h"

namespace dozen::platform {
namespace {

using Phase = PointerInput::Phase;

/// Leaves room for the title bar.
constexpr double kDesktopShare = 0.92;
constexpr PixelSize kSmallestWindow{320, 320};
/// The shape is put right once resizing has rested this long, so as not to fight the player's hand.
constexpr Uint64 kResizeRestMs = 300;
constexpr double kLongestWaitSeconds = 3600;
constexpr Uint64 kPollingMs = 16;

[[noreturn]] void FailToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

// Neither side falls below one pixel, however small the scale, so later divisions by a size do not
// meet a zero.
PixelSize Scaled(PixelSize size, double scale) {
  return {std::max(1, static_cast<int>(std::lround(size.width * scale))),
          std::max(1, static_cast<int>(std::lround(size.height * scale)))};
}

double ScaleToFit(PixelSize shape, PixelSize room) {
  return std::min(static_cast<double>(room.width) / shape.width,
                  static_cast<double>(room.height) / shape.height);
}

/// The largest centred rectangle of that shape. A pixel lost to rounding is not worth a black bar.
PixelRect Letterbox(PixelSize shape, PixelSize room) {
  // A 1080x1920 shape in a room of 540x1000 gets scale 0.5 and becomes 540x960, with bars of 20
  // above and below. In a room of 540x961 the single spare pixel is within the slack, and the
  // height is stretched to 961.
  PixelSize size = Scaled(shape, ScaleToFit(shape, room));
  constexpr int kSlack = 2;
  if (room.width - size.width <= kSlack) size.width = std::max(1, room.width);
  if (room.height - size.height <= kSlack) size.height = std::max(1, room.height);
  return {(room.width - size.width) / 2, (room.height - size.height) / 2, size.width, size.height};
}

/// `shape` at `scale`, or smaller when the desktop has no room for that.
PixelSize FitDesktop(PixelSize shape, double scale, int display) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(display, &desktop) == 0) {
    // With 1920x1040 usable, a 1080x1920 shape is held to a scale of about 0.498, which gives
    // 538x957. If the bounds cannot be read, the scale stays as asked.
    scale = std::min(scale, kDesktopShare * ScaleToFit(shape, {desktop.w, desktop.h}));
  }
  return Scaled(shape, scale);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  // Relies on the letters standing in alphabetical order, without gaps, in `Key`: `c` becomes the
  // value two after `Key::A`.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

SdlPtr<SDL_Window> MakeWindow(const SdlSubsystem& video, const std::string& title, PixelSize screen) {
  if (!video.Started()) FailToOpen(SDL_GetError());
  // With no desktop SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was chosen on purpose through the hint is accepted, even one that shows nothing.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    FailToOpen("there is no display");

  const PixelSize size = FitDesktop(screen, 1, 0);
  // Asking for OpenGL now saves the renderer from making the window a second time.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    // The second pass asks for a plain window, for systems where one with OpenGL cannot be made.
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               size.width, size.height,
                                               graphics | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) return window;
  }
  FailToOpen(SDL_GetError());
}

SdlPtr<SDL_Renderer> MakeRenderer(SDL_Window* window) {
  // The index -1 lets SDL take the first driver that supports both flags.
  SdlPtr<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) FailToOpen(SDL_GetError());
  return renderer;
}

/// SDL sleeps until an event comes only on a desktop. Elsewhere it would wake every millisecond to look.
int WaitForEvent(SDL_Event& event, Uint64 waitMs) {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "x11" || driver == "wayland") return SDL_WaitEventTimeout(&event, static_cast<int>(waitMs));

  const Uint64 end = SDL_GetTicks64() + waitMs;
  // Looks at least once, even with no time to wait, and then sleeps in steps of at most 16 ms,
  // which bounds how late an event is noticed.
  while (!SDL_PollEvent(&event)) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= end) return 0;
    SDL_Delay(static_cast<Uint32>(std::min(end - now, kPollingMs)));
  }
  return 1;
}

class SdlWindow final : public Window {
 public:
  SdlWindow(const std::string& title, PixelSize screen)
      : screen_(screen),
        window_(MakeWindow(video_, title, screen)),
        painter_(MakeRenderer(window_.get())),
        restingSize_(WindowSize()) {
    // For a 1080x1920 screen the limit is 180x320. A window that had to open smaller than that
    // takes its own size as the limit instead.
    const PixelSize smallest =
        Scaled(screen, std::min(ScaleToFit(screen, kSmallestWindow), ScaleToFit(screen, restingSize_)));
    SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
    // An input method would swallow the letter keys.
    SDL_StopTextInput();
  }

  // The area without the black bars, in pixels of the output, which on a high-density display can
  // outnumber the window's units.
  PixelSize Size() const override {
    const PixelRect area = Letterbox(screen_, painter_.OutputSize());
    return {area.width, area.height};
  }

  TextureId CreateTexture(PixelSize size) override {
    // Numbers count up from 1, and destroying a texture does not free its number for another.
    painter_.CreateTexture(++lastTexture_, size);
    return lastTexture_;
  }
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) override {
    painter_.UpdateTexture(texture, x, y, pixels);
  }
  void DestroyTexture(TextureId texture) override { painter_.DestroyTexture(texture); }

  void Present(const DrawList& frame) override {
    painter_.Present(frame, Letterbox(screen_, painter_.OutputSize()));
  }
  Bitmap Capture(const DrawList& frame) override { return painter_.Capture(frame); }

  std::vector<Event> WaitForEvents(double seconds) override {
    // Rounded up, so that a wait of 0.4 ms becomes 1 ms instead of a busy loop. The upper limit
    // also keeps the number within the `int` that SDL takes.
    auto waitMs = static_cast<Uint64>(std::ceil(std::clamp(seconds, 0.0, kLongestWaitSeconds) * 1000));
    // No further event may come after the last resize, so the wait is cut short to let the shape
    // be restored.
    if (resizedAt_) waitMs = std::min(waitMs, kResizeRestMs);

    std::vector<Event> events;
    SDL_Event event;
    // Only the first call may sleep; the rest empty the queue. Events without a meaning for the
    // game are dropped, so the list can be empty before the time is up.
    for (int more = WaitForEvent(event, waitMs); more; more = SDL_PollEvent(&event)) {
      if (const auto translated = Translate(event)) events.push_back(*translated);
    }
    if (resizedAt_ && SDL_GetTicks64() - *resizedAt_ >= kResizeRestMs) RestoreShape();
    return events;
  }

  bool HasTouchScreen() const override {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
      if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
  }

  // The surface borrows the icon's pixels and lasts until the end of this statement, which is
  // enough because SDL makes its own copy.
  void SetIcon(const Bitmap& icon) override { SDL_SetWindowIcon(window_.get(), SurfaceOver(icon).get()); }

 private:
  using Touch = std::pair<SDL_TouchID, SDL_FingerID>;

  PixelSize WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
  }

  /// Follows the side that the player moved further. Asks once: a window manager that refuses gets black
  /// bars.
  void RestoreShape() {
    resizedAt_.reset();
    const PixelSize size = WindowSize();
    // The present size becomes the one to compare with next time, whichever way this ends.
    const PixelSize before = std::exchange(restingSize_, size);
    // Setting the size below brings another resize event and leads back here. The first test ends
    // that round if the request was granted, the second if the window kept its size.
    if (size == before || size == refusedSize_) return;
    // A maximised or full-screen window keeps its size and gets black bars.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    if (Letterbox(screen_, size) == PixelRect{0, 0, size.width, size.height}) return;

    // A window of 540x960 dragged to 700x970 moved 160 across and 10 down, so the width decides:
    // for a 1080x1920 screen the request is 700x1244, if the desktop has room. A tie goes to the
    // height.
    const bool byWidth = std::abs(size.width - before.width) > std::abs(size.height - before.height);
    const double scale = byWidth ? static_cast<double>(size.width) / screen_.width
                                 : static_cast<double>(size.height) / screen_.height;
    refusedSize_ = size;
    restingSize_ = FitDesktop(screen_, scale, SDL_GetWindowDisplayIndex(window_.get()));
    SDL_SetWindowSize(window_.get(), restingSize_.width, restingSize_.height);
  }

  /// From the window's own units.
  SDL_FPoint ToScreen(double x, double y) const {
    const PixelRect area = Letterbox(screen_, WindowSize());
    // In a 540x1000 window showing a 1080x1920 screen, the point (270, 500) becomes (540, 960).
    // Points on the black bars are not clamped: y = 10 gives -20.
    return {static_cast<float>((x - area.x) * screen_.width / area.width),
            static_cast<float>((y - area.y) * screen_.height / area.height)};
  }

  PointerInput Pointer(Phase phase, int finger, double x, double y) const {
    const SDL_FPoint at = ToScreen(x, y);
    return {phase, finger, at.x, at.y};
  }

  std::optional<Event> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return AppSignal::Quit;
      case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
      case SDL_MOUSEMOTION:
        // The mouse shares its number with the first finger.
        if (!fingers_.empty() && fingers_.front()) return std::nullopt;
        return Pointer(Phase::Move, 0, event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        // The left button acts as finger 0.
        return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, 0, event.button.x,
                       event.button.y);
      case SDL_MOUSEWHEEL: {
        const SDL_FPoint at = ToScreen(event.wheel.mouseX, event.wheel.mouseY);
        return WheelInput{at.x, at.y, event.wheel.preciseY};
      }
      case SDL_FINGERDOWN: return TranslateTouch(Phase::Down, event.tfinger);
      case SDL_FINGERMOTION: return TranslateTouch(Phase::Move, event.tfinger);
      case SDL_FINGERUP: return TranslateTouch(Phase::Up, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const std::optional<Key> key = KeyOf(event.key.keysym.sym);
        // A key held down is reported once, not again for each automatic repeat.
        if (!key || event.key.repeat) return std::nullopt;
        return KeyInput{*key, event.type == SDL_KEYDOWN};
      }
      default: return std::nullopt;
    }
  }

  std::optional<Event> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: return AppSignal::FocusLost;
      case SDL_WINDOWEVENT_FOCUS_GAINED: return AppSignal::FocusGained;
      case SDL_WINDOWEVENT_EXPOSED: return AppSignal::Exposed;
      // Each change restarts the rest period. The frame is drawn anew at once, while the shape
      // waits.
      case SDL_WINDOWEVENT_SIZE_CHANGED: resizedAt_ = SDL_GetTicks64(); return AppSignal::Exposed;
      case SDL_WINDOWEVENT_MINIMIZED:
        // The flag pairs the signals: a second minimise is dropped, and `Resumed` comes only after
        // a `Paused`. Restoring a window that was merely maximised asks for a redraw.
        if (std::exchange(minimised_, true)) return std::nullopt;
        return AppSignal::Paused;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return std::exchange(minimised_, false) ? AppSignal::Resumed : AppSignal::Exposed;
      default: return std::nullopt;
    }
  }

  /// A new touch takes the lowest free number.
  std::optional<Event> TranslateTouch(Phase phase, const SDL_TouchFingerEvent& event) {
    // Touchpads report fingers as well, but those do not point at a place on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    const std::optional<Touch> touch = Touch{event.touchId, event.fingerId};
    auto slot = std::ranges::find(fingers_, touch);
    if (slot == fingers_.end()) {
      // A move or lift of a touch whose start was not seen has no number and is dropped.
      if (phase != Phase::Down) return std::nullopt;
      // With fingers 0 and 1 down, lifting the first empties its slot; the next touch becomes 0
      // while the other stays 1. The list grows only when no slot is free.
      slot = std::ranges::find(fingers_, std::optional<Touch>());
      if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    }
    *slot = phase == Phase::Up ? std::nullopt : touch;
    // SDL gives touches as fractions of the window, while `Pointer` expects the window's units.
    const PixelSize size = WindowSize();
    return Pointer(phase, static_cast<int>(slot - fingers_.begin()), double{event.x} * size.width,
                   double{event.y} * size.height);
  }

  PixelSize screen_;
  // The order of these members matters: the window needs the subsystem, the painter needs the
  // window, and they are destroyed in reverse.
  SdlSubsystem video_{SDL_INIT_VIDEO};
  SdlPtr<SDL_Window> window_;
  Painter painter_;
  TextureId lastTexture_ = 0;

  // The size at the last check, or the one last asked for.
  PixelSize restingSize_;
  // The size the window had when a better shape was last requested; it is not asked to leave that
  // size again.
  PixelSize refusedSize_;
  std::optional<Uint64> resizedAt_;
  bool minimised_ = false;
  // The index is the finger's number, and an empty entry is a free one.
  std::vector<std::optional<Touch>> fingers_;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const std::string& title, PixelSize screen) {
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // With either conversion on, one press would arrive twice, as a touch and as a mouse event. The
  // hints are set before the constructor starts the video subsystem.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Named so that it lasts until the window is made; a temporary would end at once.
  const LibraryLeaks driver;
  return std::make_unique<SdlWindow>(title, screen);
}

void ShowFailure(const std::string& title, const std::string& text) {
  const LibraryLeaks driver;
  // SDL counts the users of a subsystem, so this works without a window and does not shut down the
  // video of one that is open.
  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    fmt::print(stderr, "dozen: the message could not be shown in a window: {}\n", SDL_GetError());
}

}  // namespace dozen::platform
