// Twinkle: pop groups of stars of one colour, and reach each level's score.
#pragma once

namespace dozen::twinkle {

/// Lists the game's scene and templates.
void Register();

}  // namespace dozen::twinkle
