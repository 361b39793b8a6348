/*
 * Checks the JSON writer, the reader and the UTF-8 checker against fixed examples and against
 * slower plain code. JsonWriter appends to a string the caller owns, and that string is complete
 * only after finish() or once the writer is destroyed. Reading takes two steps: parse turns text
 * into a Json or fills an error line, then toInt32, toFloat, toBool or toText moves one value into
 * a variable and refuses kinds that do not fit. Random inputs come from fixed seeds, so a failure
 * can be repeated.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "engine/io/utf8.h"

namespace {

using eng::json::Json;
using eng::json::JsonWriter;
using namespace std::string_literals;

// Members stay in the order they are written, so "z" comes before "a" instead of being sorted. The
// float must come out as 0.1, not as 0.10000000149, which is what it becomes when widened to
// double.
TEST(JsonWriter, WritesCompactNestedValuesInOrder) {
  std::string out;
  JsonWriter w(out);
  w.beginObject();
  w.key("z");
  w.value(std::int32_t{-5});
  w.key("a");
  w.beginArray();
  w.beginObject();
  w.key("b");
  w.value(true);
  w.endObject();
  w.beginObject();
  w.endObject();
  w.beginArray();
  w.endArray();
  w.endArray();
  w.key("名字");
  w.value("火焰");
  w.key("f");
  w.value(0.1f);
  w.key("n");
  w.null();
  w.endObject();
  // The writer is still alive when out is compared, so the text has to be completed here.
  w.finish();
  EXPECT_EQ(out, R"({"z":-5,"a":[{"b":true},{},[]],"名字":"火焰","f":0.1,"n":null})");
}

TEST(JsonWriter, AppendsAndLeavesNoSpareBytesOnceFinished) {
  std::string out(5000, 'x');  // a buffer reused from a bigger text
  out.assign("prefix:");
  {
    // There is no finish() call: leaving the scope must complete the text and leave no unused
    // bytes behind.
    JsonWriter w(out);
    w.beginArray();
    for (int i = 0; i < 300; ++i) w.value(std::string_view("火焰\n"));
    w.endArray();
  }
  ASSERT_EQ(out.substr(0, 9), "prefix:[\"");
  // Seven bytes of prefix, two brackets, 299 commas and 300 strings of ten bytes: two quotes, six
  // bytes for the two characters and two for the escaped newline.
  EXPECT_EQ(out.size(), 7 + 2 + 300 * 10 + 299);
  EXPECT_EQ(out.back(), ']');
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndNothingElse) {
  struct Case {
    std::string in;
    std::string out;
  };
  // An ill-formed sequence gives one U+FFFD per byte, so e7 81 becomes two of them. The s suffix
  // keeps the NUL in the input, where a plain literal would end.
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"quote\" back\\slash", R"("quote\" back\\slash")"},
      {"tab\tnl\ncr\r", R"("tab\tnl\ncr\r")"},
      {"\x01\x1f"s, R"("\u0001\u001f")"},
      {"nul\0x"s, R"("nul\u0000x")"},
      {"slash / and DEL \x7f", "\"slash / and DEL \x7f\""},
      {"中文 ✓ 😀", "\"中文 ✓ 😀\""},
      {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
      {"cut \xe7\x81", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) {
    std::string out;
    eng::json::appendQuoted(out, c.in);
    EXPECT_EQ(out, c.out);
    EXPECT_TRUE(eng::utf8::valid(out));
    Json back;
    std::string error;
    ASSERT_TRUE(eng::json::parse(out, back, error)) << error;
  }
}

// What the writer must write for a text, done the plain way: each ill-formed byte becomes U+FFFD, then
// byte by byte the escapes JSON requires, everything else as it is.
std::string plainQuoted(std::string_view text) {
  std::string fixed;
  eng::utf8::appendRepaired(fixed, text);
  std::string out = "\"";
  for (const char ch : fixed) {
    // As a signed char, a byte from 0x80 up would be negative, pass the c < 0x20 test below and be
    // escaped like a control character.
    const auto c = static_cast<unsigned char>(ch);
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
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

// Texts of every length up to a few words, mostly plain ASCII and three-byte characters with the odd
// escape, two- and four-byte character and ill-formed sequence at any offset: the writer's word-at-a-time
// checks must give what the plain way gives.
TEST(JsonWriter, TextsOfEveryLengthAndMixMatchThePlainWay) {
  const std::string common[] = {"a", "7", "/", " ", "中", "文", "（", "·"};
  // std::string(1, '\0') is needed because the literal "\0" would convert to an empty string.
  const std::string rare[] = {"\"", "\\", "\n", "\t", "\x01", "\x1f", "\x7f", std::string(1, '\0'), "é",
                              "\xe0\xa0\x80", "\xed\x9f\xbf", "\xef\xbf\xbf", "😀", "\xf4\x8f\xbf\xbf",
                              "\xff", "\x80", "\xbf", "\xc0\xaf", "\xc2", "\xe0\x80\xaf", "\xed\xa0\x80",
                              "\xe4\xb8", "\xe4", "\xe4\x41\x80", "\xe4\xb8\x41", "\xf0\x9f\x98",
                              "\xf4\x90\x80\x80", "\xf5\x80\x80\x80"};
  std::mt19937 rng(11);
  for (int iter = 0; iter < 30000; ++iter) {
    std::string text;
    const int pieces = static_cast<int>(rng() % 30);
    const bool withRare = iter % 2 == 0;
    for (int k = 0; k < pieces; ++k) {
      if (withRare && rng() % 8 == 0) {
        text += rare[rng() % std::size(rare)];
      } else {
        text += common[rng() % std::size(common)];
      }
    }
    std::string out = "x";  // appended after what is there
    eng::json::appendQuoted(out, text);
    // The expected text is built from the whole input, not piece by piece, because neighbours can
    // join: e4 b8 followed by 80 is a valid three-byte character.
    ASSERT_EQ(out, "x" + plainQuoted(text)) << "text bytes: " << ::testing::PrintToString(text);
  }
}

TEST(JsonWriter, IntegersAreWrittenAsTheirDecimalText) {
  // The values sit where the number of digits changes. The minimum has no positive counterpart in
  // 32 bits, so negating it as an int32 would overflow.
  std::vector<std::int32_t> values = {0, 1, 9, 10, 11, 99, 100, 101, 999, 1000, -1, -9, -10, -99, -100, -101,
                                      std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::min() + 1};
  std::mt19937 rng(5);
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<std::int32_t>(rng()));
  for (const std::int32_t v : values) {
    std::string out;
    // The temporary writer is destroyed at the end of this statement, which completes out before
    // it is compared.
    JsonWriter(out).value(v);
    EXPECT_EQ(out, std::to_string(v));
  }
}

TEST(JsonWriter, FloatsReadBackExactly) {
  for (float f : {0.0f, -0.0f, 1.0f, 0.1f, 1.0f / 3.0f, 1e-30f, 3.4e38f, -1234.5f}) {
    std::string out;
    JsonWriter(out).value(f);
    Json back;
    std::string error;
    ASSERT_TRUE(eng::json::parse(out, back, error));
    float f2;
    ASSERT_TRUE(eng::json::toFloat(back, f2));
    EXPECT_EQ(f2, f) << out;
  }
  std::string out;
  // JSON has no spelling for infinity, so null takes its place.
  JsonWriter(out).value(std::numeric_limits<float>::infinity());
  EXPECT_EQ(out, "null");
}

TEST(JsonRead, ParsesEscapedAndRawFormsAlike) {
  Json a, b;
  std::string error;
  ASSERT_TRUE(eng::json::parse(R"({"\u91d1\u5e01":"\u706b\u7130 \ud83d\ude00"})", a, error)) << error;
  ASSERT_TRUE(eng::json::parse(R"({"金币":"火焰 😀"})", b, error)) << error;
  EXPECT_EQ(a, b);
}

TEST(JsonRead, ParseFailureGivesOneReadableLine) {
  Json j;
  std::string error;
  EXPECT_FALSE(eng::json::parse("{\"a\":", j, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_EQ(error.find("[json.exception"), std::string::npos);
  EXPECT_FALSE(eng::json::parse("{\"a\":\"\xff\"}", j, error)) << "raw invalid UTF-8 inside a string";
  EXPECT_FALSE(eng::json::parse(R"({"a":"\ud800"})", j, error)) << "lone surrogate escape";
}

// The value decides, not the spelling: 3.0 and -7e2 are whole and fit, while 3.5 has a fraction
// and 1e10 is too large. 18446744073709551615 would turn into -1 if it were merely cut to 32 bits.
TEST(JsonRead, IntegersAreCheckedForKindAndRange) {
  struct Case {
    const char* json;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0", true, 0},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
      {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"18446744073709551615", false, 0},
      {"3.0", true, 3},
      {"-7e2", true, -700},
      {"3.5", false, 0},
      {"1e10", false, 0},
      {"\"5\"", false, 0},
      {"true", false, 0},
      {"null", false, 0},
      {"[1]", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Json j;
    std::string error;
    ASSERT_TRUE(eng::json::parse(c.json, j, error));
    std::int32_t v = 12345;
    EXPECT_EQ(eng::json::toInt32(j, v), c.ok);
    if (c.ok) EXPECT_EQ(v, c.value);
    else EXPECT_EQ(v, 12345) << "a refused value must not be written";
  }
}

TEST(JsonRead, OtherKindsAreStrict) {
  auto j = [](const char* text) {
    Json v;
    std::string e;
    // ASSERT_TRUE cannot be used in a lambda that returns a value, so a failed parse is recorded
    // and the test goes on.
    EXPECT_TRUE(eng::json::parse(text, v, e));
    return v;
  };
  bool b = false;
  EXPECT_TRUE(eng::json::toBool(j("true"), b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(eng::json::toBool(j("1"), b));
  EXPECT_FALSE(eng::json::toBool(j("\"true\""), b));
  std::string s = "keep";
  EXPECT_TRUE(eng::json::toText(j("null"), s));
  EXPECT_EQ(s, "");
  EXPECT_FALSE(eng::json::toText(j("5"), s));
  float f = 0;
  EXPECT_TRUE(eng::json::toFloat(j("7"), f));
  EXPECT_EQ(f, 7.0f);
  EXPECT_FALSE(eng::json::toFloat(j("1e300"), f)) << "beyond float range";
  EXPECT_FALSE(eng::json::toFloat(j("\"1\""), f));
}

TEST(Utf8, ValidatesAcrossTheAsciiFastPath) {
  // The checker skips eight ASCII bytes at a time: put the bad byte at every offset of a block.
  for (std::size_t at = 0; at < 20; ++at) {
    // Twenty bytes make two full blocks and a tail of four, so the stray byte lands in both.
    std::string s(20, 'a');
    EXPECT_TRUE(eng::utf8::valid(s));
    s[at] = '\x80';
    EXPECT_FALSE(eng::utf8::valid(s)) << at;
  }
  EXPECT_TRUE(eng::utf8::valid("\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBF"));
  // e0 9f bf would decode to U+07FF, which fits two bytes. In the same way f0 8f bf bf would give
  // U+FFFF and c1 bf U+007F, which also have shorter forms.
  EXPECT_FALSE(eng::utf8::valid("\xE0\x9F\xBF")) << "overlong three-byte form";
  EXPECT_FALSE(eng::utf8::valid("\xF0\x8F\xBF\xBF")) << "overlong four-byte form";
  EXPECT_FALSE(eng::utf8::valid("\xC1\xBF"));
  EXPECT_FALSE(eng::utf8::valid("\xF8\x88\x80\x80\x80"));
}

}  // namespace
