#include "engine/io/json.h"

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

void appendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = utf8::sequenceLength(text, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.data() + i, n);
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out.push_back('"');
}

void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (depth_ == 0) return;
  const std::uint64_t bit = std::uint64_t(1) << (depth_ - 1);
  if (hasValue_ & bit) out_.push_back(',');
  hasValue_ |= bit;
}

void JsonWriter::open(char c) {
  separate();
  assert(depth_ < 64 && "JSON nested deeper than 64 levels");
  out_.push_back(c);
  ++depth_;
  hasValue_ &= ~(std::uint64_t(1) << (depth_ - 1));
}

void JsonWriter::close(char c) {
  assert(depth_ > 0 && !afterKey_);
  --depth_;
  out_.push_back(c);
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
  separate();
  appendQuoted(out_, name);
  out_.push_back(':');
  afterKey_ = true;
}

void JsonWriter::value(std::int32_t v) {
  separate();
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::value(bool v) {
  separate();
  out_ += v ? "true" : "false";
}

void JsonWriter::value(float v) {
  if (!std::isfinite(v)) {
    null();
    return;
  }
  separate();
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, r.ptr);
}

void JsonWriter::value(std::string_view text) {
  separate();
  appendQuoted(out_, text);
}

void JsonWriter::null() {
  separate();
  out_ += "null";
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
