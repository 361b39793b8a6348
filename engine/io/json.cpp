#include "engine/io/json.h"

#include <algorithm>
#include <array>
#include <bit>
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
  const std::size_t used = static_cast<std::size_t>(cur_ - out_.data());
  std::size_t want = used + n;
  if (want <= out_.capacity()) {
    // The capacity a reused buffer already has: take it a step at a time, since resizing fills
    // what it adds.
    want = std::min(out_.capacity(), std::max(want, out_.size() + 16384));
  } else {
    want = std::max(want, out_.size() * 2 + 256);
  }
  out_.resize(want);
  cur_ = out_.data() + used;
  end_ = out_.data() + out_.size();
}

char* JsonWriter::digits(char* p, std::int32_t v) { return std::to_chars(p, p + 12, v).ptr; }

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
// Lead bytes of three-byte characters with no rule beyond their two continuation bytes (E0 and ED
// also limit the second byte).
constexpr auto kPlainLead3 = [] {
  std::array<bool, 256> t{};
  for (int c = 0xE1; c <= 0xEF; ++c) t[c] = c != 0xED;
  return t;
}();
constexpr bool kLittle = std::endian::native == std::endian::little;  // the word tricks below read bytes in order

// Non-zero when one of the eight bytes of w is a control character, a quote or a backslash: the bytes
// JSON does not allow raw inside a string. Exact for the word as a whole (bytes of multi-byte
// characters never count).
std::uint64_t escapeIn(std::uint64_t w) {
  const std::uint64_t quote = w ^ (kOnes * '"');
  const std::uint64_t backslash = w ^ (kOnes * '\\');
  const std::uint64_t control = w - kOnes * 0x20;  // borrows out of bytes under 0x20
  return (control | (quote - kOnes) | (backslash - kOnes)) & ~w & kHigh;
}

}  // namespace

// Writes text between quotes, escaping what JSON requires and copying the runs in between whole.
// Checks the UTF-8 on the way; false (nothing written) when it is not well-formed. The text's first
// byte needing an escape is at or after from.
bool JsonWriter::quotedEscaping(std::string_view text, std::size_t from) {
  // Worst case every byte becomes a six-byte escape; reserving it once keeps the loop free of checks.
  char* p = room(text.size() * 6 + 2);
  char* const start = p;
  *p++ = '"';
  std::size_t run = 0, i = 0;
  if (!utf8::valid(text.substr(0, from))) return false;
  p = copyOut(p, text.data(), from);
  run = i = from;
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
  cur_ += p - start;
  return true;
}

// The common text needs no escape: it is copied whole first, then checked where it was read from, plain
// ASCII eight bytes at a time and each multi-byte character for well-formed UTF-8. A quote, backslash or
// control character hands over to quotedEscaping, which writes it again from the start.
bool JsonWriter::quoted(std::string_view text) {
  const std::size_t n = text.size();
  char* p = room(n * 6 + 2);
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  *p = '"';
  // Most of a profile's texts are 8 to 32 bytes: two overlapping blocks instead of a library call.
  if (n >= 8 && n <= 16) {
    std::memcpy(p + 1, s, 8);
    std::memcpy(p + 1 + n - 8, s + n - 8, 8);
  } else if (n > 16 && n <= 32) {
    std::memcpy(p + 1, s, 16);
    std::memcpy(p + 1 + n - 16, s + n - 16, 16);
  } else {
    copyOut(p + 1, text.data(), n);
  }
  std::size_t i = 0;
  while (i < n) {
    const unsigned c = s[i];
    if (c < 0x80) {
      if (n - i >= 8) {
        std::uint64_t w;
        std::memcpy(&w, s + i, 8);
        if (escapeIn(w)) return quotedEscaping(text, i);
        if (!(w & kHigh)) {
          i += 8;
          continue;
        }
      } else if (kLittle && n >= 8) {
        // The last bytes, read as the text's last word with the bytes before i replaced by 'a'.
        std::uint64_t w;
        std::memcpy(&w, s + n - 8, 8);
        const unsigned shift = 8 * static_cast<unsigned>(8 - (n - i));  // 8 to 56
        w = (w >> shift) | ((kOnes * 'a') << (64 - shift));
        if (escapeIn(w)) return quotedEscaping(text, i);
        if (!(w & kHigh)) break;
      }
      if (needsEscape(static_cast<unsigned char>(c))) return quotedEscaping(text, i);
      ++i;
      continue;
    }
    if (kLittle && kPlainLead3[c]) {
      // A run of three-byte characters led by E1..EF but not ED (most of the game's text), whose
      // only rule is two continuation bytes.
      std::size_t j = i;
      while (n - j >= 8 && kPlainLead3[s[j]] && kPlainLead3[s[j + 3]]) {  // two at a time
        std::uint64_t w;
        std::memcpy(&w, s + j, 8);
        if ((w & 0x0000C0C000C0C000ull) != 0x0000808000808000ull) return false;
        j += 6;
      }
      while (n - j >= 3 && kPlainLead3[s[j]]) {
        std::uint16_t next;
        std::memcpy(&next, s + j + 1, 2);
        if ((next & 0xC0C0u) != 0x8080u) return false;
        j += 3;
      }
      if (j != i) {
        i = j;
        continue;
      }
    }
    const std::size_t len = utf8::sequenceLength(text, i);
    if (len == 0) return false;
    i += len;
  }
  p[n + 1] = '"';
  cur_ = p + n + 2;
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
  topBit_ = std::uint64_t(1) << (depth_ - 1);
  hasValue_ &= ~topBit_;
}

void JsonWriter::close(char c) {
  assert(depth_ > 0 && !afterKey_);
  --depth_;
  topBit_ = depth_ ? std::uint64_t(1) << (depth_ - 1) : 0;
  put(c);
}

void JsonWriter::key(std::string_view name) {
  separate();
  quotedText(name);
  put(':');
  afterKey_ = true;
}

void JsonWriter::value(float v) {
  if (!std::isfinite(v)) {
    null();
    return;
  }
  separate();
  char* p = room(32);
  cur_ = std::to_chars(p, p + 32, v).ptr;
}

void JsonWriter::quotedRepaired(std::string_view text) {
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
