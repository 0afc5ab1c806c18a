// Plumber: turn the pipes until every outlet gets its colour and nothing leaks.
#pragma once

namespace dozen::Plumber {

/// Lists the game's scenes.
void Register();

}  // namespace dozen::Plumber
