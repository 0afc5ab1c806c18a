// The settings file: read with the command line, as the game starts. A file that cannot be used is refused
// with the usage exit code; nothing is thrown.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/command_line.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;

namespace {

const std::filesystem::path& ConfigFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-settings-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    fuzz::Expect(made != nullptr, "a folder for the settings file can be made");
    std::filesystem::create_directories(std::filesystem::path(made) / "dozen");
    setenv("XDG_CONFIG_HOME", made, 1);
    return std::filesystem::path(made);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  {
    std::ofstream file(ConfigFolder() / "dozen" / "settings.json", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Its complaint about a bad file goes to the standard error, which the fuzzer's report needs.
  std::ostringstream complaint;
  std::streambuf* const standardError = std::cerr.rdbuf(complaint.rdbuf());
  char program[] = "dozen", option[] = "--data-dir", folder[] = "/tmp";
  char* argv[] = {program, option, folder, nullptr};
  const std::variant<platform::Settings, platform::Exit> read = platform::ReadCommandLine(3, argv);
  std::cerr.rdbuf(standardError);
  fuzz::Expect(read.index() == 0 || (std::get<1>(read).code != 0 && !std::get<1>(read).complaint.empty()),
               "a file that cannot be used is reported as a failure");
  return 0;
}
