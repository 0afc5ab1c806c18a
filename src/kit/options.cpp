/*
 * Keeps one shared set of options, which UseOptions replaces whole.
 */
#include "kit/options.h"

#include "engine/statics.h"

namespace dozen::kit {

const KitOptions& Options() { return Static<KitOptions>(); }
void UseOptions(KitOptions options) { Static<KitOptions>() = std::move(options); }

}  // namespace dozen::kit
