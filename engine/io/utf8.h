#pragma once
// UTF-8 checks shared by the save codec and the JSON writer.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// Length of the valid sequence starting at text[i], or 0 when the bytes there are not well-formed
// UTF-8 (overlong forms, surrogates, code points past U+10FFFF and cut-off sequences are all invalid).
std::size_t sequenceLength(std::string_view text, std::size_t i);

bool valid(std::string_view text);

// Appends text to out with every ill-formed byte replaced by U+FFFD, so what we write is always
// something our own reader accepts.
void appendRepaired(std::string& out, std::string_view text);

}  // namespace eng::utf8
