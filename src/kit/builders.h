// One line each for what a scene or a dialog needs of the kit:
//
//   void BuildPlayScene() {
//     kit::AddSceneServices(GameKit());
//     ...
//   }
//
//   void BuildPauseDialog(Node& root) {
//     auto& dialog = kit::DressDialog<PauseDialog>(root, {860, 900}, Tr("暂停", "Pause"));
//     style::CloseButton(dialog.Content()).onClick.Connect(dialog, &kit::Dialog::Close);
//   }
#pragma once

#include <string>

#include "kit/dialog.h"
#include "kit/options.h"
#include "kit/snap_scroll_rect.h"

namespace dozen::kit {

/// Call it first in a scene's builder. Puts `options` in force and adds the dialog controller with its
/// overlay, the sound player, the toast and, unless it is there already, the persistent holder with the music
/// player.
void AddSceneServices(KitOptions options);

/// Makes the dialog's node a design canvas in front of the overlay, with the card "Content" and the
/// animations.
void DressDialog(Dialog& dialog, Vec2 size, std::string title);

/// The same for a new `D` on `root`.
template <class D = Dialog>
D& DressDialog(Node& root, Vec2 size, std::string title) {
  D& dialog = root.Add<D>();
  DressDialog(dialog, size, std::move(title));
  return dialog;
}

/// Makes `view`, which has its size, a row of `pages` pages as large as itself, turned by a swipe or the
/// mouse wheel, with a dot for each in `dots`. Fill `scroll->Content()` directly, or through `AddPage`.
SnapScrollRect& PagingView(Node& view, Node& dots, int pages);
/// The arrows "Previous" and "Next", on either side of the middle of `parent`.
void PagingArrows(Node& parent, SnapScrollRect& view);
/// Adds the next page of a paging view, "Page1" first; its origin is its middle.
Node& AddPage(SnapScrollRect& view);

/// Lines of a settings list, as `style::SwitchRow`, that work the sound and the music switch.
void SoundSwitchRow(Node& node);
void MusicSwitchRow(Node& node);
/// Round icon buttons that do the same.
void SoundButton(Node& node);
void MusicButton(Node& node);

// Template paths, for `DialogOptions::baseDialogs`.
inline constexpr const char* kOkDialog = "Dialogs/OkDialog";
inline constexpr const char* kYesNoDialog = "Dialogs/YesNoDialog";
inline constexpr const char* kQuitGameDialog = "Dialogs/QuitGameDialog";
inline constexpr const char* kDailyGiftDialog = "Dialogs/DailyGiftDialog";
inline constexpr const char* kLevelGiftDialog = "Dialogs/LevelGiftDialog";

/// Lists those five among the common templates.
void RegisterKitTemplates();

}  // namespace dozen::kit
