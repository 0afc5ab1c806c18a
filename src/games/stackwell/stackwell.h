// Stackwell: steer falling pieces into full rows.
#pragma once

namespace dozen::Stackwell {

/// Lists the game's scene.
void Register();

}  // namespace dozen::Stackwell
