// The one place that knows every game.
#pragma once

namespace dozen {

/// Lists the scenes and templates of the shared services, the hub and the games.
void RegisterScenes();

}  // namespace dozen
