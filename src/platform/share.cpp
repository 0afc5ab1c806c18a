/*
 * Replaces a share chooser with the clipboard and a message. `SendPicture` packs the text and the
 * picture's address into the extras of an intent; `Share` reads both back, copies the text, looks
 * for the picture on the disk and tells the player the outcome in a single message.
 */
#include "platform/share.h"

#include <string_view>

#include "platform/files.h"
#include "platform/language.h"

namespace dozen::platform {
namespace {

constexpr std::string_view kFileScheme = "file://";

// A missing extra reads as an empty text, so callers treat the two alike.
std::string Extra(const ShareIntent& intent, const char* name) {
  const auto extra = intent.extras.find(name);
  return extra == intent.extras.end() ? std::string() : extra->second;
}

class DesktopShareChooser final : public ShareChooser {
 public:
  DesktopShareChooser(System& system, Language language, TellPlayer tell)
      : system_(system), language_(language), tell_(std::move(tell)) {}

  void Share(const ShareIntent& intent) override {
    std::string message;
    if (const std::string text = Extra(intent, ShareIntent::kExtraText); !text.empty()) {
      // Without a text the clipboard keeps what the player had there.
      system_.SetClipboard(text);
      message += Say({"文字已复制到剪贴板。\n", "The text is on the clipboard.\n"});
    }
    const std::string stream = Extra(intent, ShareIntent::kExtraStream);
    const std::string path = stream.starts_with(kFileScheme) ? stream.substr(kFileScheme.size()) : stream;
    if (FileExists(path)) {
      message += Say({"截图已保存到\n", "The screenshot is saved as\n"});
      message += path;
    } else {
      message += Say({"截图未能保存。", "The screenshot could not be saved."});
    }
    tell_(std::string(Say({"分享", "Share"})), message);
  }

 private:
  std::string_view Say(Translated text) const { return text.In(language_); }

  System& system_;
  Language language_;
  TellPlayer tell_;
};

}  // namespace

ShareIntent ShareIntent::SendPicture(const std::string& path, const std::string& text) {
  return {kActionSend, "image/png", {{kExtraStream, std::string(kFileScheme) + path}, {kExtraText, text}}};
}

std::unique_ptr<ShareChooser> MakeDesktopShareChooser(System& system, Language language, TellPlayer tell) {
  return std::make_unique<DesktopShareChooser>(system, language, std::move(tell));
}

}  // namespace dozen::platform
