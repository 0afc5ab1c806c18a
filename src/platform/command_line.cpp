/*
 * Works out the settings for a run from built-in defaults, the environment, a JSON settings file
 * and the options, with the options holding over the file. `ReadCommandLine` fills in what the
 * environment says, parses the options, applies the file and last the options that were held back.
 * Helpers report a mistake by throwing `std::runtime_error`, which ends there as one line on the
 * standard error and an `Exit`; help and version leave through a `catch` of their own.
 */
#include "platform/command_line.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace dozen::platform {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
constexpr int kUsageExitCode = 2;
/// Far more than a settings file needs.
constexpr std::size_t kLargestSettingsFile = 1 << 20;

/// A key of the settings file whose value is a text. Those whose names end in "Url" are web addresses.
struct TextSetting {
  std::string_view name;
  std::string Settings::*member;
};

// Both the lookup in `ApplySetting` and the list in the help read this table, so a new text
// setting needs only its member and a row here. A name that ends in "Url" also turns on the
// address check.
constexpr TextSetting kTextSettings[] = {
    {"appId", &Settings::appId},
    {"rateUrl", &Settings::rateUrl},
    {"moreGamesUrl", &Settings::moreGamesUrl},
    {"privacyUrl", &Settings::privacyUrl},
    {"storeDetailsUrl", &Settings::storeDetailsUrl},
    {"progressStoreUrl", &Settings::progressStoreUrl},
    {"progressStoreAppId", &Settings::progressStoreAppId},
    {"progressUserId", &Settings::progressUserId},
    {"pipesAnalyticsUrl", &Settings::pipesAnalyticsUrl},
    {"oneLineAnalyticsUrl", &Settings::oneLineAnalyticsUrl},
    {"leaderboardId", &Settings::leaderboardId},
    {"shareUrl", &Settings::shareUrl},
};
constexpr std::string_view kAchievementIds = "achievementIds";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The first variable that is not empty decides alone, in the order in which POSIX ranks them.
// "zh_CN.UTF-8" is cut to "zh" and gives Chinese, "C.UTF-8" is cut to "C" and gives English, and
// "de_DE" gives `Other`.
Language SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    if (locale.empty()) continue;
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "en" || code == "C" || code == "POSIX") return Language::English;
    return code == "zh" ? Language::Chinese : Language::Other;
  }
  return Language::English;
}

/// The game's folder under an XDG base folder. As that standard has it, a relative path counts as unset.
std::string XdgFolder(const char* variable, std::string_view underHome) {
  if (const std::string base = Environment(variable); base.starts_with('/')) return base + "/dozen";
  std::string home = Environment("HOME");
  // The user database is asked only when HOME is unset or empty.
  if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
  return fmt::format("{}/{}/dozen", home, underHome);
}

void ApplySetting(Settings& settings, const std::string& key, const nlohmann::json& value) {
  // Always throws, so the code after a failed check can rely on that check: `setting` is used
  // below only when it points into the table.
  const auto fail = [&](std::string_view what) {
    throw std::runtime_error(fmt::format("\"{}\" {}", key, what));
  };
  if (key == kAchievementIds) {
    // An empty object passes, as `all_of` holds for no values.
    if (!value.is_object() ||
        !std::all_of(value.begin(), value.end(), [](const auto& id) { return id.is_string(); })) {
      fail("must be an object of texts");
    }
    value.get_to(settings.achievementIds);
    return;
  }
  const auto* setting = std::ranges::find(kTextSettings, key, &TextSetting::name);
  if (setting == std::end(kTextSettings)) fail("is not a setting; dozen --help lists them");
  if (!value.is_string()) fail("must be a text");
  const auto text = value.get<std::string>();
  if (key.ends_with("Url") && !text.empty() && !IsWebAddress(text))
    fail("must be empty or an http or https address");
  settings.*setting->member = text;
}

void ApplySettingsFile(Settings& settings, const std::string& path) {
  if (!FileExists(path)) return;
  try {
    const auto document = nlohmann::json::parse(ReadRegularFile(path, kLargestSettingsFile));
    if (!document.is_object()) throw std::runtime_error("must hold one JSON object");
    for (const auto& [key, value] : document.items()) ApplySetting(settings, key, value);
  } catch (const nlohmann::json::parse_error& error) {
    // Caught apart from the rest to name the byte instead of passing on the library's own message.
    throw std::runtime_error(fmt::format("{}: not valid JSON at byte {}", path, error.byte));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

std::string SettingsFileHelp(const std::string& path) {
  std::string help = fmt::format(
      "Addresses and ids are read from the JSON object in {}, if there is one.\nAn empty address, the "
      "default, sends and opens nothing. The keys are:\n",
      path);
  for (const TextSetting& setting : kTextSettings) help += fmt::format("  {}\n", setting.name);
  return help + fmt::format("  {} (an object: name to id)", kAchievementIds);
}

}  // namespace

std::variant<Settings, Exit> ReadCommandLine(int argc, char** argv) {
  const std::string settingsPath = XdgFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
  // Made before the options, because their help texts quote these defaults and `--data-dir` writes
  // straight into `dataDir`, which the settings file has no key for.
  Settings settings{.language = SystemLanguage(), .dataDir = XdgFolder("XDG_DATA_HOME", ".local/share")};
  // Held back until the file has been read. Were `--app-id` bound to `settings.appId`, the file's
  // "appId" would overwrite it.
  std::optional<std::string> size, language, appId;

  CLI::App options("Dozen: twelve puzzle games.", "dozen");
  options.set_version_flag("--version", "dozen " DOZEN_VERSION);
  options
      .add_option("--size", size,
                  fmt::format("The screen's size, shrunk to fit the desktop (default: {}x{})",
                              settings.screen.width, settings.screen.height))
      ->type_name("WxH");
  options.add_option("--language", language, "The language of the texts (default: the system's)")
      ->type_name("en|zh");
  options
      .add_option("--data-dir", settings.dataDir,
                  fmt::format("Where progress is kept (default: {})", settings.dataDir))
      ->type_name("DIR");
  options
      .add_option("--app-id", appId,
                  fmt::format("The application identifier, which picks the sales channel (default: {})",
                              settings.appId))
      ->type_name("ID");
  options.footer(SettingsFileHelp(settingsPath));

  try {
    options.parse(argc, argv);
    // First, so that a complaint about the rest is told in the language asked for.
    if (language) {
      if (language != "en" && language != "zh")
        throw std::runtime_error(fmt::format("--language must be en or zh, not \"{}\"", *language));
      settings.language = language == "en" ? Language::English : Language::Chinese;
    }
    ApplySettingsFile(settings, settingsPath);
    if (size) {
      const std::optional<PixelSize> screen = ParseScreenSize(*size);
      if (!screen)
        throw std::runtime_error(fmt::format("--size must be WxH with sides from {} to {}, not \"{}\"",
                                             kShortestSide, kLongestSide, *size));
      settings.screen = *screen;
    }
    if (settings.dataDir.empty()) throw std::runtime_error("--data-dir must name a folder");
    if (appId) settings.appId = *appId;
    return settings;
  } catch (const CLI::Success& request) {
    // Help and version arrive as exceptions; `exit` prints them and gives 0. Since `CLI::Success`
    // is itself a `std::runtime_error`, this handler must come first. The language is still the
    // system's, as `parse` throws before `--language` is looked at.
    return Exit{.code = options.exit(request), .language = settings.language};
  } catch (const std::runtime_error& error) {
    std::string line = error.what();
    // The complaint is promised as one line, but a message from the parser or one that quotes what
    // the user typed may hold several.
    std::ranges::replace(line, '\n', ' ');
    std::cerr << "dozen: " << line << '\n';
    return Exit{.code = kUsageExitCode, .complaint = std::move(line), .language = settings.language};
  }
}

std::optional<PixelSize> ParseScreenSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    return ParseNumber<int>(digits, kShortestSide, kLongestSide);
  };
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // "1080x1920" has its x at 4, which gives "1080" and "1920". Only the first x splits the text;
  // the rest goes to the height.
  const std::optional<int> width = side(text.substr(0, cross));
  const std::optional<int> height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

}  // namespace dozen::platform
