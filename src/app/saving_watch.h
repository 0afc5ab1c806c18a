// Tells the player when progress can no longer be saved.
#pragma once

namespace dozen {

/// From now on, the first time in this run that the preferences or a file of the data folder cannot be
/// written, a notice says so and names the folder. The writes are tried again all the same.
void WatchSaving();

}  // namespace dozen
