// dozen-levels: makes the level files of one game, or of all.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "tools/levels/ballpath/generator.h"
#include "tools/levels/brisolt/generator.h"
#include "tools/levels/common/options.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/drawlines/generator.h"
#include "tools/levels/kelvaro/generator.h"
#include "tools/levels/klotski/generator.h"
#include "tools/levels/oneline/generator.h"
#include "tools/levels/pipes/generator.h"
#include "tools/levels/shikaku/generator.h"
#include "tools/levels/sudoku/generator.h"

namespace {

using namespace dozen;

/// Each game by the name of its folder under assets/.
const std::map<std::string, void (*)(const levels::Options&)> kGenerators{
    {"ballpath", Wendary::GenerateLevels},    {"brisolt", Brisolt::GenerateLevels},
    {"drawlines", DrawLines::GenerateLevels}, {"kelvaro", Kelvaro::GenerateLevels},
    {"klotski", Klotski::GenerateLevels},     {"oneline", OneLine::GenerateLevels},
    {"pipes", Plumber::GenerateLevels},       {"shikaku", shikaku::GenerateLevels},
    {"sudoku", Sudoku::GenerateLevels},
};

}  // namespace

// The try block covers the whole body, so a failure to find the assets folder is reported like one
// in a generator: a line on stderr and exit code 1.
int main(int argc, char** argv) try {
  std::string game;
  levels::Options options{.out = levels::SourceAssetsDir()};

  CLI::App app("Makes Dozen's level files. The default seed gives the levels that the game ships with.");
  // Must come before the options are added, as they inherit this setting when created. The help
  // then shows the values that `options` holds at that point.
  app.option_defaults()->always_capture_default();
  app.add_option("game", game, "The game whose levels to make")
      ->required()
      ->check(CLI::IsMember(kGenerators) | CLI::IsMember({"all"}));
  app.add_option("--out", options.out, "The assets folder to write into");
  app.add_option("--seed", options.seed, "The same seed gives the same files");
  app.add_option("--jobs", options.jobs, "Threads to use; the files do not depend on it")
      ->check(CLI::Range(1, 256));
  // Returns from main by itself on `--help` or a bad argument, with CLI11's own message and exit
  // code, so the handler below does not see those.
  CLI11_PARSE(app, argc, argv);

  // The map is sorted, so "all" runs from ballpath to sudoku. An exception ends the loop, and the
  // games after it are not made.
  for (const auto& [name, generate] : kGenerators) {
    if (game == name || game == "all") generate(options);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "dozen-levels: {}\n", error.what());
  return 1;
}
