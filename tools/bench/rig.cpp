/*
 * Sets up one run of the game and takes it down again. The constructor hands the window, the sound
 * output and a new temporary folder to a `Driver`, then notes the active scene as the place to
 * return to. The player's frames go through `runFrame`, which is read anew each time.
 */
#include "tools/bench/rig.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/scenes.h"

namespace dozen::bench {
namespace {

constexpr double kSettleSeconds = 1;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "dozen-bench-XXXXXX";
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  return path;
}

}  // namespace

Rig::Rig(const decltype(DriverOptions::preferences)& preferences)
    : window(platform::Settings().screen),
      folder_(MakeTemporaryFolder()),
      audio_(platform::OpenAudioOutput()) {
  DriverOptions options{.display = &window, .audio = audio_.get()};
  options.settings.dataDir = DataDir();
  // The real date, so that the real program too finds today's gift taken.
  options.now = platform::MakeDesktopSystem()->LocalSeconds();
  const int today = static_cast<int>(options.now / Calendar::kSecondsPerDay);
  options.preferences = {{"showPrivacy", 1}, {"day_action_daily_gif", today}};
  // Placed after the two defaults, so a caller's value for the same key is stored last and wins.
  options.preferences.insert(options.preferences.end(), preferences.begin(), preferences.end());
  options.runFrame = [this](Engine& engine) {
    runFrame ? runFrame(engine) : engine.Step(Driver::kFrameSeconds);
  };
  player.emplace(options);
  hub_ = Scenes::Active().path;
}

Rig::~Rig() {
  // The app goes first: it refers to `audio_`, which member order alone would destroy before
  // `player`, and it uses the folder removed next.
  player.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Rig::ReturnToHub() {
  Scenes::Load(hub_);
  player->Wait(kSettleSeconds);
}

}  // namespace dozen::bench
