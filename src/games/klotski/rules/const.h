// The worlds of the game. Worlds and levels count from 1, so world w is entry w - 1 of each table.
#pragma once

#include <array>
#include <string_view>

#include "platform/language.h"

namespace dozen::Klotski::Const {

inline constexpr int kWorldCount = 4;

inline constexpr std::array<int, kWorldCount> WORLD_LEVELS{64, 64, 64, 64};

/// The stars, over all worlds, that open each world.
inline constexpr std::array<int, kWorldCount> UNLOCK_STAR{0, 80, 150, 200};

inline constexpr std::array<platform::Translated, kWorldCount> WORLD_NAMES{
    {{"新手", "Beginner"}, {"高级", "Advanced"}, {"大师", "Master"}, {"专家", "Expert"}}};

}  // namespace dozen::Klotski::Const
