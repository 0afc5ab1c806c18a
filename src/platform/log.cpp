/*
 * Passes log lines, under one lock, either to the function last given to `Redirect` or to an
 * spdlog logger on standard error, which is made when a line first needs it.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace dozen::Log {
namespace {

// The sound thread logs too.
std::recursive_mutex mutex;
std::function<void(Level, std::string_view)> redirection;

spdlog::logger& StandardError() {
  static spdlog::logger logger = [] {
    spdlog::logger made("dozen", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T %l: %v");
    return made;
  }();
  return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  // The lock is held while the sink runs; being recursive, it does not deadlock when the sink logs
  // something on the same thread.
  if (redirection) return redirection(level, line);
  // Indexed by the value of `Level`, so the order must match that enum: `Warning` is 1 and gives
  // `warn`.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  StandardError().log(kLevels[static_cast<int>(level)], line);
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  const std::scoped_lock lock(mutex);
  redirection = std::move(sink);
}

}  // namespace dozen::Log
