/*
 * Turns time away from the app into ruby gifts. Leaving schedules a reminder and the gift
 * notifications, stores the amount each gift announced and then the departure time. Returning
 * compares the time away with each gift's delay and credits the stored amounts. Two guards keep an
 * absence from being handled twice: a flag in memory for repeated calls in one run, and a stored
 * key that outlives a restart.
 */
#include "games/ballpath/play/notification_controller.h"

#include "engine/clock.h"
#include "engine/device.h"
#include "games/ballpath/play/prefs.h"
#include "kit/currency.h"
#include "kit/utils.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace dozen::Wendary {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr const char* kLeavingAction = "out_game";
constexpr const char* kLeavingTimeKey = "out_game_time";
/// Exists from the end of an absence until the next begins, so that its gifts are credited once.
constexpr const char* kReturnedKey = "out_game_returned";

struct Gift {
  int number;
  double delay;
};
constexpr Gift kGifts[] = {{3, NotificationController::NOTI_DELAY_3},
                           {4, NotificationController::NOTI_DELAY_4},
                           {5, NotificationController::NOTI_DELAY_5},
                           {6, NotificationController::NOTI_DELAY_6},
                           {7, NotificationController::NOTI_DELAY_7}};
constexpr int kSmallGift = 10, kLargeGift = 15;

void Push(double hours, std::string title, std::string text) {
  Device::Current().notifications.Schedule({.delaySeconds = hours * kSecondsPerHour,
                                            .title = std::move(title),
                                            .text = std::move(text),
                                            .smallIconColor = {0, 153, 255, 255},
                                            .smallIcon = platform::Notification::SmallIcon::Message});
}

void CreditGifts() {
  const double leftAt = kit::CUtils::GetActionTime(kLeavingAction);
  // Written as a negation so that NaN is rejected along with zero and negative times.
  if (!(leftAt > 0)) return Log::Warning("the saved value {} is damaged and is ignored", kLeavingTimeKey);

  const double hours = (kit::CUtils::GetCurrentTime() - leftAt) / kSecondsPerHour;
  for (const Gift& gift : kGifts) {
    // Gifts add up: after 200 hours away, those due at 96 and 168 hours are both credited. An
    // amount that was never stored counts as 0.
    if (hours > gift.delay) kit::CurrencyController::CreditBalance(Prefs::NotiRuby(gift.number).Get(0));
  }
}

}  // namespace

void NotificationController::InGame() {
  platform::PreferenceStore& store = dozen::Prefs();
  // The exchange marks the player as present even when there is nothing to settle, so a second
  // call returns here. Without a stored departure time, as on a first launch, no absence exists.
  if (std::exchange(ingame_, true) || !store.HasKey(kLeavingTimeKey)) return;
  if (!store.HasKey(kReturnedKey)) CreditGifts();
  // The departure time stays in the store, so this key is what stops the next launch from
  // crediting the same absence again.
  store.SetInt(kReturnedKey, 1);
  Device::Current().notifications.CancelAll();
}

void NotificationController::OutGame() {
  // A quit from the background: the absence until now is settled, and its notifications make way.
  InGame();
  ingame_ = false;

  PushComeback(kComebackDelay);
  // The amount drawn for the text is stored, so that the later credit matches what the
  // notification promised.
  for (const Gift& gift : kGifts) Prefs::NotiRuby(gift.number).Set(PushFreeRuby(gift.delay));
  kit::CUtils::SetActionTime(kLeavingAction);
  // Removed last, once the new amounts and departure time are in place; while the key exists,
  // InGame credits nothing.
  dozen::Prefs().DeleteKey(kReturnedKey);
}

void NotificationController::PushComeback(double delay) {
  Push(delay, "Enjoy with us", "Open the game and have fun together");
}

int NotificationController::PushFreeRuby(double delay) {
  const int hints = Random::Below(2) == 0 ? kSmallGift : kLargeGift;
  Push(delay, "Ruby gift", fmt::format("You got {} free rubies. Let's play and challenge yourself", hints));
  return hints;
}

}  // namespace dozen::Wendary
