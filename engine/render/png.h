#pragma once
// Writes RGBA pixels as a PNG file: eight bits a channel, each row filtered by its left neighbour and
// compressed for speed (a screenshot must not keep the player waiting).
#include <cstdint>
#include <string>

namespace eng {

// rgba: height rows of width pixels (4 bytes each, R G B A), `pitch` bytes apart. Written beside path and
// renamed over it, so a failed write leaves no half-written picture; false with a reason on failure.
bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int pitch, std::string* why);

}  // namespace eng
