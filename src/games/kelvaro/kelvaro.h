// Kelvaro: tap the squares along their arrows until each star lies under one of its colour.
#pragma once

namespace dozen::Kelvaro {

/// Lists the game's scene and templates.
void Register();

}  // namespace dozen::Kelvaro
