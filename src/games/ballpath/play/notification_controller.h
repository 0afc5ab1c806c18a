// Reminders for a player who has left the app, and the hints that they promise.
#pragma once

#include "engine/component.h"

namespace dozen::Wendary {

class NotificationController : public Component {
 public:
  /// In hours. The reminder comes first, then the five gifts.
  static constexpr double kComebackDelay = 20;
  static constexpr double NOTI_DELAY_3 = 96, NOTI_DELAY_4 = 168, NOTI_DELAY_5 = 240, NOTI_DELAY_6 = 360,
                          NOTI_DELAY_7 = 720;

  /// Ends an absence: credits the gifts that fell due in it, seen or not, and cancels what is scheduled.
  void InGame();
  /// Begins an absence.
  void OutGame();

 protected:
  void OnStart() override { InGame(); }
  void OnApplicationPause(bool paused) override { paused ? OutGame() : InGame(); }
  void OnApplicationQuit() override { OutGame(); }

 private:
  static void PushComeback(double delay);
  /// Returns the number of hints that it announces.
  static int PushFreeRuby(double delay);

  bool ingame_ = false;
};

}  // namespace dozen::Wendary
