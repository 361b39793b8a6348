#pragma once
// JSON helpers for asset records and the save file.
//
// Writing goes through JsonWriter, a compact writer that appends straight into a string (no
// document tree, so a per-frame save allocates nothing once its buffer has grown). It writes raw
// UTF-8, escapes only what JSON requires, and repairs ill-formed UTF-8 to U+FFFD so that its output
// is always readable. Reading parses into a document (nlohmann::json) and converts members with
// the strict checks below; each check returns false instead of guessing.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  void key(std::string_view name);  // inside an object, before each value
  void value(std::int32_t v);
  void value(bool v);
  void value(float v);  // shortest text that reads back to the same float; null when not finite
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void null();

 private:
  void separate();
  void open(char c);
  void close(char c);

  std::string& out_;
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

// The kind of a value, for messages ("a string", "an array", ...).
const char* kindName(const Json& v);

}  // namespace eng::json
