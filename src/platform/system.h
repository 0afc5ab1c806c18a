// The calendar and the few things that the game asks of the desktop around it.
#pragma once

#include <memory>
#include <string>

namespace dozen::platform {

class System {
 public:
  virtual ~System() = default;

  /// Seconds since 1970-01-01 00:00 on the local wall clock, with no time zone applied.
  virtual double LocalSeconds() const = 0;

  /// Opens an http or https address in the player's browser. False for any other, or when that failed.
  virtual bool OpenUrl(const std::string& url) = 0;

  virtual void SetClipboard(const std::string& text) = 0;
  virtual bool IsNetworkReachable() const = 0;
};

std::unique_ptr<System> MakeDesktopSystem();

/// Whether `url` is an http or https address.
bool IsWebAddress(const std::string& url);

}  // namespace dozen::platform
