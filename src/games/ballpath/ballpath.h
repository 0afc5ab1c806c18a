// The ball-path game: slide the tiles until a track leads the ball from the start to the goal.
#pragma once

namespace dozen::Wendary {

/// Lists the game's scenes and templates.
void Register();

}  // namespace dozen::Wendary
