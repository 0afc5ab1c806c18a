/*
 * Keeps pending messages in memory, sorted by the local time at which they fall due, and mirrors
 * them in a JSON file so that they outlive the program. The constructor reads that file; after
 * that, memory leads and each change rewrites the whole file. `Poll` compares the earliest entry
 * with the clock and hands due messages to `tell_`.
 */
#include "platform/notifications.h"

#include <map>
#include <nlohmann/json.hpp>

namespace dozen::platform {
namespace {

constexpr std::string_view kScheduleFile = "notifications.json";

class DesktopNotifications final : public Notifications {
 public:
  DesktopNotifications(DataFolder& folder, const System& system, TellPlayer tell)
      : folder_(folder), system_(system), tell_(std::move(tell)) {
    Load();
    // Drops what is strictly earlier than now; an entry due at this very second stays for the
    // first `Poll`.
    schedule_.erase(schedule_.begin(), schedule_.lower_bound(system_.LocalSeconds()));
  }

  void Schedule(const Notification& notification) override {
    schedule_.emplace(system_.LocalSeconds() + notification.delaySeconds,
                      Message{notification.title, notification.text});
    Store();
  }

  void CancelAll() override {
    schedule_.clear();
    Store();
  }

  void Poll() override {
    while (!schedule_.empty() && schedule_.begin()->first <= system_.LocalSeconds()) {
      // Taken out and stored before the player is told, so a message is not shown again after a
      // restart, and `tell_` may itself change the schedule. With entries due at 100 and 105 and a
      // clock at 106, both are shown, in that order.
      const Message due = schedule_.extract(schedule_.begin()).mapped();
      Store();
      tell_(due.title, due.text);
    }
  }

 private:
  struct Message {
    std::string title;
    std::string text;
  };

  void Load() {
    if (!folder_.Exists(kScheduleFile)) return;
    try {
      for (const auto& entry :
           nlohmann::json::parse(folder_.Read(kScheduleFile).value_or("")).get<nlohmann::json::array_t>()) {
        schedule_.emplace(entry.at("due").get<double>(),
                          Message{entry.at("title").get<std::string>(), entry.at("text").get<std::string>()});
      }
    } catch (const nlohmann::json::exception&) {
      // One bad entry discards the entries already read as well: the schedule loads whole or not
      // at all.
      schedule_.clear();
      folder_.MoveAside(kScheduleFile);
    }
  }

  void Store() {
    // `Load` takes a missing file as an empty schedule.
    if (schedule_.empty()) return folder_.Remove(kScheduleFile);
    nlohmann::json entries;
    for (const auto& [due, message] : schedule_)
      entries.push_back({{"due", due}, {"title", message.title}, {"text", message.text}});
    folder_.Write(kScheduleFile, entries.dump(2));
  }

  DataFolder& folder_;
  const System& system_;
  TellPlayer tell_;
  std::multimap<double, Message> schedule_;  ///< By the local time at which each falls due.
};

}  // namespace

std::unique_ptr<Notifications> MakeDesktopNotifications(DataFolder& folder, const System& system,
                                                        TellPlayer tell) {
  return std::make_unique<DesktopNotifications>(folder, system, std::move(tell));
}

}  // namespace dozen::platform
