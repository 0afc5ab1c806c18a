/*
 * Follows the /proc/self/exe link and climbs two folders, so /opt/x/bin/dozen looks in
 * /opt/x/share/dozen/assets; an unreadable link leaves that path relative to the working
 * directory.
 */
#include "app/asset_folders.h"

#include <filesystem>

namespace dozen {

std::vector<std::string> AssetFolders() {
  std::error_code ignored;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  const std::filesystem::path installed = program.parent_path().parent_path() / "share/dozen/assets";
  if (std::filesystem::is_directory(installed, ignored)) return {installed.string()};
  return {DOZEN_SOURCE_ASSETS, DOZEN_BUILT_ASSETS};
}

}  // namespace dozen
