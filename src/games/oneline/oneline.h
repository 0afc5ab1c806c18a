// One Line: trace a figure of points and ways in a single stroke.
#pragma once

namespace dozen::OneLine {

/// Lists the game's scenes and templates.
void Register();

}  // namespace dozen::OneLine
