// Local notifications: messages that the system shows later, under the app's icon.
#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/tell_player.h"

namespace dozen::platform {

struct Notification {
  enum class SmallIcon { App, Message };

  double delaySeconds = 0;
  std::string title;
  std::string text;
  Rgba smallIconColor;
  SmallIcon smallIcon = SmallIcon::App;

  bool operator==(const Notification&) const = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;

  /// Shows what has fallen due, where the system does not do that itself. Cheap enough for every frame.
  virtual void Poll() = 0;
};

/// Keeps the schedule in `folder` and shows what falls due, by the clock of `system`, while the program runs.
/// What fell due while it did not is dropped.
std::unique_ptr<Notifications> MakeDesktopNotifications(DataFolder& folder, const System& system,
                                                        TellPlayer tell);

}  // namespace dozen::platform
