// The house colours and sizes. Sizes are in design units: the screen is at least 1080 by 1920 of them.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

namespace dozen::style {

inline constexpr Color kSkyTop = Color::Hex(0x23275A);
inline constexpr Color kSkyBottom = Color::Hex(0x14163A);
inline constexpr Color kCard = Color::Hex(0x2E3370);
inline constexpr Color kRaised = Color::Hex(0x424894);
/// A hollow in a card or in the background.
inline constexpr Color kHollow = Color::Hex(0x0E1030, 0.42f);
/// What lies behind a dialog.
inline constexpr Color kShade = Color::Hex(0x07081E, 0.74f);

inline constexpr Color kText = Color::Hex(0xF5F6FF);
inline constexpr Color kQuietText = Color::Hex(0xB4B9E8);
inline constexpr Color kInk = Color::Hex(0x14163A);

inline constexpr Color kRed = Color::Hex(0xFF6B7A);
inline constexpr Color kOrange = Color::Hex(0xFF9F4A);
inline constexpr Color kYellow = Color::Hex(0xFFD24D);
inline constexpr Color kGreen = Color::Hex(0x5BDB8F);
inline constexpr Color kCyan = Color::Hex(0x3FD4E8);
inline constexpr Color kBlue = Color::Hex(0x5B9BFF);
inline constexpr Color kPurple = Color::Hex(0xB48CFF);
inline constexpr Color kPink = Color::Hex(0xFF8AD0);
inline constexpr Color kAccents[] = {kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kPurple, kPink};

/// The colour of text or an icon that reads well on `background`.
constexpr Color InkOn(Color background) {
  return 0.3f * background.r + 0.59f * background.g + 0.11f * background.b > 0.5f ? kInk : kText;
}

inline constexpr Vec2 kDesignSize{1080, 1920};
inline constexpr float kMargin = 48;
inline constexpr float kControlSize = 132;
inline constexpr float kToolSize = 160;
inline constexpr float kHeaderHeight = 228;
inline constexpr float kCardRadius = 44;

inline constexpr float kSmallType = 38;
inline constexpr float kBodyType = 46;
inline constexpr float kButtonType = 54;
inline constexpr float kTitleType = 64;
inline constexpr float kDisplayType = 88;

}  // namespace dozen::style
