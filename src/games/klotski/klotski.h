// Klotski: slide the bars along their own lines until the red one can leave through the gate.
#pragma once

namespace dozen::Klotski {

/// Lists the game's scenes and templates.
void Register();

}  // namespace dozen::Klotski
