#pragma once
// The save file's binary layout: an [MS-NRBF] stream whose only object is one UTF-8 string.
//
// Writing produces exactly: SerializationHeaderRecord (RootId 1, HeaderId -1, version 1.0),
// BinaryObjectString (ObjectId 1, 7-bit length, bytes), MessageEnd.
// Reading also opens what other real writers produce: a non-minimal length field, BinaryLibrary
// records before the string, any ObjectId that equals the RootId, and bytes after MessageEnd.
// It refuses truncation anywhere, invalid UTF-8, a length field over 5 bytes, a negative length,
// a missing MessageEnd and a root object that is not a string.
#include <string>
#include <string_view>

namespace eng::nrbf {

enum class Error {
  none,
  truncated,         // the stream ends inside a record
  notAStream,        // the first byte is not a SerializationHeaderRecord
  badVersion,        // header version other than 1.0
  rootNotString,     // the root object is missing or of another record type
  lengthTooLong,     // the 7-bit length runs past 5 bytes
  negativeLength,    // the length does not fit a non-negative 32-bit integer
  invalidUtf8,       // the string (or a library name) is not well-formed UTF-8
  missingEnd,        // no MessageEnd right after the string
};

// One short English phrase for log lines and the save tool ("truncated stream", ...).
const char* describe(Error e);

struct Decoded {
  Error error = Error::none;
  std::string_view text;  // points into the bytes given to decodeString; empty on error
  explicit operator bool() const { return error == Error::none; }
};

Decoded decodeString(std::string_view bytes);

// Replaces out's contents with the stream holding text (which must be valid UTF-8 under 2 GiB).
// Reusing out keeps a per-frame save free of allocations once its capacity has grown.
void encodeString(std::string_view text, std::string& out);
std::string encodeString(std::string_view text);

// Bytes the stream for a text of this many bytes takes.
std::size_t encodedSize(std::size_t textBytes);

// For a writer that puts the text straight into the stream's buffer: the bytes before the text (the
// records up to and with the length field) for a text of this many bytes.
std::size_t prefixSize(std::size_t textBytes);
// Turns out into the stream for the text it holds from byte at to its end: writes the records before
// the text, moving the text when they take other than at bytes, and MessageEnd after it. Writing at
// prefixSize(a good guess of the text's size) makes the move rare. Same bytes as encodeString.
void finishInPlace(std::string& out, std::size_t at);

}  // namespace eng::nrbf
