// Seeded random numbers that are the same with every compiler, which the standard distributions are not.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace dozen::levels {

/// Draw at most once among the arguments of a call: compilers evaluate those in different orders.
class Rng {
 public:
  /// The streams of one seed are unrelated to each other.
  explicit Rng(std::uint64_t seed, std::uint64_t stream = 0) : state_(Mix(Mix(seed) + stream)) {}

  std::uint64_t Next() { return Mix(state_ += 0x9e3779b97f4a7c15); }

  /// From 0 to `count` - 1; `count` is at least 1.
  int Below(std::size_t count) { return static_cast<int>(Next() % count); }

  /// Both ends included.
  int Range(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }

  /// From 0 up to, but never, 1.
  double Fraction() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

  bool Chance(double probability) { return Fraction() < probability; }

  /// One of `items`, which is not empty.
  auto Pick(const auto& items) { return items[Below(std::size(items))]; }

  void Shuffle(auto& items) {
    for (std::size_t left = std::size(items); left > 1; --left)
      std::swap(items[left - 1], items[Below(left)]);
  }

 private:
  /// The SplitMix64 finaliser.
  static constexpr std::uint64_t Mix(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace dozen::levels
