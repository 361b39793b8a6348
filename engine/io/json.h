#pragma once
// JSON helpers for asset records and the save file.
//
// Writing goes through JsonWriter, a compact writer that appends straight into a string (no
// document tree, so a per-frame save allocates nothing once its buffer has grown). It writes raw
// UTF-8, escapes only what JSON requires, and repairs ill-formed UTF-8 to U+FFFD so that its output
// is always readable. Reading parses into a document (nlohmann::json) and converts members with
// the strict checks below; each check returns false instead of guessing.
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
  explicit JsonWriter(std::string& out) : out_(out), len_(out.size()) {}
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
    separate();
    char* p = room(name.size() + 3);
    *p++ = '"';
    if (!name.empty()) std::memcpy(p, name.data(), name.size());
    p += name.size();
    *p++ = '"';
    *p = ':';
    len_ += name.size() + 3;
    afterKey_ = true;
  }
  void value(std::int32_t v);
  void value(bool v);
  void value(float v);  // shortest text that reads back to the same float; null when not finite
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void null();
  void finish() { out_.resize(len_); }

 private:
  char* room(std::size_t n) {
    if (out_.size() - len_ < n) grow(n);
    return out_.data() + len_;
  }
  void grow(std::size_t n);
  void put(char c) {
    *room(1) = c;
    ++len_;
  }
  void put(std::string_view s) {
    char* p = room(s.size());
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    len_ += s.size();
  }
  bool quoted(std::string_view text);      // false, writing nothing, for ill-formed UTF-8
  void quotedText(std::string_view text);  // repairs invalid UTF-8 first
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (depth_ == 0) return;
    const std::uint64_t bit = std::uint64_t(1) << (depth_ - 1);
    if (hasValue_ & bit) put(',');
    hasValue_ |= bit;
  }
  void open(char c);
  void close(char c);

  std::string& out_;
  std::size_t len_;  // bytes of out_ written so far
  // One bit per open container: set once it holds a value, so the next one needs a comma.
  std::uint64_t hasValue_ = 0;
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
