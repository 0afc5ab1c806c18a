/*
 * Plays the app by script: it turns taps, drags, keys and app signals into platform events and
 * finds nodes by the end of their path. Input goes through `Send`, which hands the event to the
 * engine and runs one frame, so a script and the game advance in step. Searches flatten the active
 * scene anew and count only visible nodes; `Tap` by name also asks the hit test whether the press
 * would arrive. Callers work in pixels from the top left, while the engine's screen coordinates
 * start at the bottom, so points are flipped between the two.
 */
#include "tools/drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/app.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/input.h"
#include "engine/internal/flattener.h"
#include "engine/scenes.h"

namespace dozen {
namespace {

using platform::AppSignal;
using Phase = platform::PointerInput::Phase;

/// Between the screen's coordinates and pixels from the top left, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

Rect BoundsOf(const PlacedNode& placed) {
  Rect rect = placed.rect;
  // A label may leave its size to its text.
  if (const Text* text = placed.node->TryGet<Text>(); text && rect.IsEmpty()) {
    const Vec2 natural = text->PreferredSize();
    const Vec2 size{rect.Size().x > 0 ? rect.Size().x : natural.x,
                    rect.Size().y > 0 ? rect.Size().y : natural.y};
    // The new size grows around the alignment point: an empty rectangle at x = 100, with centred
    // text 40 wide, spans 80 to 120.
    rect.min = rect.At(text->alignment) - size * text->alignment;
    rect.max = rect.min + size;
  }
  return placed.toScreen.Bounds(rect);
}

bool IsVisible(const PlacedNode& placed) {
  // The half unit of margin lets a rectangle with no width or height still overlap the clip.
  return placed.alpha > 0 && placed.toScreen.Scale().x > 0 &&
         BoundsOf(placed).Grown(0.5f).Overlaps(placed.clip);
}

bool PathEndsIn(const Node& node, std::string_view end) {
  // A cheap test that spares most nodes the building of their path.
  if (!end.ends_with(node.Name())) return false;
  const std::string path = "/" + node.Path();
  // The leading slashes make whole names match: "Footer/Hint" finds "Canvas/Footer/Hint" but not
  // "Canvas/BigFooter/Hint".
  return path.ends_with("/" + std::string(end));
}

/// A node with a collider is found by the game's own hit test, as long as no control is in the way.
bool WouldGetPress(const Node& node) {
  const Vec2 centre = node.ScreenRect().Centre();
  if (!Rect{{0, 0}, Screen::Size()}.Contains(centre)) return false;
  const Input::Hit hit = Input::HitAt(centre);
  // A node that only takes drags counts as long as nothing else would take the press.
  if (hit.presses == &node || (hit.drags == &node && !hit.presses)) return true;
  const Collider* collider = node.TryGet<Collider>();
  return collider && collider->IsEnabled() && !hit.target;
}

bool TakesInput(const Node& node) {
  return node.TryGet<PressHandler>() || node.TryGet<DragHandler>() || node.TryGet<Collider>();
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : data_(options.settings.dataDir),
      display_(platform::MakeOffscreenDisplay(options.settings.screen)),
      runFrame_(options.runFrame) {
  system.localSeconds = options.now;
  platform::Display& display = options.display ? *options.display : *display_;
  platform::AudioOutput& output = options.audio ? *options.audio : audio;
  const App::Surroundings surroundings{
      data_, display, output, system, host, social, share, notifications, options.hasTouchScreen};
  app_ = std::make_unique<App>(options.settings, surroundings, options.seed);
  // Stored before the first frame runs, and in order, so a later entry replaces an earlier one
  // with the same key.
  for (const auto& [key, value] : options.preferences) {
    if (const int* number = std::get_if<int>(&value)) Prefs().SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) Prefs().SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Prefs().SetString(key, *text);
  }
  Frame();
}

Driver::~Driver() = default;

void Driver::Frame() {
  if (HasQuit()) return;
  // The system's clock moves before the frame, so the game sees the time at which the frame ends.
  // A custom `runFrame_` has to step the engine itself.
  system.localSeconds += kFrameSeconds;
  if (runFrame_) return runFrame_(app_->engine());
  app_->engine().Step(kFrameSeconds);
}

void Driver::Send(const platform::Event& event) {
  app_->engine().Handle(event);
  // Each event gets a frame of its own, so a press and its release never fall into the same one.
  Frame();
}

void Driver::Tap(Vec2 pixel) {
  Down(pixel);
  Up();
}

void Driver::Tap(std::string_view path) {
  // Of several with this name, the player means the one that can be pressed.
  Node* node = FindTappable(path);
  if (node) return Tap(PixelOf(*node, node->LocalRect().Centre()));

  // Reached only when no match can be pressed. `Require` throws if none is visible; otherwise the
  // error names the node that covers it, if there is one.
  const Node& seen = Require(path);
  const Node* inTheWay = Input::HitAt(seen.ScreenRect().Centre()).target;
  if (!inTheWay || inTheWay == &seen) throw std::runtime_error(seen.Path() + " takes no press now");
  throw std::runtime_error(fmt::format("{} is in the way of {}", inTheWay->Path(), seen.Path()));
}

void Driver::Down(Vec2 pixel, int finger) {
  fingers_[finger] = pixel;
  Send(platform::PointerInput{Phase::Down, finger, pixel.x, pixel.y});
}

void Driver::Move(Vec2 pixel, int finger) {
  fingers_[finger] = pixel;
  Send(platform::PointerInput{Phase::Move, finger, pixel.x, pixel.y});
}

void Driver::Up(int finger) {
  // A release happens where the finger was last put down or moved to.
  Send(platform::PointerInput{Phase::Up, finger, fingers_[finger].x, fingers_[finger].y});
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // With 10 frames the moves end at a tenth, two tenths and so on up to `to`; press and release
  // add two more frames. With 0 frames there is no move, and the finger lifts at `from`.
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  Up();
}

void Driver::Wheel(Vec2 pixel, float notches) { Send(platform::WheelInput{pixel.x, pixel.y, notches}); }

void Driver::Press(Key key) {
  SetKey(key, true);
  SetKey(key, false);
}

void Driver::SetKey(Key key, bool down) { Send(platform::KeyInput{key, down}); }

void Driver::Wait(double seconds) {
  // Rounded to whole frames, so a wait of less than half a frame runs none. It ends early once the
  // app wants to quit.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0 && !HasQuit(); --frames) Frame();
}

void Driver::Background() {
  // Handled without a frame, so both signals reach the game before its next one, as in
  // `Foreground`.
  app_->engine().Handle(platform::Event(AppSignal::FocusLost));
  Send(AppSignal::Paused);
}

void Driver::Foreground(double hoursLater) {
  // The clock jumps before the app resumes, so code that reads it on waking sees the hours gone
  // by.
  system.localSeconds += hoursLater * 60 * 60;
  app_->engine().Handle(platform::Event(AppSignal::Resumed));
  Send(AppSignal::FocusGained);
}

void Driver::SetFocus(bool focused) { Send(focused ? AppSignal::FocusGained : AppSignal::FocusLost); }

bool Driver::HasQuit() const { return app_->engine().WantsToQuit(); }

std::string Driver::Scene() const { return Scenes::Active().name; }

std::string Driver::Game() const { return Scenes::Active().game; }

std::vector<Node*> Driver::FindAll(std::string_view path) {
  std::vector<Node*> found;
  for (const PlacedNode& placed : Flattener::Flatten(Flattener::Purpose::Pointing)) {
    // Inserting at the front reverses the flattener's order, so `Find` returns the last match that
    // it listed.
    if (PathEndsIn(*placed.node, path) && IsVisible(placed)) found.insert(found.begin(), placed.node);
  }
  return found;
}

Node* Driver::Find(std::string_view path) const {
  const std::vector<Node*> found = FindAll(path);
  return found.empty() ? nullptr : found.front();
}

Node* Driver::FindTappable(std::string_view path) {
  // Goes past visible matches that are covered or take no input, so its result can differ from
  // that of `Find`.
  for (Node* node : FindAll(path)) {
    if (WouldGetPress(*node)) return node;
  }
  return nullptr;
}

Node& Driver::Require(std::string_view path) const {
  if (Node* node = Find(path)) return *node;
  throw std::runtime_error(fmt::format("nothing named {} is visible in {}", path, Scene()));
}

bool Driver::CanTap(std::string_view path) const { return FindTappable(path) != nullptr; }

std::string Driver::TextOf(std::string_view path) const { return Require(path).Get<Text>().text; }

// Already in pixels, ready to pass to `Down`, `Move` or `Tap`. Throws when nothing of that name is
// visible.
Vec2 Driver::CentreOf(std::string_view path) const { return Flipped(Require(path).ScreenRect().Centre()); }

Vec2 Driver::PixelOf(const Node& node, Vec2 local) { return Flipped(node.ToScreen(local)); }

std::vector<SeenObject> Driver::Tree() const {
  std::vector<SeenObject> seen;
  for (const PlacedNode& placed : Flattener::Flatten(Flattener::Purpose::Pointing)) {
    if (!IsVisible(placed)) continue;
    const Node& node = *placed.node;
    const Rect bounds = BoundsOf(placed);
    // The reference stays good only until the next node is added, which is after its last use
    // here.
    SeenObject& object =
        seen.emplace_back(SeenObject{node.Path(), Rect::Around(Flipped(bounds.Centre()), bounds.Size())});
    if (const Text* text = node.TryGet<Text>(); text && text->IsEnabled()) object.text = text->text;
    if (const Image* image = node.TryGet<Image>(); image && image->IsEnabled() && image->sprite) {
      object.sprite = image->sprite->path;
    }
    // The cheaper question comes first, so that the hit test runs only for nodes with a handler or
    // a collider.
    object.tappable = TakesInput(node) && WouldGetPress(node);
  }
  return seen;
}

void Driver::Paint() { app_->engine().Draw(); }

void Driver::Shot(const std::string& file) {
  if (!platform::WriteFileAtomically(file, platform::EncodePng(Screen::Capture()))) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace dozen
