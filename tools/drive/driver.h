// A scripted player: runs the real app with no window, on a clock that moves only when told, and reaches it
// by pointer and keys. Positions are screen pixels from the top left.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/node.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/recording.h"

namespace dozen {

class App;
class Engine;

struct DriverOptions {
  platform::Settings settings;
  std::uint64_t seed = 1;
  /// The local time at the start, in seconds since 1970: 2026-01-31 09:00.
  double now = 1769850000;
  bool hasTouchScreen = false;
  /// Plain preferences that are stored before the app starts.
  std::vector<std::pair<std::string, platform::PreferenceValue>> preferences;

  /// Real devices in place of the stand-ins. They must outlive the driver.
  platform::Display* display = nullptr;
  platform::AudioOutput* audio = nullptr;
  /// Runs each frame in place of a plain `Engine::Step`.
  std::function<void(Engine&)> runFrame;
};

/// A visible node as the player sees it.
struct SeenObject {
  std::string path;
  Rect rect;  ///< `min` is the top left corner.
  std::optional<std::string> text;
  std::optional<std::string> sprite;
  bool tappable = false;
};

/// The hub has started once it is constructed. Every input runs at least one frame. What cannot be done
/// throws `std::runtime_error`.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(const DriverOptions& options);
  /// Quits the app as closing its window does.
  ~Driver();

  void Tap(Vec2 pixel);
  /// Taps the middle of the visible node whose path ends in `path`; throws, naming what is in the way, unless
  /// that node would get the press.
  void Tap(std::string_view path);
  void Down(Vec2 pixel, int finger = 0);
  void Move(Vec2 pixel, int finger = 0);
  void Up(int finger = 0);
  /// Down, an even movement over `frames` frames, and up.
  void Drag(Vec2 from, Vec2 to, int frames = 4);
  void Wheel(Vec2 pixel, float notches);
  void Press(Key key);
  void SetKey(Key key, bool down);
  void Wait(double seconds);
  void Background();
  void Foreground(double hoursLater = 0);
  /// The window loses or regains focus while the app goes on running, as on a desktop.
  void SetFocus(bool focused);

  bool HasQuit() const;
  /// The active scene's name, and its game's folder.
  std::string Scene() const;
  std::string Game() const;

  /// The frontmost visible node whose path ends in `path`, or null.
  Node* Find(std::string_view path) const;
  bool Sees(std::string_view path) const { return Find(path) != nullptr; }
  bool CanTap(std::string_view path) const;
  /// The text of a visible label.
  std::string TextOf(std::string_view path) const;
  /// The pixel at the middle of a visible node.
  Vec2 CentreOf(std::string_view path) const;
  /// The pixel at a point in a node's own coordinates.
  static Vec2 PixelOf(const Node& node, Vec2 local = {});
  /// Back to front.
  std::vector<SeenObject> Tree() const;

  /// Runs all the drawing code, but draws nothing.
  void Paint();
  void Shot(const std::string& file);

  // What the app asked of the outside world.
  platform::RecordingHost host;
  platform::RecordingSocial social;
  platform::RecordingShareChooser share;
  platform::RecordingNotifications notifications;
  platform::RecordingAudio audio;
  platform::ScriptedSystem system;

 private:
  void Send(const platform::Event& event);
  void Frame();
  Node& Require(std::string_view path) const;
  /// Front to back.
  static std::vector<Node*> FindAll(std::string_view path);
  static Node* FindTappable(std::string_view path);

  platform::DataFolder data_;
  std::unique_ptr<platform::Display> display_;
  std::function<void(Engine&)> runFrame_;
  std::unique_ptr<App> app_;
  std::map<int, Vec2> fingers_;  ///< Where each finger was last.
};

}  // namespace dozen
