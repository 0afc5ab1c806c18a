// The templates that the hub and every game can open.
#pragma once

namespace dozen {

/// "Prefabs/StorePage", "Prefabs/RegisterPage" and "Prefabs/RateIt".
void RegisterCommonTemplates();

}  // namespace dozen
