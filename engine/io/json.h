#pragma once
// JSON helpers for asset records and the save file.
//
// Writing goes through JsonWriter, a compact writer that appends straight into a string (no
// document tree, so a per-frame save allocates nothing once its buffer has grown). It writes raw
// UTF-8, escapes only what JSON requires, and repairs ill-formed UTF-8 to U+FFFD so that its output
// is always readable. Reading parses into a document (nlohmann::json) and converts members with
// the strict checks below; each check returns false instead of guessing.
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

class JsonWriter {
 public:
  // Appends to out. out holds the finished text once finish() has run (the destructor runs it);
  // until then it may hold spare bytes past the end, which is what keeps writing cheap.
  explicit JsonWriter(std::string& out) : JsonWriter(out, out.size()) {}
  // Writes over out from byte at on (at <= out.size()). The bytes already past at are used as room
  // and overwritten, never cleared first: a buffer reused between saves is neither zero-filled nor
  // copied.
  JsonWriter(std::string& out, std::size_t at) : out_(out), cur_(out.data() + at), end_(out.data() + out.size()) {
    assert(at <= out.size());
  }
  ~JsonWriter() { finish(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }
  void key(std::string_view name);  // inside an object, before each value
  // A key known to be valid UTF-8 needing no escapes (a field name in code): written as it is.
  void plainKey(std::string_view name) {
    assert(!afterKey_);
    char* p = room(name.size() + 4);
    *p = ',';
    p += (hasValue_ & topBit_) != 0;  // a comma after the container's first value
    hasValue_ |= topBit_;
    *p++ = '"';
    if (!name.empty()) std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = '"';
    *p++ = ':';
    cur_ = p;
    afterKey_ = true;
  }
  // A record's members, their keys known in code, without the comma bookkeeping of beginObject():
  // beginMembers() writes nothing yet and returns a mark; each member() writes its key with a comma
  // before it; endMembers(mark) turns the first of those commas into the '{' and closes the object.
  // member() belongs only between these two, never in an object opened by beginObject().
  std::size_t beginMembers() {
    separate();
    return static_cast<std::size_t>(cur_ - out_.data());
  }
  template <std::size_t N>
  void member(const char (&name)[N]) {  // a literal: valid UTF-8 needing no escapes
    cur_ = memberKey(room(N + 3), name);
    afterKey_ = true;
  }
  // A member whose value is an integer or a boolean: key and value in one go.
  template <std::size_t N>
  void member(const char (&name)[N], std::int32_t v) {
    char* p = room(N + 3 + 11);
    p = memberKey(p, name);
    cur_ = static_cast<std::uint32_t>(v) < 100 ? smallDigits(p, static_cast<unsigned>(v)) : digits(p, v);
  }
  template <std::size_t N>
  void member(const char (&name)[N], bool v) {
    char* p = room(N + 3 + 5);
    p = memberKey(p, name);
    std::memcpy(p, v ? "true" : "false", 5);  // "true" and its terminator, or "false"
    cur_ = p + (v ? 4 : 5);
  }
  template <std::size_t N>
  void member(const char (&name)[N], std::string_view text) {
    cur_ = memberKey(room(N + 3), name);
    quotedText(text);
  }
  void endMembers(std::size_t mark) {
    char* first = out_.data() + mark;
    if (first == cur_) {
      put('{');
    } else {
      *first = '{';
    }
    put('}');
  }
  void value(std::int32_t v) {
    separate();
    char* p = room(12);
    cur_ = static_cast<std::uint32_t>(v) < 100 ? smallDigits(p, static_cast<unsigned>(v)) : digits(p, v);
  }
  void value(bool v) {
    separate();
    char* p = room(5);
    if (v) {
      std::memcpy(p, "true", 4);
      cur_ = p + 4;
    } else {
      std::memcpy(p, "false", 5);
      cur_ = p + 5;
    }
  }
  void value(float v);  // shortest text that reads back to the same float; null when not finite
  void value(std::string_view text) {
    separate();
    quotedText(text);
  }
  void value(const char* text) { value(std::string_view(text)); }
  void null();
  void finish() {
    out_.resize(static_cast<std::size_t>(cur_ - out_.data()));
    end_ = cur_;
  }

 private:
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - cur_) < n) grow(n);
    return cur_;
  }
  void grow(std::size_t n);
  static char* digits(char* p, std::int32_t v);  // to_chars, out of line
  // 0 to 99, most of a profile's numbers.
  static char* smallDigits(char* p, unsigned u) {
    if (u < 10) {
      *p = static_cast<char>('0' + u);
      return p + 1;
    }
    p[0] = static_cast<char>('0' + u / 10);
    p[1] = static_cast<char>('0' + u % 10);
    return p + 2;
  }
  // ,"name": at p (which has room for it); returns its end.
  template <std::size_t N>
  char* memberKey(char* p, const char (&name)[N]) {
    assert(!afterKey_);
    p[0] = ',';
    p[1] = '"';
    std::memcpy(p + 2, name, N - 1);
    p[N + 1] = '"';
    p[N + 2] = ':';
    return p + N + 3;
  }
  void put(char c) {
    *room(1) = c;
    ++cur_;
  }
  void put(std::string_view s) {
    char* p = room(s.size());
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    cur_ = p + s.size();
  }
  bool quoted(std::string_view text);  // false, writing nothing, for ill-formed UTF-8
  bool quotedEscaping(std::string_view text, std::size_t from);
  void quotedText(std::string_view text) {
    if (text.empty()) {
      std::memcpy(room(2), "\"\"", 2);
      cur_ += 2;
    } else if (!quoted(text)) {
      quotedRepaired(text);
    }
  }
  void quotedRepaired(std::string_view text);  // repairs invalid UTF-8 first
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (hasValue_ & topBit_) put(',');
    hasValue_ |= topBit_;
  }
  void open(char c);
  void close(char c);

  std::string& out_;
  char* cur_;  // the next byte to write, inside out_
  char* end_;  // out_'s end: the room left is end_ - cur_
  // One bit per open container: set once it holds a value, so the next one needs a comma.
  std::uint64_t hasValue_ = 0;
  std::uint64_t topBit_ = 0;  // the innermost open container's bit; 0 outside every container
  int depth_ = 0;
  bool afterKey_ = false;
};

void appendQuoted(std::string& out, std::string_view text);

// Parses one JSON text. On failure returns false with a one-line reason in error.
bool parse(std::string_view text, Json& out, std::string& error);
bool parseOrdered(std::string_view text, OrderedJson& out, std::string& error);

// Strict conversions: false when the value is of another kind or out of range.
bool toInt32(const Json& v, std::int32_t& out);  // an integer, or a float with no fraction
bool toBool(const Json& v, bool& out);
bool toFloat(const Json& v, float& out);
bool toText(const Json& v, std::string& out);  // a string; null reads as the empty text

// Why a number is not a 32-bit integer, with the number, for messages ("3000000000, too large (at
// most 2147483647)", "1.5, not a whole number"); empty for a value that is no number at all.
std::string int32Problem(const Json& v);

// The kind of a value, for messages ("a string", "an array", ...).
const char* kindName(const Json& v);

}  // namespace eng::json
