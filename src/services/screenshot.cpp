#include "services/screenshot.h"

#include "engine/camera.h"
#include "engine/device.h"
#include "platform/files.h"

namespace dozen {

platform::ShareIntent SaveScreenshotToShare(const std::string& fileName, const std::string& text) {
  platform::DataFolder& data = Device::Current().data;
  // Should the write fail, an earlier picture must not go out in its place.
  data.Remove(fileName);
  data.Write(fileName, platform::EncodePng(Screen::Capture()));
  return platform::ShareIntent::SendPicture(data.PathOf(fileName), text);
}

}  // namespace dozen
