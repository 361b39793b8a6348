/*
 * Turns a run's input into lines of text and reads them back. The writer appends each line to a
 * buffer, mixes it into a running hash and passes the buffer to its sink in blocks; finish()
 * closes the log with the frame count and that hash. The parser walks the same lines once,
 * rebuilding the hash as it goes, and accepts the log only if the end line matches. Small helpers
 * come in pairs, one writing a value and one reading it, so a change to either side needs the same
 * change in the other.
 */
#include "game/tools/input_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/io/file.h"

namespace game {
namespace {

constexpr std::string_view kMagic = "huoyan input log ";
constexpr std::size_t kHexPerLine = 64;  // bytes of a data file per '+' line
// Buffered text goes to the sink once it reaches this many bytes (65536), so most lines cost no
// write call.
constexpr std::size_t kFlushAt = 1 << 16;

using eng::ui::InputEvent;
using eng::ui::Key;

// Serves both directions, keyName() for writing and keyNamed() for reading. These names are part
// of the log format: renaming one makes logs that hold the old name unreadable.
constexpr std::pair<Key, std::string_view> kKeyNames[] = {
    {Key::Escape, "Escape"}, {Key::Enter, "Enter"},   {Key::Backspace, "Backspace"}, {Key::Delete, "Delete"},
    {Key::Tab, "Tab"},       {Key::Left, "Left"},     {Key::Right, "Right"},         {Key::Up, "Up"},
    {Key::Down, "Down"},     {Key::Home, "Home"},     {Key::End, "End"},             {Key::Digit1, "1"},
    {Key::Digit2, "2"},      {Key::Digit3, "3"},      {Key::None, "None"}};

std::string_view keyName(Key k) {
  for (auto& [key, name] : kKeyNames)
    if (key == k) return name;
  // A key without an entry is logged as None, so its line still parses, but the key itself is
  // lost.
  return "None";
}

bool keyNamed(std::string_view name, Key& out) {
  for (auto& [key, n] : kKeyNames)
    if (n == name) {
      out = key;
      return true;
    }
  return false;
}

// FNV-1a over the bytes, continuing from h. Feeding the text line by line therefore gives the same
// hash as feeding it whole, which lets writer and parser each work one line at a time.
std::uint64_t fnv(std::uint64_t h, std::string_view bytes) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

// Shortest text that reads back to the same float.
std::string num(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string clockText(const eng::LocalDateTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// Makes typed text a single word, since the parser splits lines at spaces: "a b" becomes "a%20b".
// The percent sign is escaped too, as %25, or unescaped() would take it for the start of an
// escape. The loop variable must be unsigned, or UTF-8 bytes from 0x80 up could compare as
// negative and be escaped as control bytes.
std::string escaped(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c <= ' ' || c == '%' || c == 0x7f) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts an escape for any byte, in either letter case, which is more than escaped() produces. On
// failure out holds the part decoded so far.
bool unescaped(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must exist: "%41" has size 3, so 0 + 2 passes and gives 4 * 16 + 1 = 65, 'A';
    // "%4" is refused.
    if (i + 2 >= s.size()) return false;
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Splits at spaces, treating a run of them as one separator. The views point into s, so the text
// must outlive them.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t b = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (i > b) out.push_back(s.substr(b, i - b));
  }
  return out;
}

bool count(std::string_view s, std::uint64_t& out) {
  if (s.empty() || s[0] == '+' || s[0] == '-') return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The number must fill the whole word: "12x" stops early and a value beyond 64 bits reports an
  // error, and both are refused.
  return ec == std::errc() && end == s.data() + s.size();
}

bool number(std::string_view s, float& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also reads "inf" and "nan"; isfinite keeps them out of positions and frame lengths.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Reads exactly n digits from position at. It does no bounds check, so the caller must know that s
// is long enough; parseClock() tests for 19 characters first.
bool digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

bool parseClock(std::string_view s, eng::LocalDateTime& t) {
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
  if (!digits(s, 0, 4, t.year) || !digits(s, 5, 2, t.month) || !digits(s, 8, 2, t.day) ||
      !digits(s, 11, 2, t.hour) || !digits(s, 14, 2, t.minute) || !digits(s, 17, 2, t.second))
    return false;
  // Checks each field by itself, so the day may be 31 in any month. A second of 60 is allowed for
  // leap seconds.
  return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour <= 23 &&
         t.minute <= 59 && t.second <= 60;
}

// Needs at least three words, which the caller checks: with fewer, the subtraction for n would
// wrap around. Every kind demands its exact number of values, so extra words are refused too.
// After a false result e may already have been changed.
bool parseEvent(const std::vector<std::string_view>& w, InputEvent& e) {
  // w[0] "ui", w[1] the frame, w[2] the kind, then its values.
  std::string_view kind = w[2];
  const std::size_t n = w.size() - 3;
  auto at = [&](std::size_t i, float& v) { return number(w[3 + i], v); };
  float x = 0, y = 0, dx = 0, dy = 0;
  if (kind == "down" || kind == "move" || kind == "up") {
    if (n != 2 || !at(0, x) || !at(1, y)) return false;
    e = kind == "down" ? InputEvent::down({x, y}) : kind == "move" ? InputEvent::move({x, y}) : InputEvent::up({x, y});
    return true;
  }
  if (kind == "cancel") {
    e = InputEvent::cancel();
    return n == 0;
  }
  if (kind == "wheel") {
    if (n != 4 || !at(0, x) || !at(1, y) || !at(2, dx) || !at(3, dy)) return false;
    e = InputEvent::scroll({x, y}, {dx, dy});
    return true;
  }
  if (kind == "key") {
    Key k = Key::None;
    if (n != 1 || !keyNamed(w[3], k)) return false;
    e = InputEvent::keyDown(k);
    return true;
  }
  if (kind == "text") {
    std::string text;
    if (n != 1 || !unescaped(w[3], text)) return false;
    e = InputEvent::typed(std::move(text));
    return true;
  }
  return false;
}

}  // namespace

// Walks the path one part at a time. Refusing a leading dot rules out "." and "..", and refusing
// an empty part rules out absolute paths, doubled slashes and a trailing slash. So
// "gamesave/a.txt" passes, while "/a", "a/../b" and "a/b/c" do not.
bool safeDataPath(std::string_view path) {
  int parts = 0;
  std::size_t i = 0;
  while (true) {
    std::size_t slash = path.find('/', i);
    std::string_view part = path.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
    if (part.empty() || part[0] == '.' || part.size() > 128) return false;
    for (char c : part)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
            c == '-'))
        return false;
    if (++parts > 2) return false;
    if (slash == std::string_view::npos) return true;
    i = slash + 1;
  }
}

// Each line passes through up to four stages: the first-line check, the bytes of an open file, the
// end line, then the other verbs. A refused log leaves out partly filled, so use it only when the
// returned string is empty.
std::string parseInputLog(std::string_view text, InputLog& out) {
  out = InputLog{};
  std::size_t pos = 0;
  std::size_t lineNo = 0;
  std::uint64_t hash = 0xcbf29ce484222325ull;
  bool ended = false, haveSeed = false, haveScene = false, haveClock = false;
  // Points into out.files, whose elements may move when another is added. That is fine because a
  // new file line is reached only after this pointer has been cleared, and then sets it afresh.
  InputLog::File* file = nullptr;  // the file whose bytes the '+' lines carry
  std::size_t fileSize = 0;
  auto damaged = [&](const std::string& why) { return "damaged: line " + std::to_string(lineNo) + ": " + why; };
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // Each line must end in a newline, the last one included, so a log cut in the middle of a line
    // is noticed here.
    if (nl == std::string_view::npos) return damaged("the last line is cut short");
    std::string_view line = text.substr(pos, nl - pos);
    // The writer hashes the newline along with the line, so the same bytes are hashed here.
    const std::string_view withNewline = text.substr(pos, nl - pos + 1);
    pos = nl + 1;
    ++lineNo;
    if (ended) return damaged("text after the end line");

    if (lineNo == 1) {
      if (line.substr(0, kMagic.size()) != kMagic) return "not a huoyan input log (its first line is not \"huoyan input log N\")";
      std::uint64_t version = 0;
      if (!count(line.substr(kMagic.size()), version) || version == 0)
        return damaged("the version is not a whole number");
      if (version > std::uint64_t(InputLog::kVersion))
        return "written by a newer huoyan (log format " + std::to_string(version) + "; this one reads format " +
               std::to_string(InputLog::kVersion) + ")";
      hash = fnv(hash, withNewline);
      continue;
    }

    // While a file still lacks bytes, each line must be one of its data lines. This comes before
    // the split into words, because data lines have no verb.
    if (file && fileSize > file->bytes.size()) {
      if (line.empty() || line[0] != '+') return damaged("the file " + file->path + " is cut short");
      std::string_view hex = line.substr(1);
      // Two hex digits make one byte, and a line may not bring more bytes than the declared size
      // leaves open.
      if (hex.size() % 2 != 0 || hex.size() / 2 > fileSize - file->bytes.size())
        return damaged("a bad line of the file " + file->path);
      for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return damaged("a bad line of the file " + file->path);
        file->bytes += char(hi * 16 + lo);
      }
      hash = fnv(hash, withNewline);
      continue;
    }
    // The file is complete, or was declared with size 0 and needs no data lines. A further '+'
    // line would now fail as an unknown verb.
    file = nullptr;

    const std::vector<std::string_view> w = words(line);
    if (w.empty()) return damaged("an empty line");
    const std::string_view verb = w[0];
    std::uint64_t frame = 0;
    // Handled before the line is hashed, because the checksum covers only the lines above the end
    // line.
    if (verb == "end") {
      std::uint64_t frames = 0;
      if (w.size() != 3 || !count(w[1], frames)) return damaged("a bad end line");
      char want[17];
      std::snprintf(want, sizeof want, "%016llx", static_cast<unsigned long long>(hash));
      // Compares text, not numbers, so the checksum must be 16 lowercase hex digits with leading
      // zeros, as finish() writes it.
      if (w[2] != want) return "damaged: its checksum does not match what it holds (changed or cut)";
      out.frames = frames;
      ended = true;
      continue;
    }
    hash = fnv(hash, withNewline);
    if (verb == "seed") {
      if (w.size() != 2 || !count(w[1], out.seed)) return damaged("a bad seed");
      haveSeed = true;
    } else if (verb == "summary") {
      if (line.size() <= 8 || line.find('\r') != std::string_view::npos) return damaged("a bad summary line");
      // Skips the 8 characters of "summary " and keeps the rest as it stands, spaces included,
      // instead of using the split words.
      out.summary = std::string(line.substr(8));
    } else if (verb == "scene") {
      if (w.size() != 2) return damaged("a bad scene line");
      out.scene = std::string(w[1]);
      haveScene = true;
    } else if (verb == "clock" && w.size() == 2) {
      if (!parseClock(w[1], out.clock)) return damaged("a bad clock");
      haveClock = true;
    } else if (verb == "file") {
      std::uint64_t size = 0;
      // The size limit is tested before reserve() below, so a single line cannot ask for more
      // memory than kMaxFileBytes.
      if (w.size() != 3 || !safeDataPath(w[1]) || !count(w[2], size) || size > InputLog::kMaxFileBytes)
        return damaged("a bad file line");
      for (const auto& f : out.files)
        if (f.path == w[1]) return damaged("the file " + f.path + " comes twice");
      out.files.push_back({std::string(w[1]), {}});
      file = &out.files.back();
      fileSize = std::size_t(size);
      file->bytes.reserve(fileSize);
    } else if (verb == "dt" || verb == "clock" || verb == "focus") {
      InputLog::Before b;
      if (w.size() != 3 || !count(w[1], frame) || frame == 0) return damaged("a bad " + std::string(verb) + " line");
      b.frame = frame;
      // Equal frames are fine, since a length, a clock and a focus change may all precede one
      // frame. UI events are checked separately against their own list.
      if (!out.before.empty() && out.before.back().frame > frame) return damaged("frames out of order");
      if (verb == "dt") {
        b.kind = InputLog::Before::Kind::Dt;
        if (!number(w[2], b.dt) || b.dt <= 0.0f || b.dt > 1.0f) return damaged("a bad frame length");
      } else if (verb == "clock") {
        b.kind = InputLog::Before::Kind::Clock;
        if (!parseClock(w[2], b.clock)) return damaged("a bad clock");
      } else {
        b.kind = InputLog::Before::Kind::Focus;
        if (w[2] != "0" && w[2] != "1") return damaged("a bad focus line");
        b.focused = w[2] == "1";
      }
      out.before.push_back(b);
    } else if (verb == "ui") {
      InputLog::Event e;
      if (w.size() < 3 || !count(w[1], frame) || frame == 0 || !parseEvent(w, e.event))
        return damaged("a bad ui line");
      e.frame = frame;
      if (!out.events.empty() && out.events.back().frame > frame) return damaged("frames out of order");
      out.events.push_back(std::move(e));
    } else {
      return damaged("unknown line \"" + std::string(verb) + "\"");
    }
  }
  if (file && fileSize > file->bytes.size()) return damaged("the file " + file->path + " is cut short");
  if (lineNo == 0) return "not a huoyan input log (it is empty)";
  if (!ended) return "damaged: it has no end line (cut short)";
  if (!haveSeed || !haveScene || !haveClock) return "damaged: the seed, the scene or the clock is missing";
  if (out.frames > 0) {
    auto dt = std::find_if(out.before.begin(), out.before.end(),
                           [](const InputLog::Before& b) { return b.kind == InputLog::Before::Kind::Dt; });
    // The list is in frame order, so the first Dt entry is the earliest. Without one at frame 1,
    // the opening frames would have no known length.
    if (dt == out.before.end() || dt->frame != 1) return "damaged: the first frame's length is missing";
  }
  // Because both lists are sorted by frame, looking at their last entries is enough.
  if ((!out.before.empty() && out.before.back().frame > out.frames) ||
      (!out.events.empty() && out.events.back().frame > out.frames))
    return "damaged: it has input after its last frame";
  return {};
}

std::string readInputLog(const std::string& path, InputLog& out) {
  const eng::io::ReadResult r = eng::io::readFile(path, InputLog::kMaxLogBytes, eng::io::Links::follow);
  if (r.status == eng::io::ReadStatus::missing) return "no such file";
  if (r.status != eng::io::ReadStatus::ok) return r.error;
  return parseInputLog(r.bytes, out);
}

// Every line but the end line must go through here, or the checksum would miss it.
void InputLogWriter::line(const std::string& l) {
  text_ += l;
  text_ += '\n';
  // Hashes just the line added, newline included: for "seed 3" the last 7 bytes of the buffer. It
  // must run before flush(), which empties the buffer.
  hash_ = fnv(hash_, std::string_view(text_).substr(text_.size() - l.size() - 1));
  if (sink_ && text_.size() >= kFlushAt) flush();
}

void InputLogWriter::flush() {
  // Without a sink the text stays in the buffer, where text() hands out the whole log.
  if (!sink_ || text_.empty()) return;
  // A short write sets a flag that stays set; finish() reports it at the end, so the calls in
  // between need no error check.
  if (std::fwrite(text_.data(), 1, text_.size(), sink_) != text_.size()) failed_ = true;
  text_.clear();
}

// Must come first and once, since the parser expects the format line at the top.
void InputLogWriter::header(std::uint64_t seed, const std::string& scene, const eng::LocalDateTime& clock,
                            const std::vector<InputLog::File>& files) {
  line(std::string(kMagic) + std::to_string(InputLog::kVersion));
  line("seed " + std::to_string(seed));
  line("scene " + scene);
  line("clock " + clockText(clock));
  static const char* hex = "0123456789abcdef";
  for (const auto& f : files) {
    line("file " + f.path + " " + std::to_string(f.bytes.size()));
    // Writes 64 bytes per line, the last line taking what is left: 812 bytes make 12 full lines
    // and one of 44. An empty file gets no data lines.
    for (std::size_t at = 0; at < f.bytes.size(); at += kHexPerLine) {
      std::string l = "+";
      for (std::size_t i = at; i < std::min(f.bytes.size(), at + kHexPerLine); ++i) {
        unsigned char c = static_cast<unsigned char>(f.bytes[i]);
        l += hex[c >> 4];
        l += hex[c & 15];
      }
      line(l);
    }
  }
}

void InputLogWriter::dt(std::uint64_t frame, float dt) { line("dt " + std::to_string(frame) + " " + num(dt)); }

void InputLogWriter::clock(std::uint64_t frame, const eng::LocalDateTime& t) {
  line("clock " + std::to_string(frame) + " " + clockText(t));
}

void InputLogWriter::focus(std::uint64_t frame, bool focused) {
  line("focus " + std::to_string(frame) + (focused ? " 1" : " 0"));
}

void InputLogWriter::event(std::uint64_t frame, const InputEvent& e) {
  using K = InputEvent::Kind;
  std::string l = "ui " + std::to_string(frame) + " ";
  auto at = [&](eng::Vec2 p) { return num(p.x) + " " + num(p.y); };
  switch (e.kind) {
    case K::PointerDown: l += "down " + at(e.position); break;
    case K::PointerMove: l += "move " + at(e.position); break;
    case K::PointerUp: l += "up " + at(e.position); break;
    case K::PointerCancel: l += "cancel"; break;
    case K::Wheel: l += "wheel " + at(e.position) + " " + at(e.wheel); break;
    case K::KeyDown:
      l += "key " + std::string(keyName(e.key));
      break;
    case K::Text:
      // A text line without a value would have only three words, which parseEvent() refuses.
      if (e.text.empty()) return;  // inserts nothing
      l += "text " + escaped(e.text);
      break;
  }
  line(l);
}

bool InputLogWriter::finish(std::uint64_t frames, const std::string& summary, std::string* why) {
  // A summary containing a newline would break into two lines and spoil the log, so it is left
  // out.
  if (!summary.empty() && summary.find('\n') == std::string::npos) line("summary " + summary);
  char h[17];
  std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(hash_));
  // Added directly instead of through line(), so the checksum does not include the line that
  // carries it.
  text_ += "end " + std::to_string(frames) + " " + h + "\n";
  flush();
  // fwrite may leave bytes in the stream's own buffer; a full disk can show up only when they are
  // pushed out.
  if (sink_ && std::fflush(sink_) != 0) failed_ = true;
  if (failed_ && why) *why = "the input log could not be written in full";
  return !failed_;
}

}  // namespace game
