/*
 * Supplies game time, calendar days and random numbers. Time moves only when AdvanceTime is
 * called, so all readers within one step see the same values, while the calendar asks the system
 * on each call. Random draws come from two separate streams, which lets decoration vary without
 * disturbing the draws that decide play.
 */
#include "engine/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/device.h"
#include "engine/internal/frame_steps.h"
#include "engine/statics.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace dozen {
namespace {

struct FrameClock {
  double now = 0, realNow = 0;
  float delta = 0, realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

// Seed sets `play` alone. Calls that draw from it must keep their number and order for a seed to
// give the same game again.
struct Dice {
  std::mt19937_64 play;
  std::mt19937_64 decoration;
};

// The standard distributions differ between libraries, which would break replays.
float Draw(std::mt19937_64& stream, float lowest, float highest) {
  constexpr int kBits = 24;
  // The top 24 bits fit a float exactly and give a fraction from 0 to just under 1. Half of that
  // range, 8388608 / 16777216, turns limits of 2 and 6 into 4.
  return lowest + (highest - lowest) * static_cast<float>(stream() >> (64 - kBits)) / (1 << kBits);
}

std::chrono::year_month_day DateOf(int year, int month, int day) {
  return {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
}

}  // namespace

void detail::AdvanceTime(double seconds) {
  FrameClock& clock = Static<FrameClock>();
  clock.realNow += seconds;
  // At scale 0.5 a step of 0.1 adds 0.05 here and the full 0.1 to realNow. A scale of 0 freezes
  // game time while real time goes on.
  clock.now += seconds * clock.scale;
  clock.realDelta = static_cast<float>(seconds);
  clock.delta = clock.realDelta * clock.scale;
  ++clock.frame;
}

double Time::Now() { return Static<FrameClock>().now; }
double Time::RealNow() { return Static<FrameClock>().realNow; }
float Time::Delta() { return Static<FrameClock>().delta; }
float Time::RealDelta() { return Static<FrameClock>().realDelta; }
float Time::Scale() { return Static<FrameClock>().scale; }
void Time::SetScale(float scale) { Static<FrameClock>().scale = std::max(scale, 0.f); }
std::int64_t Time::Frame() { return Static<FrameClock>().frame; }

double Calendar::Now() { return Device::Current().system.LocalSeconds(); }

// Rounds down rather than towards zero, so a moment just before day 0 belongs to day -1.
int Calendar::Today() { return static_cast<int>(std::floor(Now() / kSecondsPerDay)); }

// Counts days from 1 January 1970. The date is not checked: 29 February 2023 comes out as 1 March,
// so ParseDay tests it first.
int Calendar::DayNumber(int year, int month, int day) {
  return static_cast<int>(std::chrono::sys_days(DateOf(year, month, day)).time_since_epoch().count());
}

std::string Calendar::FormatDay(int dayNumber) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(dayNumber))};
  return fmt::format("{:04}{:02}{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<int> Calendar::ParseDay(std::string_view text) {
  const int digits = ParseNumber(text).value_or(-1);
  // The length is tested because a shorter number would split in the wrong places. "20240229"
  // becomes 2024, 2 and 29 and passes; "20230229" names no real day and gives none.
  if (text.size() != 8 || digits < 0) return {};
  const int year = digits / 10000, month = digits / 100 % 100, day = digits % 100;
  if (!DateOf(year, month, day).ok()) return {};
  return DayNumber(year, month, day);
}

void Random::Seed(std::uint64_t seed) { Static<Dice>().play.seed(seed); }

// A count of zero or less gives 0 and takes nothing from the stream.
int Random::Below(int count) { return count > 0 ? static_cast<int>(Static<Dice>().play() % count) : 0; }

// Both ends are included: 3 and 5 give 3 + Below(3). If highest is below lowest, the result is
// lowest.
int Random::Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }

float Random::Float(float lowest, float highest) { return Draw(Static<Dice>().play, lowest, highest); }

float Random::Decorative(float lowest, float highest) {
  return Draw(Static<Dice>().decoration, lowest, highest);
}

}  // namespace dozen
