#include <fmt/core.h>

#include <exception>

#include "app/desktop.h"
#include "platform/command_line.h"
#include "platform/language.h"
#include "platform/window.h"

namespace {

using dozen::platform::Translated;

constexpr Translated kWrongSetting{
    "设置有误，游戏无法启动。请改正下面这一处再试：",
    "A setting is wrong, so the game cannot start. Correct this and try again:"};
constexpr Translated kFailed{"游戏遇到了无法继续的错误：",
                             "The game has met an error that it cannot go on from:"};

/// Started from the desktop's menu, the game has no terminal to complain on: the player sees this box. What
/// went wrong is said in the display language, and the complaint itself, as on the standard error, follows.
void ShowFailure(dozen::platform::Language language, const Translated& lead, const std::string& complaint) {
  constexpr Translated kTitle{"Dozen 无法启动", "Dozen cannot start"};
  dozen::platform::ShowFailure(std::string(kTitle.In(language)),
                               fmt::format("{}\n\n{}", lead.In(language), complaint));
}

}  // namespace

int main(int argc, char** argv) {
  dozen::platform::Language language = dozen::platform::Language::English;
  try {
    const auto settings = dozen::platform::ReadCommandLine(argc, argv);
    if (const auto* exit = std::get_if<dozen::platform::Exit>(&settings)) {
      if (!exit->complaint.empty()) ShowFailure(exit->language, kWrongSetting, exit->complaint);
      return exit->code;
    }
    language = std::get<dozen::platform::Settings>(settings).language;
    dozen::RunOnDesktop(std::get<dozen::platform::Settings>(settings));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dozen: {}\n", failure.what());
    ShowFailure(language, kFailed, failure.what());
    return 1;
  }
}
