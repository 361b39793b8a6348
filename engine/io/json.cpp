#include "engine/io/json.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/utf8.h"

namespace eng::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Trims nlohmann's "[json.exception.parse_error.101] " prefix: the rest is a readable sentence.
std::string readableParseError(const char* what) {
  std::string_view w(what);
  if (w.starts_with("[json.exception.")) {
    const auto close = w.find("] ");
    if (close != std::string_view::npos) w.remove_prefix(close + 2);
  }
  return std::string(w);
}

}  // namespace

namespace {

bool needsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// The escape for one byte that JSON does not allow raw inside a string.
std::string_view escapeOf(unsigned char c, char (&buf)[8]) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default:
      std::memcpy(buf, "\\u00", 4);
      buf[4] = kHex[c >> 4];
      buf[5] = kHex[c & 0xF];
      return std::string_view(buf, 6);
  }
}

// memcpy that accepts the null data of an empty string_view.
char* copyOut(char* p, const char* src, std::size_t n) {
  if (n) std::memcpy(p, src, n);
  return p + n;
}

}  // namespace

void JsonWriter::grow(std::size_t n) {
  // Use the capacity a reused buffer already has before asking for more.
  const std::size_t want = std::max({len_ + n, out_.capacity(), out_.size() * 2 + 256});
  out_.resize(want);
}

// Writes text between quotes, escaping what JSON requires and copying the runs in between whole.
// Checks the UTF-8 on the way; false (nothing written) when it is not well-formed.
bool JsonWriter::quoted(std::string_view text) {
  // Worst case every byte becomes a six-byte escape; reserving it once keeps the loop free of checks.
  char* p = room(text.size() * 6 + 2);
  char* const start = p;
  *p++ = '"';
  std::size_t run = 0, i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = utf8::sequenceLength(text, i);
      if (n == 0) return false;
      i += n;
      continue;
    }
    if (needsEscape(c)) {
      p = copyOut(p, text.data() + run, i - run);
      char buf[8];
      const std::string_view e = escapeOf(c, buf);
      p = copyOut(p, e.data(), e.size());
      run = i + 1;
    }
    ++i;
  }
  p = copyOut(p, text.data() + run, text.size() - run);
  *p++ = '"';
  len_ += static_cast<std::size_t>(p - start);
  return true;
}

void appendQuoted(std::string& out, std::string_view text) {
  JsonWriter w(out);
  w.value(text);
}

void JsonWriter::open(char c) {
  separate();
  assert(depth_ < 64 && "JSON nested deeper than 64 levels");
  put(c);
  ++depth_;
  hasValue_ &= ~(std::uint64_t(1) << (depth_ - 1));
}

void JsonWriter::close(char c) {
  assert(depth_ > 0 && !afterKey_);
  --depth_;
  put(c);
}

void JsonWriter::key(std::string_view name) {
  separate();
  quotedText(name);
  put(':');
  afterKey_ = true;
}

void JsonWriter::value(std::int32_t v) {
  separate();
  char* p = room(12);
  const auto r = std::to_chars(p, p + 12, v);
  len_ += static_cast<std::size_t>(r.ptr - p);
}

void JsonWriter::value(bool v) {
  separate();
  put(v ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::value(float v) {
  if (!std::isfinite(v)) {
    null();
    return;
  }
  separate();
  char* p = room(32);
  const auto r = std::to_chars(p, p + 32, v);
  len_ += static_cast<std::size_t>(r.ptr - p);
}

void JsonWriter::value(std::string_view text) {
  separate();
  quotedText(text);
}

void JsonWriter::quotedText(std::string_view text) {
  if (quoted(text)) return;
  // Rare: repair first, so that what we write is always something our reader accepts.
  std::string repaired;
  utf8::appendRepaired(repaired, text);
  quoted(repaired);
}

void JsonWriter::null() {
  separate();
  put("null");
}

bool parse(std::string_view text, Json& out, std::string& error) {
  try {
    out = Json::parse(text.begin(), text.end());
    return true;
  } catch (const Json::exception& e) {
    error = readableParseError(e.what());
    return false;
  }
}

bool parseOrdered(std::string_view text, OrderedJson& out, std::string& error) {
  try {
    out = OrderedJson::parse(text.begin(), text.end());
    return true;
  } catch (const OrderedJson::exception& e) {
    error = readableParseError(e.what());
    return false;
  }
}

bool toInt32(const Json& v, std::int32_t& out) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > std::uint64_t(hi)) return false;
    out = static_cast<std::int32_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) return false;
    out = static_cast<std::int32_t>(i);
    return true;
  }
  if (v.is_number_float()) {
    // Some writers put every number as a float ("3.0"); a fraction is still the wrong kind.
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi) || std::trunc(d) != d) return false;
    out = static_cast<std::int32_t>(d);
    return true;
  }
  return false;
}

bool toBool(const Json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

bool toFloat(const Json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

bool toText(const Json& v, std::string& out) {
  if (v.is_null()) {
    out.clear();
    return true;
  }
  if (!v.is_string()) return false;
  out = v.get_ref<const std::string&>();
  return true;
}

std::string int32Problem(const Json& v) {
  if (!v.is_number()) return {};
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  const std::string shown = v.dump();
  const bool whole = !v.is_number_float() || std::trunc(v.get<double>()) == v.get<double>();
  const bool tooLarge = v.is_number_unsigned() ? v.get<std::uint64_t>() > std::uint64_t(hi)
                        : v.is_number_integer() ? v.get<std::int64_t>() > hi
                                                : v.get<double>() > hi;
  const bool tooSmall = v.is_number_integer() && !v.is_number_unsigned() ? v.get<std::int64_t>() < lo
                        : v.is_number_float()                            ? v.get<double>() < lo
                                                                         : false;
  if (tooLarge) return shown + ", too large (at most " + std::to_string(hi) + ")";
  if (tooSmall) return shown + ", too small (at least " + std::to_string(lo) + ")";
  if (!whole) return shown + ", not a whole number";
  if (v.is_number_float() && !std::isfinite(v.get<double>())) return shown + ", not a finite number";
  return {};
}

const char* kindName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number with a fraction";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: return "nothing";
  }
  return "something else";
}

}  // namespace eng::json
