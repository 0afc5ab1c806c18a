// A small settings text from the analytics server.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/routine.h"

namespace dozen::kit::GTil {

/// The values of the known keys in such a text, each a text itself. Anything else, or a text that is no JSON
/// object, gives nothing.
std::map<std::string, std::string> KnownValues(std::string_view text);

/// Fetches the JSON text at `path` on `server` and keeps its known values as preferences. With no server
/// set, nothing is sent. Failures are ignored.
Routine PushInfo(std::string server, std::string path);

}  // namespace dozen::kit::GTil
