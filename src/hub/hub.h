// The hub: the screen from which every game starts, and to which every game returns.
#pragma once

namespace dozen {

/// Lists the scene "Home" and its sub-page.
void RegisterHub();

}  // namespace dozen
