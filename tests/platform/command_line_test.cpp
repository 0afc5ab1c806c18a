/*
 * Feeds arguments, environment variables and a settings file to ReadCommandLine and checks which
 * of two results comes back: Settings to start with, or an Exit with a code and a complaint. The
 * fixture points the configuration folder at a temporary one, where tests write
 * dozen/settings.json before they call Read. Environment variables belong to the whole process, so
 * what one test sets stays until the next fixture is built and resets it.
 */
#include "platform/command_line.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files.h"
#include "tests/fixtures/temp_dir.h"

namespace dozen::platform {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME"}) unsetenv(name);
    setenv("HOME", "/home/player", 1);
    // Members are built before this body runs, so dir is ready here although it is declared
    // further down.
    setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
  }

  static std::variant<Settings, Exit> Read(std::vector<std::string> arguments = {}) {
    // The program name takes the first place, as in a real argv. It must go in before the pointers
    // are taken, because inserting moves the strings.
    arguments.insert(arguments.begin(), "dozen");
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return ReadCommandLine(static_cast<int>(argv.size()), argv.data());
  }

  void WriteSettings(std::string_view text) const {
    WriteFileAtomically(dir.PathOf("dozen/settings.json"), text);
  }

  fixtures::TempDir dir;
};

TEST_F(CommandLine, TheDataFolderFollowsXdg) {
  EXPECT_EQ(std::get<Settings>(Read()).dataDir, "/home/player/.local/share/dozen");
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(std::get<Settings>(Read()).dataDir, "/data/dozen");
}

TEST_F(CommandLine, TheLanguageFollowsTheStrongestLocaleVariable) {
  EXPECT_EQ(std::get<Settings>(Read()).language, Language::English);
  // The steps build on each other, since a variable stays set once its step has run. An empty
  // LC_ALL counts as unset and leaves LANG in charge; then LC_MESSAGES beats LANG, and a filled
  // LC_ALL beats both.
  const std::tuple<const char*, const char*, Language> steps[] = {{"LANG", "zh_CN.UTF-8", Language::Chinese},
                                                                  {"LC_ALL", "", Language::Chinese},
                                                                  {"LC_MESSAGES", "de_DE", Language::Other},
                                                                  {"LC_ALL", "C.UTF-8", Language::English},
                                                                  {"LC_ALL", "en_GB", Language::English}};
  for (const auto& [name, value, language] : steps) {
    setenv(name, value, 1);
    EXPECT_EQ(std::get<Settings>(Read()).language, language) << name << '=' << value;
  }
}

TEST_F(CommandLine, OptionsHoldOverTheFile) {
  WriteSettings(
      R"({"appId": "from.file", "rateUrl": "https://example.org/r", "achievementIds": {"First": "a1"}})");
  EXPECT_EQ(std::get<Settings>(Read()).appId, "from.file");
  // The file still holds its own appId here, so the option has to win. rateUrl and achievementIds
  // are not given as options and must come through from the file.
  const auto settings = std::get<Settings>(
      Read({"--app-id", "from.option", "--size", "540x960", "--language", "zh", "--data-dir", "here"}));
  EXPECT_EQ(settings.appId, "from.option");
  EXPECT_EQ(settings.screen, (PixelSize{540, 960}));
  EXPECT_EQ(settings.language, Language::Chinese);
  EXPECT_EQ(settings.dataDir, "here");
  EXPECT_EQ(settings.rateUrl, "https://example.org/r");
  EXPECT_EQ(settings.achievementIds.at("First"), "a1");
}

TEST_F(CommandLine, HelpAndVersionWorkEvenWithABrokenFile) {
  // An ordinary start would be refused with this file, yet both options must print their text and
  // exit with 0.
  WriteSettings("{");
  for (const auto& [option, text] : {std::pair{"--help", "progressStoreUrl"}, {"--version", "dozen 1."}}) {
    testing::internal::CaptureStdout();
    const auto result = Read({option});
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(text));
    EXPECT_EQ(std::get<Exit>(result).code, 0);
  }
}

TEST_F(CommandLine, AMistakeGivesOneLineThatNamesIt) {
  // Each row holds the arguments, the file's text and a piece the message must contain. Only one
  // of the two inputs is wrong in a row, so the complaint can have only one cause. The key rateUlr
  // is misspelt on purpose: an unknown key is refused, not skipped.
  const std::tuple<std::vector<std::string>, std::string, std::string> cases[] = {
      {{"--bogus"}, "{}", "--bogus"},
      {{"--size"}, "{}", "--size"},
      {{"--size", "540"}, "{}", "--size"},
      {{"--size", "0x960"}, "{}", "--size"},
      {{"--size", "540x960x"}, "{}", "--size"},
      {{"--size", "99999999999x960"}, "{}", "--size"},
      {{"--language", "fr"}, "{}", "--language"},
      {{}, "{\n\"appId\"", "settings.json: not valid JSON"},
      {{}, "[]", "one JSON object"},
      {{}, R"({"rateUlr": ""})", "rateUlr"},
      {{}, R"({"appId": 3})", "appId"},
      {{}, R"({"rateUrl": "file:///etc"})", "rateUrl"},
      {{}, R"({"achievementIds": {"First": 1}})", "achievementIds"},
  };
  for (const auto& [arguments, file, named] : cases) {
    WriteSettings(file);
    testing::internal::CaptureStderr();
    const auto result = Read(arguments);
    const std::string message = testing::internal::GetCapturedStderr();
    // This has to stop the test on failure, because std::get below would throw if the result held
    // Settings.
    ASSERT_THAT(result, testing::VariantWith<Exit>(testing::Field(&Exit::code, testing::Ne(0)))) << named;
    EXPECT_THAT(message, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    EXPECT_EQ("dozen: " + std::get<Exit>(result).complaint + "\n", message);
  }
}

// A pipe would stall the start for ever, and a link to an endless device would fill the memory.
TEST_F(CommandLine, OnlyARegularFileOfAtMostAMebibyteIsReadAsTheSettings) {
  const std::string path = dir.PathOf("dozen/settings.json");
  // Returns the complaint, or an empty string if the settings were accepted. The capture only
  // keeps the message out of the test's output.
  const auto refusal = [&] {
    testing::internal::CaptureStderr();
    const auto result = Read();
    testing::internal::GetCapturedStderr();
    return std::holds_alternative<Exit>(result) ? std::get<Exit>(result).complaint : "";
  };

  // mkfifo does not create missing parent folders, so the folder has to come first.
  ASSERT_TRUE(MakeFolders(dir.PathOf("dozen")));
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(refusal(), path + ": is not a regular file");
  unlink(path.c_str());
  ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
  EXPECT_EQ(refusal(), path + ": is not a regular file");
  unlink(path.c_str());

  // With the two braces this makes exactly 1048576 bytes, which is still allowed. The extra space
  // in the second file makes it one byte too many, while the JSON stays valid, so size alone
  // decides.
  const std::string padding(1024 * 1024 - 2, ' ');
  WriteSettings("{" + padding + "}");
  EXPECT_EQ(refusal(), "");
  WriteSettings("{ " + padding + "}");
  EXPECT_EQ(refusal(), path + ": is larger than 1048576 bytes");
}

TEST_F(CommandLine, AComplaintAboutTheFileIsToldInTheLanguageAskedFor) {
  WriteSettings("[]");
  // The fixture leaves no locale set, which means English, so the zh row is the one that shows the
  // option is honoured even when the file is refused.
  for (const auto& [option, language] :
       {std::pair{"zh", Language::Chinese}, std::pair{"en", Language::English}}) {
    testing::internal::CaptureStderr();
    const auto result = Read({"--language", option});
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<Exit>(result)) << option;
    EXPECT_EQ(std::get<Exit>(result).language, language) << option;
  }
}

}  // namespace
}  // namespace dozen::platform
