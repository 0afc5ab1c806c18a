// Linkway: join each pair of dots with a path that crosses no other.
#pragma once

namespace dozen::DrawLines {

/// Lists the game's scenes and templates.
void Register();

}  // namespace dozen::DrawLines
