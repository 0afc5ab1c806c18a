// Frame time, the calendar and random numbers. All come from the engine, so a run can be replayed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dozen {

/// Seconds. Game time follows the time scale; real time does not. Neither runs while the app is paused.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

double Now();
double RealNow();
float Delta();
float RealDelta();
float Scale();
void SetScale(float scale);
std::int64_t Frame();

}  // namespace Time

/// The local wall clock, with no time zone applied. A day number counts whole days from 1970-01-01.
namespace Calendar {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// Seconds since 1970-01-01 00:00.
double Now();
int Today();
int DayNumber(int year, int month, int day);

/// As "yyyyMMdd".
std::string FormatDay(int dayNumber);
/// None unless `text` is a real date written "yyyyMMdd".
std::optional<int> ParseDay(std::string_view text);

}  // namespace Calendar

namespace Random {

void Seed(std::uint64_t seed);
/// From 0 to `count` - 1.
int Below(int count);
/// Both ends included.
int Between(int lowest, int highest);
float Float(float lowest = 0, float highest = 1);
/// From a stream of its own, so that decoration never changes how a game plays.
float Decorative(float lowest, float highest);

}  // namespace Random
}  // namespace dozen
