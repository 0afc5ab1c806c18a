/*
 * Checks that damaged data neither stops a game nor costs the player other progress. Damage first
 * plays at each entrance to fill a folder, then lists the stored values and files found there, one
 * of each kind. For each target and each harm, DamageOnce copies the folder, spoils the one thing,
 * starts a session on the copy and plays on. The filled folders are only read after the first
 * stage, so the trials can share them.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "tools/soak/session.h"
#include "tools/soak/trials.h"
#include "tools/soak/workers.h"

namespace dozen::soak {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, platform::PreferenceValue, std::less<>>;

constexpr int kInputsToMakeProgress = 300;
constexpr int kInputsAfterDamage = 40;

enum class Harm { Truncated, WrongType, Scrambled };
// In the order of Harm: the number of names sets how many harms are tried, and the same index
// picks both the harm and its name.
constexpr const char* kHarmNames[] = {"truncated", "of the wrong type", "scrambled"};

/// A value or a file in the folder of a player who has been to one entrance.
struct Target {
  int entrance;
  std::string name;
  bool isFile;
};

std::string FolderOf(const Options& options, int entrance) {
  return fmt::format("{}/played{}", options.scratch, entrance);
}

DriverOptions OptionsIn(const Options& options, int entrance, const std::string& folder) {
  return OptionsFor(Entrances()[entrance], options.seed + entrance, folder);
}

Values ValuesIn(const std::string& folder) { return platform::PreferenceStore(folder).All(); }

std::string Harmed(std::string bytes, Harm harm, std::mt19937_64& dice) {
  if (harm == Harm::WrongType) return "[\"not what was here\"]";
  if (harm == Harm::Truncated) return bytes.substr(0, bytes.size() / 2);
  // The first byte is always overwritten, then one after every step of 1 to 7, and the length
  // stays the same. Truncating 5 bytes above leaves 2, and a single byte leaves none.
  for (std::size_t i = 0; i < bytes.size(); i += 1 + dice() % 7) bytes[i] = static_cast<char>(dice());
  return bytes;
}

void HarmValue(const std::string& folder, const std::string& key, Harm harm, std::mt19937_64& dice) {
  platform::PreferenceStore store(folder);
  // A copy, so it stays valid while the store is changed below. The key must exist, or at()
  // throws.
  const platform::PreferenceValue value = store.All().at(key);
  if (const auto* text = std::get_if<std::string>(&value)) {
    harm == Harm::WrongType ? store.SetInt(key, 7) : store.SetString(key, Harmed(*text, harm, dice));
  } else if (harm == Harm::WrongType) {
    store.SetString(key, "seven");
  } else {
    // A number cannot be cut short, so it takes the two ends of its range.
    store.SetInt(key,
                 harm == Harm::Truncated ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
  }
}

/// Keys that differ only in their numbers are read by the same code, so one of each kind will do.
std::vector<Target> ListTargets(const Options& options) {
  std::vector<Target> targets;
  std::set<std::string> kinds;
  const auto add = [&](int entrance, const std::string& name, bool isFile) {
    // "level3" and "level12" both become "level", so only the first one found is damaged. Values
    // and files share one set of kinds, and earlier entrances come first.
    std::string kind = name;
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    if (kinds.insert(kind).second) targets.push_back({entrance, name, isFile});
  };
  for (int entrance = 0; entrance < std::ssize(Entrances()); ++entrance) {
    for (const auto& [key, value] : ValuesIn(FolderOf(options, entrance))) add(entrance, key, false);
    for (const fs::directory_entry& file : fs::directory_iterator(FolderOf(options, entrance))) {
      if (file.is_regular_file() && file.file_size() > 0 && file.path().extension() != ".png")
        add(entrance, file.path().filename(), true);
    }
  }
  // Thins out the values only; files all stay. `damageEvery` is a divisor and must not be 0, while
  // 1 keeps everything.
  std::erase_if(targets, [&, place = 0](const Target& target) mutable {
    return place++ % options.damageEvery != 0 && !target.isFile;
  });
  return targets;
}

void DamageOnce(const Options& options, const Target& target, Harm harm, const std::string& folder) {
  StartAfresh(folder);
  fs::copy(FolderOf(options, target.entrance), folder, fs::copy_options::recursive);
  // Seeded alike for every trial, so a failing one does the same harm when it is run again with
  // the same seed.
  std::mt19937_64 dice(options.seed);
  if (target.isFile) {
    const std::string path = folder + "/" + target.name;
    platform::WriteFileAtomically(path, Harmed(platform::ReadFile(path).value(), harm, dice));
  } else {
    HarmValue(folder, target.name, harm, dice);
  }

  // A key of a game that is never entered stands for everybody else's progress. It cannot outlast the store.
  constexpr const char* kBystander = "someone_else's_progress";
  const bool storeIsHarmed = target.isFile && target.name.starts_with("pref");
  if (!storeIsHarmed) platform::PreferenceStore(folder).SetInt(kBystander, 12);
  // Taken after the harm and before the game starts, so it holds what the game finds, the
  // bystander included. A harmed store has nothing that could be relied on, so nothing is
  // compared.
  const Values before = storeIsHarmed ? Values{} : ValuesIn(folder);

  DriverOptions driver = OptionsIn(options, target.entrance, folder);
  driver.preferences.clear();
  Session session(driver);
  for (const auto& [key, value] : before) {
    // Only the presence of the other keys is checked here, since a start may change their values;
    // the bystander's value is checked after play.
    if (key != target.name && !Prefs().HasKey(key)) throw std::runtime_error(key + " was lost");
  }
  session.Enter(Entrances()[target.entrance]);
  session.Play(kInputsAfterDamage);
  session.ReturnToHub();
  if (!storeIsHarmed && Prefs().GetInt(kBystander) != 12) throw std::runtime_error("other progress was lost");
}

}  // namespace

bool Damage(const Options& options) {
  int failures =
      CountFailures("making progress", static_cast<int>(Entrances().size()), options.jobs, [&](int entrance) {
        StartAfresh(FolderOf(options, entrance));
        Session session(OptionsIn(options, entrance, FolderOf(options, entrance)));
        // What Play returns is taken off the 300, and the game restarts after each round, the last
        // one too, so the progress has been through a restart.
        for (int left = kInputsToMakeProgress; left > 0; session.Restart()) {
          session.Enter(Entrances()[entrance]);
          left -= session.Play(left);
        }
      });

  const std::vector<Target> targets = ListTargets(options);
  constexpr int kHarms = std::size(kHarmNames);
  failures +=
      CountFailures("damage", static_cast<int>(targets.size()) * kHarms, options.jobs, [&](int index) {
        // Each target takes three indices in a row: with index 7, 7 / 3 gives target 2 and 7 % 3
        // gives harm 1, the wrong type. The index also names the folder, so trials that run side
        // by side never share one.
        const Target& target = targets[index / kHarms];
        try {
          DamageOnce(options, target, static_cast<Harm>(index % kHarms),
                     fmt::format("{}/damaged{}", options.scratch, index));
        } catch (const std::exception& failure) {
          throw std::runtime_error(
              fmt::format("with {} {}: {}", target.name, kHarmNames[index % kHarms], failure.what()));
        }
      });
  const auto files = std::ranges::count_if(targets, &Target::isFile);
  return Report(fmt::format("{} kinds of value and {} files, damaged in {} ways", std::ssize(targets) - files,
                            files, kHarms),
                failures);
}

}  // namespace dozen::soak
