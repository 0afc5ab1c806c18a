// Fill: paint a region out of every clue, of the size or shape that it asks for, until the board is full.
#pragma once

namespace dozen::shikaku {

/// Lists the game's scenes.
void Register();

}  // namespace dozen::shikaku
