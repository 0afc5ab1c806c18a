/*
 * Turns the command line into DriverOptions, builds one Driver from them and hands it to Serve
 * with the standard streams. Options are checked and converted before the driver exists, so a bad
 * value ends the run before the app starts. Exceptions travel up to main, which prints them on
 * standard error and so keeps them out of the JSON answers.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "platform/command_line.h"
#include "platform/strings.h"
#include "tools/drive/protocol.h"

namespace dozen {
namespace {

// strptime returns the first character it did not read, so asking for the end of the text there
// turns away "2026-01-31T09:00:00Z". timegm takes the fields as UTC, which makes the result
// independent of the machine's time zone: 2026-01-31T09:00:00 gives 1769850000, the default in
// DriverOptions.
double ParseMoment(const std::string& text) {
  std::tm moment{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &moment);
  if (!end || *end != '\0') throw std::runtime_error("--now takes a time such as 2026-01-31T09:00:00");
  return static_cast<double>(timegm(&moment));
}

std::pair<std::string, platform::PreferenceValue> ParsePreference(const std::string& assignment) {
  // The first equals sign ends the key, so "a=b=c" stores "b=c" under "a".
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw std::runtime_error("--set takes KEY=VALUE");
  const std::string key = assignment.substr(0, equals), value = assignment.substr(equals + 1);
  if (const std::optional<int> number = ParseNumber(value)) return {key, *number};
  return {key, value};
}

int Main(int argc, char** argv) {
  DriverOptions options;
  std::string size = "1080x1920", language = "en", now;
  std::vector<std::string> assignments;

  CLI::App cli("Plays Dozen with no window: commands on standard input, JSON answers on standard output.");
  cli.add_option("--data-dir", options.settings.dataDir, "Where progress is kept")->required();
  cli.add_option("--size", size, "The screen, as WxH");
  cli.add_option("--language", language)->check(CLI::IsMember({"en", "zh"}));
  cli.add_option("--app-id", options.settings.appId, "Decides the sales channel");
  cli.add_option("--seed", options.seed, "For the random numbers");
  cli.add_option("--now", now, "The local time at the start, such as 2026-01-31T09:00:00");
  cli.add_option("--set", assignments, "KEY=VALUE: a plain preference to store first");
  // On bad arguments or --help this macro returns from Main with CLI11's exit code.
  CLI11_PARSE(cli, argc, argv);

  const std::optional<platform::PixelSize> screen = platform::ParseScreenSize(size);
  if (!screen) throw std::runtime_error("--size takes a size such as 1080x1920");
  options.settings.screen = *screen;
  // The IsMember check above leaves "zh" as the one other value.
  options.settings.language = language == "en" ? platform::Language::English : platform::Language::Chinese;
  if (!now.empty()) options.now = ParseMoment(now);
  for (const std::string& assignment : assignments)
    options.preferences.push_back(ParsePreference(assignment));

  Driver driver(options);
  Serve(driver, std::cin, std::cout);
  return 0;
}

}  // namespace
}  // namespace dozen

int main(int argc, char** argv) {
  try {
    return dozen::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "dozen-drive: " << failure.what() << '\n';
    return 1;
  }
}
