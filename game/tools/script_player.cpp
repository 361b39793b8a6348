/*
 * Turns script text into a list of commands and plays them on the UI over many frames. load checks
 * each line and refuses the whole script at the first bad one. input then runs step on the current
 * command, with phase_ counting its frames, and moves on once step returns true. Pointer commands
 * are kept in canvas pixels, so load converts the script's coordinates. A command that cannot be
 * carried out sets error_, which makes running() false and ends play.
 */
#include "game/tools/script_player.h"

#include <charconv>
#include <sstream>

#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/battle/hero/key_steer.h"

namespace game {
namespace {

constexpr float kCanvasHeight = 1920.0f;
// The size limit loadFile passes to readFile: 1048576 bytes.
constexpr std::uint64_t kMaxScriptBytes = 1 << 20;

// getline leaves the '\r' of a Windows line ending on the line; stripping it here keeps it out of
// names and numbers.
std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

// The first word and the rest of the line after it (trimmed).
std::pair<std::string, std::string> split(const std::string& s) {
  std::size_t sp = s.find_first_of(" \t");
  if (sp == std::string::npos) return {s, ""};
  return {s.substr(0, sp), trim(s.substr(sp + 1))};
}

// The whole string has to parse. "1600px" stops from_chars before the end and is refused, so "tap
// 540 1600px" looks for an element of that name instead.
bool number(const std::string& s, float& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Takes whole numbers from 0 up. "3.5" leaves ".5" unread and a number too large for int sets ec,
// so both are refused.
bool count(const std::string& s, int& out) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The SDL names of the keys the UI knows.
eng::ui::Key keyNamed(const std::string& name) {
  using K = eng::ui::Key;
  static const std::pair<const char*, K> names[] = {
      {"Escape", K::Escape},   {"AC Back", K::Escape}, {"Return", K::Enter},   {"Keypad Enter", K::Enter},
      {"Backspace", K::Backspace}, {"Delete", K::Delete}, {"Tab", K::Tab},     {"Left", K::Left},
      {"Right", K::Right},     {"Up", K::Up},          {"Down", K::Down},      {"Home", K::Home},
      {"End", K::End},         {"1", K::Digit1},       {"2", K::Digit2},       {"3", K::Digit3}};
  for (auto& [n, k] : names)
    if (name == n) return k;
  return K::None;
}

// The movement keys a held key steers with (their SDL names).
int heldDir(const std::string& name) {
  if (name == "W" || name == "Up") return KeySteer::Up;
  if (name == "S" || name == "Down") return KeySteer::Down;
  if (name == "A" || name == "Left") return KeySteer::Left;
  if (name == "D" || name == "Right") return KeySteer::Right;
  // load takes 0 as "not a movement key" and refuses the line.
  return 0;
}

// An entity and every ancestor of it.
bool isSelfOrAncestor(const eng::Entity* maybeAncestor, const eng::Entity* e) {
  for (; e; e = e->parent())
    if (e == maybeAncestor) return true;
  return false;
}

}  // namespace

// "tap 540 1600" becomes canvas (540, 320); the top edge, y 0, becomes 1920.
eng::Vec2 screenToCanvas(float x, float y) { return eng::Vec2(x, kCanvasHeight - y); }

bool ScriptPlayer::load(const std::string& text) {
  commands_.clear();
  next_ = 0;
  error_.clear();
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Dropping the commands parsed so far keeps the good lines above a bad one from running.
  auto bad = [&](const std::string& why) {
    error_ = "script line " + std::to_string(lineNo) + ": " + why;
    commands_.clear();
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto [verb, rest] = split(line);
    Command c;
    c.line = lineNo;
    if (verb == "wait") {
      auto [what, arg] = split(rest);
      if (what == "scene" || what == "text") {
        if (arg.empty()) return bad("\"wait " + what + "\" needs a " + (what == "scene" ? "scene name" : "text"));
        c.kind = what == "scene" ? Command::Kind::WaitScene : Command::Kind::WaitText;
        // arg is all that follows the second word, so a scene name or text may contain spaces.
        c.text = arg;
      } else if (count(rest, c.frames)) {
        c.kind = Command::Kind::WaitFrames;
      } else {
        return bad("\"wait\" wants a number of frames, \"scene NAME\" or \"text TEXT\", not \"" + rest + "\"");
      }
    } else if (verb == "tap") {
      if (rest.empty()) return bad("\"tap\" needs an element's name or text, or x and y");
      auto w = words(rest);
      float x = 0, y = 0;
      // Exactly two numbers make a point; anything else is a name. An element showing "540 1600"
      // therefore cannot be tapped by its text.
      if (w.size() == 2 && number(w[0], x) && number(w[1], y)) {
        c.kind = Command::Kind::TapAt;
        c.from = screenToCanvas(x, y);
      } else {
        c.kind = Command::Kind::TapName;
        // Taken from rest and not from the split words, so the spacing inside a name is kept for
        // the exact comparison in findTarget.
        c.text = rest;
      }
    } else if (verb == "drag") {
      auto w = words(rest);
      float v[4];
      // The size test comes first so that w[0] to w[4] exist. At least one frame is required
      // because step divides by c.frames.
      if (w.size() != 5 || !number(w[0], v[0]) || !number(w[1], v[1]) || !number(w[2], v[2]) ||
          !number(w[3], v[3]) || !count(w[4], c.frames) || c.frames < 1)
        return bad("\"drag\" wants x1 y1 x2 y2 and a number of frames of at least 1");
      c.kind = Command::Kind::Drag;
      c.from = screenToCanvas(v[0], v[1]);
      c.to = screenToCanvas(v[2], v[3]);
    } else if (verb == "key") {
      c.kind = Command::Kind::Key;
      // The whole rest is looked up, since names such as "AC Back" contain a space.
      c.key = keyNamed(rest);
      if (c.key == eng::ui::Key::None) return bad("\"key\" does not know the key \"" + rest + "\"");
    } else if (verb == "hold") {
      auto w = words(rest);
      if (w.size() != 2 || !heldDir(w[0]) || !count(w[1], c.frames) || c.frames < 1)
        return bad("\"hold\" wants a movement key (W A S D Up Down Left Right) and a number of frames of at least 1");
      c.kind = Command::Kind::Hold;
      c.dir = heldDir(w[0]);
      // The letters W, A, S and D are not in keyNamed's table and give Key::None, so step steers
      // with them but presses no UI key.
      c.key = keyNamed(w[0]);
    } else if (verb == "pad") {
      auto w = words(rest);
      if (w.size() != 3 || (w[0] != "leftx" && w[0] != "lefty") || !number(w[1], c.value) || c.value < -1.0f ||
          c.value > 1.0f || !count(w[2], c.frames) || c.frames < 1)
        return bad("\"pad\" wants leftx or lefty, a value from -1 to 1 and a number of frames of at least 1");
      c.kind = Command::Kind::Pad;
      c.dir = w[0] == "leftx" ? 0 : 1;
    } else if (verb == "type") {
      if (rest.empty()) return bad("\"type\" needs the text to type");
      c.kind = Command::Kind::Type;
      c.text = rest;
    } else {
      return bad("unknown command \"" + verb + "\"");
    }
    commands_.push_back(std::move(c));
  }
  return true;
}

bool ScriptPlayer::loadFile(const std::string& path) {
  const eng::io::ReadResult r = eng::io::readFile(path, kMaxScriptBytes);
  if (r.status != eng::io::ReadStatus::ok) {
    error_ = "cannot read the script " + path + ": " +
             (r.status == eng::io::ReadStatus::missing ? std::string("no such file") : r.error);
    return false;
  }
  return load(r.bytes);
}

void ScriptPlayer::fail(const Command& c, const std::string& why) {
  error_ = "script line " + std::to_string(c.line) + ": " + why;
}

bool ScriptPlayer::textShown(eng::World& world, const std::string& text) {
  bool found = false;
  world.forEachActiveComponent([&](eng::Component& c) {
    if (found) return;
    // The text must be equal as a whole; a part of a longer text does not count.
    if (auto* t = eng::componentCast<eng::ui::Text>(&c); t && t->text == text) found = true;
  });
  return found;
}

bool ScriptPlayer::findTarget(eng::World& world, const std::string& name, eng::Vec2& at) {
  auto& ui = eng::ui::ui(world);
  // Laid out first, because the rectangles and the hit test below depend on where the elements are
  // now.
  ui.layout();
  // A finger goes for what can be pressed: when a caption and a button read alike (a panel titled "扫荡"
  // over its "扫荡" button), the button is the one tapped; a lone caption is still tapped where it is.
  auto pressable = [](const eng::Entity* e) {
    for (; e; e = e->parent())
      if (e->get<eng::ui::Button>() || e->get<eng::ui::Toggle>()) return true;
    return false;
  };
  bool found = false, foundPressable = false;
  world.forEachActiveComponent([&](eng::Component& c) {
    // A pressable match ends the search. A match that is not pressable is only remembered, the
    // first one winning, and a later pressable one replaces it.
    if (foundPressable) return;
    auto* el = eng::componentCast<eng::ui::Element>(&c);
    if (!el) return;
    eng::Entity& e = el->entity();
    bool matches = e.name() == name;
    if (!matches)
      if (auto* t = e.get<eng::ui::Text>(); t && t->isActiveAndEnabled() && t->text == name) matches = true;
    if (!matches) return;
    const eng::Vec2 centre = el->screenRect().center();
    // Reachable: what the pointer hits there is the element, something inside it, or what holds it (the
    // button under a label).
    eng::Entity* hit = ui.hit(centre);
    // An unrelated element on top, such as a panel covering the button, makes the match
    // unreachable and it is skipped.
    if (!hit || !(isSelfOrAncestor(hit, &e) || isSelfOrAncestor(&e, hit))) return;
    // Asked of what was hit, not of the match, since that is what the pointer would land on.
    if (pressable(hit)) {
      at = centre;
      found = foundPressable = true;
    } else if (!found) {
      at = centre;
      found = true;
    }
  });
  return found;
}

// Input posted on one frame is handled on the next, and what it shows starts on the frame after that:
// a command that made input is over once the screen has caught up with it.
bool ScriptPlayer::settled(int framesSinceInput) { return framesSinceInput >= 2; }

bool ScriptPlayer::step(eng::World& world, const Command& c) {
  using K = Command::Kind;
  auto& ui = eng::ui::ui(world);
  // phase is 0 on a command's first frame; input sets phase_ back to 0 between commands.
  const int phase = phase_++;
  auto waitedTooLong = [&](const std::string& what) {
    // Unscaled time, so a wait still runs towards its limit while the game's time scale is 0.
    waited_ += world.time().unscaledDeltaTime;
    if (waited_ > waitLimit) {
      fail(c, "gave up waiting for " + what + " after an hour of game time");
      // Returning true moves next_ on, but the error set by fail has already made running() false,
      // so no further command starts.
      return true;
    }
    return false;
  };
  switch (c.kind) {
    case K::WaitFrames:
      // "wait 30" returns false for phases 0 to 29; at phase 30 the next command starts in that
      // same frame. "wait 0" passes at once.
      return phase >= c.frames;
    case K::WaitScene:
      // The name alone is not enough: while another load is pending, this scene is about to be
      // replaced.
      if (world.sceneName() == c.text && !world.sceneLoadPending()) return true;
      return waitedTooLong("scene \"" + c.text + "\"");
    case K::WaitText:
      if (textShown(world, c.text)) return true;
      return waitedTooLong("the text \"" + c.text + "\"");
    case K::TapName:
    case K::TapAt:
      if (phase == 0) {
        // Kept in a member so that the release lands where the press did, even if the element
        // moves in between.
        target_ = c.from;
        if (c.kind == K::TapName && !findTarget(world, c.text, target_)) {
          fail(c, "no active element named or showing \"" + c.text + "\" can be tapped");
          return false;
        }
        ui.pointerDown(target_);
        return false;
      }
      if (phase == 1) ui.pointerUp(target_);
      // Press at phase 0, release at phase 1, finished at phase 3.
      return settled(phase - 1);
    case K::Drag:
      if (phase == 0) {
        ui.pointerDown(c.from);
        return false;
      }
      if (phase <= c.frames) {
        // "drag 540 1500 540 1200 20" runs from canvas y 420 to 720: phase 5 is at 495, and phase
        // 20 reaches the end point before the release.
        ui.pointerMove(glm::mix(c.from, c.to, float(phase) / float(c.frames)));
        return false;
      }
      if (phase == c.frames + 1) ui.pointerUp(c.to);
      return settled(phase - c.frames - 1);
    case K::Key:
      if (phase == 0) ui.pressKey(c.key);
      return settled(phase);
    case K::Type:
      if (phase == 0) ui.type(c.text);
      return settled(phase);
    case K::Hold: {
      // As a keyboard does: the arrows are keys for the UI too, and every movement key steers while down.
      auto& steer = world.service<KeySteer>();
      if (phase == 0 && c.key != eng::ui::Key::None) ui.pressKey(c.key);
      // Set on every frame of the command: "hold D 60" holds through phases 0 to 59, releases at
      // 60 and finishes at 62.
      steer.setHeld(KeySteer::Keys, static_cast<KeySteer::Dir>(c.dir), phase < c.frames);
      return phase >= c.frames && settled(phase - c.frames);
    }
    case K::Pad: {
      auto& steer = world.service<KeySteer>();
      // Read first so that only the named axis changes and the other keeps its value.
      eng::Vec2 s = steer.stick();
      // Once the frames are used up the axis goes back to 0, so the stick does not stay pushed
      // after the command.
      float v = phase < c.frames ? c.value : 0.0f;
      // The stick's y grows downward; the joystick's grows upward.
      if (c.dir == 0) s.x = v; else s.y = -v;
      steer.setStick(s);
      return phase >= c.frames && settled(phase - c.frames);
    }
  }
  return true;
}

void ScriptPlayer::input(eng::World& world) {
  if (freshScene_) return;
  // A finished command hands over to the next one in the same frame, so waits cost no extra frame.
  while (running()) {
    const Command& c = commands_[next_];
    // An unfinished command waits here for the next frame. A failed tap also returns false, and
    // the next call then stops at running().
    if (!step(world, c)) return;
    ++next_;
    phase_ = 0;
    waited_ = 0.0;
  }
}

}  // namespace game
