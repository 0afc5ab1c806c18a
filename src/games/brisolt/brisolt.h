// Brisolt: cover a board of hexagons with the pieces from its tray.
#pragma once

namespace dozen::Brisolt {

/// Lists the game's scenes and templates.
void Register();

}  // namespace dozen::Brisolt
