// A small settings text from the analytics server.
#pragma once

#include <string>

#include "engine/routine.h"

namespace dozen::kit::GTil {

/// Fetches the JSON text at `path` on `server` and keeps its known values as preferences. With no server
/// set, nothing is sent. Failures are ignored.
Routine PushInfo(std::string server, std::string path);

}  // namespace dozen::kit::GTil
