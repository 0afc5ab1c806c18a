// dozen-drive's line protocol: one command in, one JSON object out. README.md lists the commands.
#pragma once

#include <iosfwd>

#include "tools/drive/driver.h"

namespace dozen {

/// Answers commands until the input ends or the app quits.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace dozen
