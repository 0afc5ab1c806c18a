/*
 * Polls the preference store and the data folder on each update and raises one notice when either
 * reports failure. The component sits on a persistent node, so the check carries on across scene
 * changes.
 */
#include "app/saving_watch.h"

#include <fmt/format.h>

#include "app/sheet.h"
#include "engine/component.h"
#include "engine/device.h"
#include "engine/node.h"
#include "platform/files.h"
#include "style/basics.h"

namespace dozen {
namespace {

class SavingWatch : public Component {
 protected:
  void OnUpdate() override {
    const Device& device = Device::Current();
    if (told_ || !(device.prefs.Failing() || device.data.Failing())) return;
    // Set before the notice and not cleared again, so a failure that lasts, or one that ends and
    // comes back, does not queue a second sheet.
    told_ = true;
    const std::string& folder = device.settings.dataDir;
    ShowNotice(
        Tr("进度无法保存", "Progress cannot be saved"),
        Tr(fmt::format("无法写入文件夹 {}。游戏会一直尝试保存，但在成功之前，关闭游戏就会失去现在的进度。"
                       "请确认磁盘还有空间，并且这个文件夹可以写入。",
                       folder),
           fmt::format("The folder {} cannot be written to. The game keeps trying, but until it can, "
                       "what you do now is lost when the game closes. Check that the disk has room and "
                       "that the folder may be written to.",
                       folder)));
  }

 private:
  bool told_ = false;
};

}  // namespace

void WatchSaving() { NewNode("SavingWatch").SetPersistent().Add<SavingWatch>(); }

}  // namespace dozen
