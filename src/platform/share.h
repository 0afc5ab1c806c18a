// The system's share chooser.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/settings.h"
#include "platform/system.h"
#include "platform/tell_player.h"

namespace dozen::platform {

/// What is handed to the chooser.
struct ShareIntent {
  static constexpr char kActionSend[] = "ACTION_SEND";
  static constexpr char kExtraStream[] = "EXTRA_STREAM";  ///< "file://" and the picture's path.
  static constexpr char kExtraText[] = "EXTRA_TEXT";
  static constexpr char kExtraSubject[] = "EXTRA_SUBJECT";

  std::string action;
  std::string type;
  std::map<std::string, std::string> extras;
  std::string chooserTitle;

  /// Sends the PNG file at `path`, which the caller has saved in the data folder, with a text.
  static ShareIntent SendPicture(const std::string& path, const std::string& text);

  bool operator==(const ShareIntent&) const = default;
};

class ShareChooser {
 public:
  virtual ~ShareChooser() = default;
  virtual void Share(const ShareIntent& intent) = 0;
};

/// The desktop has no chooser: the picture stays where it is, a text goes to the clipboard of `system`, and
/// the player is told of both.
std::unique_ptr<ShareChooser> MakeDesktopShareChooser(System& system, Language language, TellPlayer tell);

}  // namespace dozen::platform
