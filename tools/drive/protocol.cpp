/*
 * Reads commands a line at a time, carries each out on the driver and answers with one line of
 * JSON. Serve takes the command's name off the line, Arguments holds the rest, and Run picks the
 * driver call and returns fields that Serve merges into the answer. A command that throws is
 * answered with its error, and the session goes on.
 */
#include "tools/drive/protocol.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/strings.h"

namespace dozen {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command after its name.
class Arguments {
 public:
  explicit Arguments(std::istream& line) {
    // std::ws skips the gap after the command's name. For a bare command nothing is left to read
    // and text_ stays empty.
    std::getline(line >> std::ws, text_);
    // With nothing but blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
    // is erased. Dropping "\r" lets input with Windows line ends work.
    text_.erase(text_.find_last_not_of(" \t\r") + 1);
    std::istringstream words(text_);
    for (std::string word; words >> word;) words_.push_back(word);
  }

  /// All of them, for a path or a file name, which may hold spaces.
  const std::string& Text() const {
    if (text_.empty()) throw std::runtime_error("an argument is missing");
    return text_;
  }

  std::optional<double> TryNumber(std::size_t index) const {
    // Ten million either way fits an int, which the cast in Finger relies on.
    constexpr double kLargest = 1e7;
    return index < words_.size() ? ParseNumber(words_[index], -kLargest, kLargest) : std::nullopt;
  }

  double Number(std::size_t index) const {
    if (const std::optional<double> number = TryNumber(index)) return *number;
    throw std::runtime_error("argument " + std::to_string(index + 1) + " must be a number");
  }

  // A missing word means 0, but one that is there and is not a number still throws: "up" lifts
  // finger 0, "up x" is an error.
  double NumberOrZero(std::size_t index) const { return index < words_.size() ? Number(index) : 0; }
  Vec2 Pixel() const { return {Number(0), Number(1)}; }
  int Finger(std::size_t index) const { return static_cast<int>(NumberOrZero(index)); }

 private:
  std::string text_;
  std::vector<std::string> words_;
};

Key KeyNamed(const std::string& name) {
  const std::map<std::string, Key> named{{"back", Key::Back}, {"left", Key::Left}, {"right", Key::Right},
                                         {"up", Key::Up},     {"down", Key::Down}, {"space", Key::Space}};
  if (const auto found = named.find(name); found != named.end()) return found->second;
  // An empty or longer name becomes 0 and so fails the range check below. The cast is needed
  // because tolower is undefined for negative char values.
  const int letter = name.size() == 1 ? std::tolower(static_cast<unsigned char>(name[0])) : 0;
  if (letter < 'a' || letter > 'z') throw std::runtime_error("there is no key " + name);
  // Relies on the letter keys being consecutive in Key: "c" gives Key::A + 2.
  return static_cast<Key>(static_cast<int>(Key::A) + letter - 'a');
}

template <class Variant>
Json ToJson(const Variant& value) {
  // Visiting keeps the type of the held value, so a number is answered as a JSON number and not as
  // a string.
  return std::visit([](const auto& held) { return Json(held); }, value);
}

Json DescribeTree(const Driver& driver) {
  Json objects = Json::array();
  for (const SeenObject& seen : driver.Tree()) {
    // The rectangle goes out as x, y, width and height. Corner and size are rounded separately: a
    // corner at 10.4 with a width of 20.4 gives 10 and 20, although the far edge lies at 30.8.
    const glm::ivec2 corner = glm::round(seen.rect.min), size = glm::round(seen.rect.Size());
    Json& object =
        objects.emplace_back(Json{{"path", seen.path}, {"rect", {corner.x, corner.y, size.x, size.y}}});
    if (seen.text) object["text"] = *seen.text;
    if (seen.sprite) object["sprite"] = *seen.sprite;
    if (seen.tappable) object["tappable"] = true;
  }
  return {{"scene", driver.Scene()}, {"game", driver.Game()}, {"objects", objects}};
}

Json DescribePrefs() {
  Json prefs = Json::object();
  for (const auto& [key, value] : EncryptedPrefs().AllDecrypted()) prefs[key] = ToJson(value);
  return {{"prefs", prefs}};
}

Json DescribeHostCalls(Driver& driver) {
  Json calls = Json::array();
  for (const platform::RecordedCall& call : driver.host.TakeCalls()) {
    Json args = Json::array();
    for (const auto& argument : call.args) args.push_back(ToJson(argument));
    calls.push_back({{"method", call.method}, {"args", args}});
  }
  return {{"calls", calls}};
}

/// Returns what the answer adds.
Json Run(Driver& driver, const std::string& command, const Arguments& args) {
  // These three queries bring fields of their own. The actions further down share the empty object
  // at the end, which leaves the answer as a plain "ok".
  if (command == "tree") return DescribeTree(driver);
  if (command == "prefs") return DescribePrefs();
  if (command == "host") return DescribeHostCalls(driver);

  if (command == "tap") {
    // Two leading numbers mean a pixel, as in "tap 540 960". Otherwise the whole text is a path,
    // spaces included, so "tap 540" looks for a node.
    args.TryNumber(0) && args.TryNumber(1) ? driver.Tap(args.Pixel()) : driver.Tap(args.Text());
  } else if (command == "down") {
    driver.Down(args.Pixel(), args.Finger(2));
  } else if (command == "move") {
    driver.Move(args.Pixel(), args.Finger(2));
  } else if (command == "up") {
    driver.Up(args.Finger(0));
  } else if (command == "key") {
    driver.Press(KeyNamed(args.Text()));
  } else if (command == "wait") {
    driver.Wait(args.Number(0));
  } else if (command == "background") {
    driver.Background();
  } else if (command == "foreground") {
    driver.Foreground(args.NumberOrZero(0));
  } else if (command == "shot") {
    driver.Shot(args.Text());
  } else {
    throw std::runtime_error("there is no command " + command);
  }
  return Json::object();
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
  // HasQuit is tested before the read, so no further command is taken from the input once the app
  // has gone.
  for (std::string text; !driver.HasQuit() && std::getline(commands, text);) {
    std::istringstream line(text);
    std::string command;
    // A blank line gets no answer, so a caller must not wait for one.
    if (!(line >> command)) continue;

    Json answer{{"ok", true}};
    try {
      answer.update(Run(driver, command, Arguments(line)));
    } catch (const std::exception& failure) {
      answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Set on failures too, since a command may quit the app and then throw.
    if (driver.HasQuit()) answer["quit"] = true;
    // An indent of -1 keeps the answer on one line. The replace handler swaps invalid UTF-8 for a
    // substitute character where dump would otherwise throw, outside the try block. endl flushes,
    // so a caller waiting on a pipe gets the answer at once.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace dozen
