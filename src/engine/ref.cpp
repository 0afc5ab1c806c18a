/*
 * Throws for a null `Ref`, which spares the header <stdexcept>.
 */
#include "engine/ref.h"

#include <stdexcept>

namespace dozen {

void ThrowNullRef() { throw std::logic_error("a reference is unset, or its object has been destroyed"); }

}  // namespace dozen
