// Colours, with channels from 0 to 1.
#pragma once

#include <cstdint>

namespace dozen {

// A plain colour value whose helpers return changed copies, all usable at compile time. Mixing is
// linear in every channel, alpha included, and amounts are not clamped.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives red 1, green 128 / 255 and blue 0.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color MixedWith(Color other, float amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
            a + (other.a - a) * amount};
  }
  // Passing its own alpha as the target's keeps the transparency unchanged.
  constexpr Color Lighter(float amount) const { return MixedWith({1, 1, 1, a}, amount); }
  constexpr Color Darker(float amount) const { return MixedWith({0, 0, 0, a}, amount); }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace dozen
