/*
 * Frames one UTF-8 string as a binary stream and takes it back out. Decoding moves a
 * bounds-checked cursor forward once: header, libraries to skip, string record, end marker. The
 * first error stops it, and the text it returns is a view into the caller's bytes, so those must
 * outlive it. Encoding has two routes that must give identical bytes: one appends to a cleared
 * buffer, the other builds the records around text already in place. A layout change therefore has
 * to reach both, along with the size helpers.
 */
#include "engine/io/nrbf.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/io/utf8.h"

namespace eng::nrbf {

namespace {

enum Record : unsigned char {
  kHeader = 0x00,
  kObjectString = 0x06,
  kMessageEnd = 0x0B,
  kLibrary = 0x0C,
};

// A bounds-checked cursor: every read reports truncation instead of running off the end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool byte(unsigned char& out) {
    if (pos_ >= bytes_.size()) return false;
    out = static_cast<unsigned char>(bytes_[pos_++]);
    return true;
  }

  // Builds the value from shifts, least significant byte first, so the host's byte order does not
  // matter: FF FF FF FF gives -1. A failed read leaves both the position and out unchanged.
  bool int32(std::int32_t& out) {
    if (bytes_.size() - pos_ < 4) return false;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= std::uint32_t(static_cast<unsigned char>(bytes_[pos_ + k])) << (8 * k);
    pos_ += 4;
    out = static_cast<std::int32_t>(v);
    return true;
  }

  bool take(std::size_t n, std::string_view& out) {
    // pos_ never passes the size, so this subtraction cannot wrap, whereas pos_ + n could for a
    // huge n.
    if (bytes_.size() - pos_ < n) return false;
    out = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }

  bool atEnd() const { return pos_ >= bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// LengthPrefixedString: 7-bit length (1 to 5 bytes, least significant group first) then UTF-8.
Error readLengthPrefixed(Reader& in, std::string_view& out) {
  // Five groups carry up to 35 bits, more than 32 bits could hold. AC 02 reads as 0x2C + (2 << 7)
  // = 300.
  std::uint64_t length = 0;
  for (int k = 0;; ++k) {
    // Reached when the fifth byte still has its continuation bit set; no sixth byte is read.
    if (k == 5) return Error::lengthTooLong;
    unsigned char b;
    if (!in.byte(b)) return Error::truncated;
    length |= std::uint64_t(b & 0x7F) << (7 * k);
    if (!(b & 0x80)) break;
  }
  // FF FF FF FF 0F decodes to 0xFFFFFFFF, the bit pattern of -1. The check precedes the cast,
  // which could cut the value down where size_t has 32 bits.
  if (length > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return Error::negativeLength;
  if (!in.take(static_cast<std::size_t>(length), out)) return Error::truncated;
  if (!utf8::valid(out)) return Error::invalidUtf8;
  return Error::none;
}

Error readHeader(Reader& in, std::int32_t& rootId) {
  unsigned char type;
  if (!in.byte(type)) return Error::truncated;
  if (type != kHeader) return Error::notAStream;
  std::int32_t headerId, major, minor;
  // headerId is read only to move past it; any value is accepted.
  if (!in.int32(rootId) || !in.int32(headerId) || !in.int32(major) || !in.int32(minor)) return Error::truncated;
  if (major != 1 || minor != 0) return Error::badVersion;
  return Error::none;
}

Error skipLibrary(Reader& in) {
  std::int32_t id;
  if (!in.int32(id)) return Error::truncated;
  std::string_view name;
  return readLengthPrefixed(in, name);
}

// Inverse of the loop in readLengthPrefixed: 300 becomes AC 02, and 0 still takes one byte.
void putLength(std::string& out, std::uint32_t n) {
  while (n >= 0x80) {
    out.push_back(static_cast<char>((n & 0x7F) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
}

void putInt32(std::string& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

// Must count exactly the bytes putLength writes: 1 up to 127, 2 from 128, 3 from 16384.
std::size_t lengthFieldSize(std::size_t n) {
  std::size_t size = 1;
  while (n >= 0x80) {
    n >>= 7;
    ++size;
  }
  return size;
}

}  // namespace

const char* describe(Error e) {
  switch (e) {
    case Error::none: return "ok";
    case Error::truncated: return "truncated stream";
    case Error::notAStream: return "not a serialization stream";
    case Error::badVersion: return "unsupported stream version";
    case Error::rootNotString: return "root object is not a string";
    case Error::lengthTooLong: return "string length field longer than 5 bytes";
    case Error::negativeLength: return "negative string length";
    case Error::invalidUtf8: return "string is not valid UTF-8";
    case Error::missingEnd: return "no MessageEnd after the string";
  }
  return "unknown error";
}

Decoded decodeString(std::string_view bytes) {
  Reader in(bytes);
  std::int32_t rootId = 0;
  if (Error e = readHeader(in, rootId); e != Error::none) return {e, {}};
  // Only a library record repeats the loop, and each pass consumes input, so it ends.
  for (;;) {
    unsigned char type;
    if (!in.byte(type)) return {Error::truncated, {}};
    if (type == kLibrary) {
      if (Error e = skipLibrary(in); e != Error::none) return {e, {}};
      continue;
    }
    if (type != kObjectString) return {Error::rootNotString, {}};
    std::int32_t objectId;
    if (!in.int32(objectId)) return {Error::truncated, {}};
    if (objectId != rootId) return {Error::rootNotString, {}};
    std::string_view text;
    if (Error e = readLengthPrefixed(in, text); e != Error::none) return {e, {}};
    unsigned char end;
    // Input that stops right here counts as missingEnd, not truncated.
    if (!in.byte(end) || end != kMessageEnd) return {Error::missingEnd, {}};
    return {Error::none, text};  // whatever follows MessageEnd is not part of the message
  }
}

std::size_t encodedSize(std::size_t textBytes) {
  // Header (type byte and four int32s), string type, object id, length field, text, end marker:
  // 300 bytes of text take 325.
  return 17 + 1 + 4 + lengthFieldSize(textBytes) + textBytes + 1;
}

std::size_t prefixSize(std::size_t textBytes) { return 17 + 1 + 4 + lengthFieldSize(textBytes); }

void finishInPlace(std::string& out, std::size_t at) {
  assert(at <= out.size());
  const std::size_t textBytes = out.size() - at;
  assert(textBytes <= std::size_t(std::numeric_limits<std::int32_t>::max()) && "save text over 2 GiB");
  const std::size_t prefix = prefixSize(textBytes);
  if (prefix > at) {
    // Growing comes first so the shifted text has room. With at = 23 and 200 bytes of text, prefix
    // is 24 and the text moves up by one; the ranges overlap, hence memmove.
    out.resize(prefix + textBytes);
    std::memmove(out.data() + prefix, out.data() + at, textBytes);
  } else if (prefix < at) {
    // Here the move comes first, since shrinking earlier would cut off the end of the text.
    std::memmove(out.data() + prefix, out.data() + at, textBytes);
    out.resize(prefix + textBytes);
  }
  // Taken after the resizes, which may reallocate the buffer.
  char* p = out.data();
  const auto int32 = [&p](std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) *p++ = static_cast<char>((u >> (8 * k)) & 0xFF);
  };
  *p++ = static_cast<char>(kHeader);
  int32(1);   // RootId
  int32(-1);  // HeaderId
  int32(1);   // MajorVersion
  int32(0);   // MinorVersion
  *p++ = static_cast<char>(kObjectString);
  int32(1);   // ObjectId, the root
  auto n = static_cast<std::uint32_t>(textBytes);
  while (n >= 0x80) {
    *p++ = static_cast<char>((n & 0x7F) | 0x80);
    n >>= 7;
  }
  *p++ = static_cast<char>(n);
  assert(p == out.data() + prefix);
  out.push_back(static_cast<char>(kMessageEnd));
}

void encodeString(std::string_view text, std::string& out) {
  assert(text.size() <= std::size_t(std::numeric_limits<std::int32_t>::max()) && "save text over 2 GiB");
  // text must not point into out, whose contents are dropped before text is read.
  out.clear();
  out.reserve(encodedSize(text.size()));
  out.push_back(static_cast<char>(kHeader));
  putInt32(out, 1);   // RootId
  putInt32(out, -1);  // HeaderId
  putInt32(out, 1);   // MajorVersion
  putInt32(out, 0);   // MinorVersion
  out.push_back(static_cast<char>(kObjectString));
  putInt32(out, 1);   // ObjectId, the root
  putLength(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kMessageEnd));
}

std::string encodeString(std::string_view text) {
  std::string out;
  encodeString(text, out);
  return out;
}

}  // namespace eng::nrbf
