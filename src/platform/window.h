// The desktop window that stands in for a phone's screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/events.h"

namespace dozen::platform {

class Window : public Display {
 public:
  /// Waits up to `seconds` for an event, then returns all that have come. Minimising is `Paused`; closing the
  /// window, SIGINT and SIGTERM are `Quit`.
  virtual std::vector<Event> WaitForEvents(double seconds) = 0;

  virtual bool HasTouchScreen() const = 0;
  virtual void SetIcon(const Bitmap& icon) = 0;
};

/// Opens a window of the shape of `screen`, made smaller when that would not fit the desktop. Pointer events
/// come in the units of `screen`. Throws `std::runtime_error` when there is no display.
std::unique_ptr<Window> OpenWindow(const std::string& title, PixelSize screen);

/// Shows a failure that stops the game, such as one found before its window opens, in a message box of its
/// own, and waits until the player closes it. Does nothing where there is no display to show it on.
void ShowFailure(const std::string& title, const std::string& text);

}  // namespace dozen::platform
