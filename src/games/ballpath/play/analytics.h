// Where a build with an analytics service would report. This one reports nothing.
#pragma once

#include <string_view>

namespace dozen::Wendary::CFirebase {

inline void LogEvent(std::string_view /*contentType*/, std::string_view /*itemID*/ = {},
                     double /*value*/ = 0) {}

}  // namespace dozen::Wendary::CFirebase
