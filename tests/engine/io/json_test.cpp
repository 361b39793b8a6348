#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/io/utf8.h"

namespace {

using eng::json::Json;
using eng::json::JsonWriter;
using namespace std::string_literals;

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
  w.finish();
  EXPECT_EQ(out, R"({"z":-5,"a":[{"b":true},{},[]],"名字":"火焰","f":0.1,"n":null})");
}

TEST(JsonWriter, AppendsAndLeavesNoSpareBytesOnceFinished) {
  std::string out(5000, 'x');  // a buffer reused from a bigger text
  out.assign("prefix:");
  {
    JsonWriter w(out);
    w.beginArray();
    for (int i = 0; i < 300; ++i) w.value(std::string_view("火焰\n"));
    w.endArray();
  }
  ASSERT_EQ(out.substr(0, 9), "prefix:[\"");
  EXPECT_EQ(out.size(), 7 + 2 + 300 * 10 + 299);
  EXPECT_EQ(out.back(), ']');
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndNothingElse) {
  struct Case {
    std::string in;
    std::string out;
  };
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
    std::string s(20, 'a');
    EXPECT_TRUE(eng::utf8::valid(s));
    s[at] = '\x80';
    EXPECT_FALSE(eng::utf8::valid(s)) << at;
  }
  EXPECT_TRUE(eng::utf8::valid("\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBF"));
  EXPECT_FALSE(eng::utf8::valid("\xE0\x9F\xBF")) << "overlong three-byte form";
  EXPECT_FALSE(eng::utf8::valid("\xF0\x8F\xBF\xBF")) << "overlong four-byte form";
  EXPECT_FALSE(eng::utf8::valid("\xC1\xBF"));
  EXPECT_FALSE(eng::utf8::valid("\xF8\x88\x80\x80\x80"));
}

}  // namespace
