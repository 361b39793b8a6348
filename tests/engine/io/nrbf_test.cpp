/*
 * Checks the reader and writer of a binary stream that carries one string. The layout is a 17-byte
 * header, optional library records, a string record made of a type byte, a four-byte id, a length
 * field and UTF-8 text, then the end byte 0x0B. Reference files, each a .bin with its .txt, pin
 * down decodeString, encodeString and finishInPlace byte for byte. Stream builds by hand the
 * variants and broken inputs for the reader, and random edits of both sources follow.
 */
#include "engine/io/nrbf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/io/utf8.h"

namespace {

using eng::nrbf::Error;
using namespace std::string_literals;

// Binary mode keeps newlines untranslated, since bytes and sizes are compared exactly. A file that
// cannot be opened is recorded as a failure and the test goes on with an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  std::stringstream s;
  // For an empty file this sets the fail bit on s, which does no harm because str() still returns
  // the empty text.
  s << in.rdbuf();
  return s.str();
}

// The reference streams kept with the tests (tests/fixtures/nrbf/README.md says where they come from).
std::string peer(const std::string& name) { return std::string(HUOYAN_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name; }

// Builds streams piece by piece, for the variations other writers produce.
struct Stream {
  // The methods append here and return the object, so a chain of calls reads in byte order.
  // Nothing is validated, which lets a test write a wrong id, length or record order.
  std::string bytes;
  Stream& u8(unsigned v) {
    bytes.push_back(static_cast<char>(v));
    return *this;
  }
  Stream& i32(std::int32_t v) {
    // Low byte first. The cast to unsigned keeps negative values out of the shift: 300 becomes 2c
    // 01 00 00 and -1 becomes ff ff ff ff.
    for (int k = 0; k < 4; ++k) u8((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
    return *this;
  }
  Stream& raw(std::string_view s) {
    bytes.append(s);
    return *this;
  }
  // Seventeen bytes: the record type 0 and four integers. The string record must carry the same id
  // as rootId for the stream to be accepted.
  Stream& header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
    return u8(0).i32(rootId).i32(-1).i32(major).i32(minor);
  }
  // The length field is given as raw bytes and is not compared with text, so the two can disagree
  // on purpose.
  Stream& stringRecord(std::int32_t id, std::string_view lengthField, std::string_view text) {
    return u8(6).i32(id).raw(lengthField).raw(text);
  }
  // The length of the name takes one byte, so the name must stay below 128 bytes; from 128 on,
  // that byte would read as the start of a longer length field.
  Stream& library(std::int32_t id, std::string_view name) {
    return u8(12).i32(id).u8(static_cast<unsigned>(name.size())).raw(name);
  }
  Stream& end() { return u8(11); }
};

// --- The reference streams: read each back to its text, write each text to the same bytes. ---

class PeerStream : public ::testing::TestWithParam<const char*> {};

TEST_P(PeerStream, DecodesToItsText) {
  const std::string bin = slurp(peer(std::string(GetParam()) + ".bin"));
  const std::string txt = slurp(peer(std::string(GetParam()) + ".txt"));
  const auto d = eng::nrbf::decodeString(bin);
  ASSERT_TRUE(d) << eng::nrbf::describe(d.error);
  EXPECT_EQ(d.text, txt);
}

TEST_P(PeerStream, EncodesToTheSameBytes) {
  const std::string bin = slurp(peer(std::string(GetParam()) + ".bin"));
  const std::string txt = slurp(peer(std::string(GetParam()) + ".txt"));
  EXPECT_EQ(eng::nrbf::encodeString(txt), bin);
  EXPECT_EQ(eng::nrbf::encodedSize(txt.size()), bin.size());
}

// A text written straight into the buffer at any offset, the right one or a wrong guess, and finished in
// place: the same bytes as the reference.
TEST_P(PeerStream, FinishedInPlaceFromAnyOffsetToTheSameBytes) {
  const std::string bin = slurp(peer(std::string(GetParam()) + ".bin"));
  const std::string txt = slurp(peer(std::string(GetParam()) + ".txt"));
  // The right offset is 22 bytes plus the length field, so 23 to 27 for one to five length bytes.
  // At 0, 1 and 22 there is too little room in front and the text has to move up; at 40 there is
  // too much, and no 0x55 filler may remain.
  for (std::size_t at : {0u, 1u, 22u, 23u, 24u, 25u, 26u, 27u, 40u}) {
    SCOPED_TRACE(at);
    std::string out(at, '\x55');
    out += txt;
    eng::nrbf::finishInPlace(out, at);
    EXPECT_EQ(out, bin);
  }
  EXPECT_EQ(eng::nrbf::prefixSize(txt.size()) + txt.size() + 1, bin.size());
}

INSTANTIATE_TEST_SUITE_P(Reference, PeerStream,
                         ::testing::Values("empty", "ascii-127", "ascii-128", "json-300", "mixed-16383",
                                           "mixed-16384"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // ascii-127 becomes ascii_127.
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

// --- The length field at the edges of its byte count. ---

TEST(NrbfLength, FieldGrowsAtEachSevenBitBoundary) {
  struct Case {
    std::size_t textBytes;
    std::string field;
  };
  // Each length byte carries seven bits, lowest group first, and its top bit says that another
  // byte follows. 300 is 2 * 128 + 44, so it becomes 44 with the top bit set, which is ac, and
  // then 02. One byte reaches 127, two reach 16383 and three 2097151.
  const Case cases[] = {
      {0, "\x00"s},          {1, "\x01"},           {127, "\x7F"},           {128, "\x80\x01"},
      {300, "\xAC\x02"},     {16383, "\xFF\x7F"},   {16384, "\x80\x80\x01"}, {2097151, "\xFF\xFF\x7F"},
      {2097152, "\x80\x80\x80\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textBytes);
    const std::string text(c.textBytes, 'q');
    const std::string bin = eng::nrbf::encodeString(text);
    // 22 is the 17-byte header plus the type byte and the id of the string record.
    ASSERT_EQ(bin.size(), 22 + c.field.size() + c.textBytes + 1);
    EXPECT_EQ(bin.substr(22, c.field.size()), c.field);
    EXPECT_EQ(static_cast<unsigned char>(bin.back()), 0x0B);
    const auto d = eng::nrbf::decodeString(bin);
    ASSERT_TRUE(d);
    EXPECT_EQ(d.text.size(), c.textBytes);
  }
}

// --- What the reference reader accepts beyond what we write. ---

TEST(NrbfRead, AcceptsWhatRealWritersProduce) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  // Zero groups at the end do not change a length: 85 00 is 5 + 0 * 128. Reading stops at the end
  // byte, so what follows it does not matter, even if it is not valid UTF-8.
  const Case cases[] = {
      {"non-minimal length 85 00 for 5", Stream().header().stringRecord(1, "\x85\x00"s, "hello").end().bytes,
       "hello"},
      {"length padded to five bytes", Stream().header().stringRecord(1, "\x83\x80\x80\x80\x00"s, "abc").end().bytes,
       "abc"},
      {"a BinaryLibrary record first",
       Stream().header().library(2, "Assembly-CSharp").stringRecord(1, "\x02", "ok").end().bytes, "ok"},
      {"two BinaryLibrary records first",
       Stream().header().library(2, "a").library(3, "b").stringRecord(1, "\x02", "ok").end().bytes, "ok"},
      {"ObjectId equal to another RootId", Stream().header(7).stringRecord(7, "\x02", "hi").end().bytes, "hi"},
      {"bytes after MessageEnd", Stream().header().stringRecord(1, "\x02", "hi").end().raw("trailing\x00\xFF"s).bytes,
       "hi"},
      {"Chinese text", Stream().header().stringRecord(1, "\x06", "火焰").end().bytes, "火焰"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto d = eng::nrbf::decodeString(c.bytes);
    ASSERT_TRUE(d) << eng::nrbf::describe(d.error);
    EXPECT_EQ(d.text, c.text);
  }
}

TEST(NrbfRead, RefusesBrokenStreamsWithTheReason) {
  struct Case {
    const char* what;
    std::string bytes;
    Error error;
  };
  // A first byte other than 0 gives notAStream even when the input is shorter than a header, as
  // with the text file, while a short input that starts with 0 is truncated. As lengths, ff ff ff
  // ff 0f reads as -1 and 80 80 80 80 10 as 2 to the 32nd. "\x03" and "abc" are separate literals
  // because the hex escape would take a, b and c as further digits.
  const Case cases[] = {
      {"empty input", "", Error::truncated},
      {"header cut short", Stream().u8(0).i32(1).i32(-1).bytes, Error::truncated},
      {"not a header record", Stream().u8(1).i32(1).i32(-1).i32(1).i32(0).bytes, Error::notAStream},
      {"a text file", "{\"lv\":1}", Error::notAStream},
      {"version 2.0", Stream().header(1, 2, 0).stringRecord(1, "\x01", "x").end().bytes, Error::badVersion},
      {"no record after the header", Stream().header().bytes, Error::truncated},
      {"MessageEnd with no root", Stream().header().end().bytes, Error::rootNotString},
      {"root is a class record", Stream().header().u8(5).i32(1).raw("\x03" "abc").end().bytes, Error::rootNotString},
      {"root is an array", Stream().header().u8(15).i32(1).i32(0).u8(8).end().bytes, Error::rootNotString},
      {"string is not the root", Stream().header(1).stringRecord(2, "\x01", "x").end().bytes, Error::rootNotString},
      {"length field of six bytes", Stream().header().stringRecord(1, "\x80\x80\x80\x80\x80\x00"s, "").end().bytes,
       Error::lengthTooLong},
      {"negative length -1", Stream().header().stringRecord(1, "\xFF\xFF\xFF\xFF\x0F", "").end().bytes,
       Error::negativeLength},
      {"length past int32", Stream().header().stringRecord(1, "\x80\x80\x80\x80\x10"s, "").end().bytes,
       Error::negativeLength},
      {"length cut short", Stream().header().u8(6).i32(1).u8(0x80).bytes, Error::truncated},
      {"text cut short", Stream().header().stringRecord(1, "\x05", "abc").bytes, Error::truncated},
      {"no MessageEnd", Stream().header().stringRecord(1, "\x02", "hi").bytes, Error::missingEnd},
      {"another record instead of MessageEnd", Stream().header().stringRecord(1, "\x02", "hi").library(2, "x").end().bytes,
       Error::missingEnd},
      {"lone continuation byte", Stream().header().stringRecord(1, "\x01", "\x80").end().bytes, Error::invalidUtf8},
      {"overlong slash", Stream().header().stringRecord(1, "\x02", "\xC0\xAF").end().bytes, Error::invalidUtf8},
      {"UTF-16 surrogate", Stream().header().stringRecord(1, "\x03", "\xED\xA0\x80").end().bytes, Error::invalidUtf8},
      {"past U+10FFFF", Stream().header().stringRecord(1, "\x04", "\xF4\x90\x80\x80").end().bytes, Error::invalidUtf8},
      {"sequence cut by the length", Stream().header().stringRecord(1, "\x02", "\xE7\x81").end().bytes,
       Error::invalidUtf8},
      {"library name not UTF-8", Stream().header().library(2, "\xFF").stringRecord(1, "\x01", "x").end().bytes,
       Error::invalidUtf8},
      {"library cut short", Stream().header().u8(12).i32(2).bytes, Error::truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto d = eng::nrbf::decodeString(c.bytes);
    EXPECT_FALSE(d);
    EXPECT_EQ(d.error, c.error) << eng::nrbf::describe(d.error);
    EXPECT_TRUE(d.text.empty());
  }
}

TEST(NrbfRead, EveryTruncationOfARealStreamIsRefused) {
  const std::string bin = slurp(peer("json-300.bin"));
  // The longest prefix tried lacks just the end byte and must still be refused.
  for (std::size_t n = 0; n < bin.size(); ++n) {
    const auto d = eng::nrbf::decodeString(std::string_view(bin).substr(0, n));
    EXPECT_FALSE(d) << "prefix of " << n << " bytes was accepted";
  }
}

// Mutated streams must never crash the reader (run under the sanitizer build), and whatever it
// accepts must be well-formed text that writes back to a stream reading the same.
TEST(NrbfFuzz, MutatedStreamsNeverBreakTheReader) {
  std::vector<std::string> seeds;
  for (const char* name : {"empty", "ascii-128", "json-300", "mixed-16384"}) seeds.push_back(slurp(peer(std::string(name) + ".bin")));
  // Brings in a library record, a root id of 3 and a padded length, so edits also start from these
  // accepted forms.
  seeds.push_back(Stream().header(3).library(9, "lib").stringRecord(3, "\x85\x00"s, "hello").end().bytes);

  std::mt19937 rng(20240501);
  int accepted = 0;
  for (int iter = 0; iter < 20000; ++iter) {
    std::string s = seeds[rng() % seeds.size()];
    const int edits = 1 + static_cast<int>(rng() % 4);
    // Erasing or truncating can leave s empty, and rng() % span with a span of 0 would be
    // undefined.
    for (int e = 0; e < edits && !s.empty(); ++e) {
      // Most edits land in the first bytes, where the records and the length field are.
      const std::size_t span = (rng() % 4 == 0) ? s.size() : std::min<std::size_t>(s.size(), 32);
      const std::size_t at = rng() % span;
      switch (rng() % 5) {
        case 0: s[at] = static_cast<char>(rng()); break;
        case 1: s[at] ^= static_cast<char>(1u << (rng() % 8)); break;
        case 2: s.insert(s.begin() + static_cast<long>(at), static_cast<char>(rng())); break;
        case 3: s.erase(at, 1 + rng() % 4); break;
        case 4: s.resize(at); break;
      }
    }
    const auto d = eng::nrbf::decodeString(s);
    if (!d) continue;
    ++accepted;
    ASSERT_TRUE(eng::utf8::valid(d.text));
    // Texts are compared, not bytes, since an accepted stream may hold library records, a padded
    // length or trailing bytes that encodeString does not reproduce.
    const std::string again = eng::nrbf::encodeString(d.text);
    const auto d2 = eng::nrbf::decodeString(again);
    ASSERT_TRUE(d2);
    ASSERT_EQ(d2.text, d.text);
  }
  EXPECT_GT(accepted, 0);  // the loop did reach the accepting paths too
}

}  // namespace
