#include "platform/share.h"

#include <string_view>

#include "platform/files.h"

namespace dozen::platform {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string Extra(const ShareIntent& intent, const char* name) {
  const auto extra = intent.extras.find(name);
  return extra == intent.extras.end() ? std::string() : extra->second;
}

class DesktopShareChooser final : public ShareChooser {
 public:
  DesktopShareChooser(System& system, Language language, TellPlayer tell)
      : system_(system), english_(language == Language::English), tell_(std::move(tell)) {}

  void Share(const ShareIntent& intent) override {
    std::string message;
    if (const std::string text = Extra(intent, ShareIntent::kExtraText); !text.empty()) {
      system_.SetClipboard(text);
      message += english_ ? "The text is on the clipboard.\n" : "文字已复制到剪贴板。\n";
    }
    const std::string stream = Extra(intent, ShareIntent::kExtraStream);
    const std::string path = stream.starts_with(kFileScheme) ? stream.substr(kFileScheme.size()) : stream;
    if (FileExists(path)) {
      message += english_ ? "The screenshot is saved as\n" : "截图已保存到\n";
      message += path;
    } else {
      message += english_ ? "The screenshot could not be saved." : "截图未能保存。";
    }
    tell_(english_ ? "Share" : "分享", message);
  }

 private:
  System& system_;
  bool english_;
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
