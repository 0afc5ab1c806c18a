/*
 * Gives the game its clock, browser, clipboard and network check through SDL and the calls of a
 * Unix desktop. The methods share no state and can be called in any order. Failures are returned
 * or logged, and opening a page does not hold up the caller while the browser runs.
 */
#include "platform/system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/log.h"

namespace dozen::platform {
namespace {

class DesktopSystem final : public System {
 public:
  double LocalSeconds() const override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset includes summer time. At UTC+8 the result is 28800 more than the UTC count, and
    // the fraction of a second is kept.
    return std::chrono::duration<double>(now.time_since_epoch()).count() +
           static_cast<double>(local.tm_gmtoff);
  }

  bool OpenUrl(const std::string& url) override {
    if (!IsWebAddress(url)) return false;
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // In a session of its own the browser outlives a Ctrl-C that is meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The error number is the return value, not `errno`. Zero means that the opener was started,
    // not that a page has appeared.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
      Log::Warning("Cannot open {}: {}: {}", url, program, std::strerror(error));
      return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] {
      // Collects the child when it ends, as it would otherwise stay behind as a zombie. A signal
      // can interrupt the wait, hence the loop.
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
    return true;
  }

  void SetClipboard(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
  }

  bool IsNetworkReachable() const override {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = all; each && !reachable; each = each->ifa_next) {
      // An interface may come without an address.
      const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
      // Nothing is sent: a running interface with an IP address is enough, even if the internet
      // cannot be reached through it.
      reachable = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                  !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(all);
    return reachable;
  }
};

}  // namespace

bool IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::unique_ptr<System> MakeDesktopSystem() { return std::make_unique<DesktopSystem>(); }

}  // namespace dozen::platform
