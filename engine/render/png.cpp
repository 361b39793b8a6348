/*
 * Encodes RGBA rows as a PNG in memory, then puts it on disk in one step. The rows are filtered
 * and deflated into a single IDAT chunk between the header and end chunks. The bytes go to a
 * ".part" file that is renamed over the target only after the write and close succeed, so an
 * existing picture survives a failed write.
 */
#include "engine/render/png.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace eng {

namespace {

// Most significant byte first, the order PNG uses for its integers.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t n) {
  put32(out, static_cast<std::uint32_t>(n));
  // Marks where the type begins, because the checksum covers type and data but not the length
  // before them.
  const std::size_t at = out.size();
  out.insert(out.end(), type, type + 4);
  if (n) out.insert(out.end(), data, data + n);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + at, static_cast<uInt>(n + 4));
  put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool writePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int pitch, std::string* why) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  if (width <= 0 || height <= 0 || !rgba) return fail("no picture to write");
  // Each row: the filter byte (1, "Sub") and the difference of every byte from the one a pixel to its left.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
  std::vector<std::uint8_t> raw(rowBytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    std::uint8_t* dst = raw.data() + static_cast<std::size_t>(y) * rowBytes;
    dst[0] = 1;
    // The first pixel has no left neighbour, so it is stored unchanged.
    std::memcpy(dst + 1, src, 4);
    // Differences wrap modulo 256: 10 after 250 is stored as 16, and a decoder's wrapping addition
    // restores 10.
    for (int i = 4; i < width * 4; ++i) dst[1 + i] = static_cast<std::uint8_t>(src[i] - src[i - 4]);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  // packedSize goes in as the buffer's capacity and comes back as the compressed length, so the
  // IDAT chunk must use it and not packed.size().
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
    return fail("cannot compress the picture");

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::uint8_t header[13];
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
    header[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
  }
  header[8] = 8;   // bits per channel
  header[9] = 6;   // RGBA
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filtering
  header[12] = 0;  // not interlaced
  chunk(file, "IHDR", header, sizeof header);
  chunk(file, "IDAT", packed.data(), packedSize);
  chunk(file, "IEND", nullptr, 0);

  const std::string tmp = path + ".part";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return fail("cannot write " + path + ": " + std::strerror(errno));
  bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // The close runs even after a short write, and its result counts because buffered bytes may only
  // reach the disk then.
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return fail("cannot write " + path + ": " + (ok ? ec.message() : std::string(std::strerror(errno))));
  }
  return true;
}

}  // namespace eng
