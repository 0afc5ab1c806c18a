// dozen-soak: mistreats the app in the ways that could lose a player's progress.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "tools/soak/trials.h"

namespace dozen::soak {
namespace {

// The keys double as the accepted values of the trial argument. A map is walked in key order, so a
// full run goes damage, folder, inputs, kills.
const std::map<std::string, bool (*)(const Options&)> kTrials{
    {"inputs", RandomInputs}, {"kills", Kills}, {"damage", Damage}, {"folder", BadFolder}};

int Main(int argc, char** argv) {
  Options options{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
  std::string only;
  bool quick = false;

  CLI::App cli(
      "Shows that Dozen loses nothing. Run the build with the sanitizers: build/sanitize/dozen-soak.");
  cli.option_defaults()->always_capture_default();
  cli.add_option("trial", only, "One trial alone")->check(CLI::IsMember(kTrials));
  cli.add_option("--seed", options.seed, "The same seed makes the same inputs");
  cli.add_option("--jobs", options.jobs, "Processes at a time")->check(CLI::PositiveNumber);
  cli.add_option("--inputs", options.inputs, "How many random inputs")->check(CLI::PositiveNumber);
  cli.add_option("--kills", options.kills, "How many kills")->check(CLI::PositiveNumber);
  cli.add_flag("--quick", quick, "A short form of each trial");
  CLI11_PARSE(cli, argc, argv);
  // The whole struct is replaced, so only the seed and the number of jobs outlive this, and
  // numbers given with --inputs or --kills give way to the short ones. The scratch folder has to
  // be set after it, or it would be emptied here.
  if (quick)
    options = {.seed = options.seed, .jobs = options.jobs, .inputs = 12'000, .kills = 16, .damageEvery = 8};

  options.scratch = std::filesystem::temp_directory_path() / "dozen-soak-XXXXXX";
  // Overwrites the six X's in place, so that the trials receive the real path.
  if (!mkdtemp(options.scratch.data())) throw std::runtime_error("cannot make a folder to work in");
  bool allWell = true;
  for (const auto& [name, trial] : kTrials) {
    // With &= rather than a short-circuit, a trial that returns false does not keep the later ones
    // from running.
    if (only.empty() || only == name) allWell &= trial(options);
  }
  std::filesystem::remove_all(options.scratch);
  return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace dozen::soak

int main(int argc, char** argv) {
  try {
    return dozen::soak::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "dozen-soak: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
