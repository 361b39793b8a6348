#pragma once
// UTF-8 checks shared by the save codec and the JSON writer.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// Length of the valid sequence starting at text[i], or 0 when the bytes there are not well-formed
// UTF-8 (overlong forms, surrogates, code points past U+10FFFF and cut-off sequences are all invalid).
// Inline: the JSON writer and the validator call it once per character.
inline std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + i;
  const std::size_t left = text.size() - i;
  const unsigned c = p[0];
  if (c < 0x80) return 1;
  const auto cont = [](unsigned b) { return (b & 0xC0) == 0x80; };
  if (c < 0xC2) return 0;  // a continuation byte, or an overlong two-byte form
  if (c < 0xE0) return (left >= 2 && cont(p[1])) ? 2 : 0;
  if (c < 0xF0) {
    if (left < 3 || !cont(p[1]) || !cont(p[2])) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;  // overlong
    if (c == 0xED && p[1] > 0x9F) return 0;  // UTF-16 surrogates
    return 3;
  }
  if (c < 0xF5) {
    if (left < 4 || !cont(p[1]) || !cont(p[2]) || !cont(p[3])) return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;  // overlong
    if (c == 0xF4 && p[1] > 0x8F) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

bool valid(std::string_view text);

// Appends text to out with every ill-formed byte replaced by U+FFFD, so what we write is always
// something our own reader accepts.
void appendRepaired(std::string& out, std::string_view text);

}  // namespace eng::utf8
