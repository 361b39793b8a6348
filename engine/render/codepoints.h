#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// Walks UTF-8 text one code point at a time; a malformed byte reads as U+FFFD and is skipped alone, so text
// from anywhere can be measured and drawn without throwing.
class CodePoints {
 public:
  explicit CodePoints(std::string_view text) : s_(text) {}
  bool next(char32_t& out) {
    if (i_ >= s_.size()) return false;
    auto b = static_cast<unsigned char>(s_[i_]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i_ + len > s_.size()) return bad(out);
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
      auto cb = static_cast<unsigned char>(s_[i_ + k]);
      if ((cb & 0xC0) != 0x80) return bad(out);
      c = (c << 6) | (cb & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return bad(out);
    i_ += len;
    out = c;
    return true;
  }
  std::size_t offset() const { return i_; }

 private:
  bool bad(char32_t& out) {
    ++i_;
    out = 0xFFFD;
    return true;
  }
  std::string_view s_;
  std::size_t i_ = 0;
};

// Wide characters (CJK and the like) take a full em; the null twin and line breaking use this.
inline bool isWideCodePoint(char32_t c) { return c >= 0x1100; }

}  // namespace eng
