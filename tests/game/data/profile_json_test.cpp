// The profile's save-file text: its form, reading over the live record, and files that are refused.
#include <fstream>
#include <iterator>
#include <limits>

#include "data_fixture.h"
#include "engine/io/json.h"
#include "engine/io/nrbf.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zbk.h"

namespace {

using game::FWk1;
using game::zb;
namespace savefile = game::savefile;

// Works on three forms of a profile: textOf gives the bare JSON, fileOf gives that text inside its
// stream, and loadText wraps hand-written JSON in a stream before decoding it over a record. Tests
// can therefore damage the text or the stream separately.
class ProfileJsonTest : public test::DataTest {
 protected:
  // The base constructor has already registered the records when refs is built on the same world.
  ProfileJsonTest() : refs(world) {}

  // A profile with a distinct, non-default value in every field.
  zb filled() {
    // A copy, so the stored record keeps its defaults and profile() can still serve as the target
    // of a read.
    zb p = profile();
    // Positions 3 and 13 rely on the stored profile having fourteen gift entries.
    p.礼包[3].b = true;
    p.礼包[13] = {true, "已领取"};
    p.a = {item("精良铁剑", zb::s::武器, zb::品质::紫, 12, "item/weapon2_purple"),
           item("布衣", zb::s::衣服, zb::品质::蓝, 0, "item/clothes1_blue"),
           item("no icon", zb::s::项链, zb::品质::红, 7, nullptr)};
    // The template is added in SetUp, so filled() gives this item a real look only once SetUp has
    // run.
    p.a[1].gobj = world.assets().templates().ref("looks/clothes_blue");
    // The NUL is appended as a one-character string because a NUL inside the literal would end the
    // text there.
    p.a[2].词条 = "quote \" backslash \\ newline \n tab \t nul " + std::string(1, '\0') + " end";
    p.lv = 17;
    p.lvint = 345;
    p.体力 = -2;
    p.天赋 = 9;
    p.金币 = std::numeric_limits<std::int32_t>::max();
    p.武器 = item("玄铁重剑", zb::s::武器, zb::品质::橙, 31, "item/weapon4_orange");
    p.武器.gobj = world.assets().templates().ref("looks/weapon_orange");
    // Slot 9 and quality -4 lie outside the enumerations' named members; they must survive as
    // plain integers.
    p.项链 = item("odd", static_cast<zb::s>(9), static_cast<zb::品质>(-4), 2, "item/necklace1_blue");
    p.攻击 = 101;
    p.吸血 = 12;
    p.移动 = 7;
    p.击退 = 5;
    p.冷却 = 6;
    p.护甲 = std::numeric_limits<std::int32_t>::min();
    p.FW3 = rune("迅捷符文·二阶", FWk1::品质::紫, 14, true);
    p.FW10 = rune("守护符文·一阶", FWk1::品质::红, 3, true);
    // Two equal runes, so a reader or writer that merged duplicates would be noticed.
    p.FWFK = {rune("疾风符文·一阶", FWk1::品质::蓝, 1, false), rune("疾风符文·一阶", FWk1::品质::蓝, 1, false)};
    p.装备格 = false;
    p.体力值 = 3;
    p.hour = 23;
    p.minute = 59;
    p.year = 2026;
    p.day = 31;
    p.month = 12;
    p.syear = 2025;
    p.sday = 1;
    p.smonth = 2;
    p.shour = 3;
    p.背景音乐 = false;
    p.音效 = false;
    p.摇杆 = false;
    return p;
  }

  std::string fileOf(const zb& p) {
    std::string bytes;
    savefile::encode(p, bytes);
    return bytes;
  }
  std::string textOf(const zb& p) {
    std::string text;
    savefile::writeText(p, text);
    return text;
  }
  // Takes the JSON as given, so a test can leave members out, add unknown ones or break the
  // syntax.
  savefile::LoadResult loadText(const std::string& json, zb& into) {
    return savefile::decodeOver(eng::nrbf::encodeString(json), into, refs);
  }
  // The profile's text with one member replaced (or added at the end, or removed when value is empty).
  std::string withMember(const zb& p, const std::string& key, const std::string& value) {
    // The value is parsed as JSON too, so a text needs its own quotes: "\"3\"" stores the string
    // 3, while "3" stores a number. An empty value means removal; an empty string has to be passed
    // as "\"\"".
    eng::json::OrderedJson doc;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a string.
    EXPECT_TRUE(eng::json::parseOrdered(textOf(p), doc, error));
    if (value.empty()) {
      doc.erase(key);
    } else {
      eng::json::OrderedJson v;
      EXPECT_TRUE(eng::json::parseOrdered(value, v, error)) << value;
      doc[key] = v;
    }
    return doc.dump();
  }

  void SetUp() override {
    // The builders do nothing, since these tests need the looks to resolve by key but never create
    // an entity from them.
    world.assets().templates().add("looks/clothes_blue", [](eng::Entity&) {});
    world.assets().templates().add("looks/weapon_orange", [](eng::Entity&) {});
  }

  game::SaveRefs refs;
};

TEST_F(ProfileJsonTest, EveryFieldKindSurvivesARoundTrip) {
  const zb original = filled();
  zb back = profile();  // the defaults, to be read over
  // Read over the defaults, so a field that filled() changed and the reader skipped would show up
  // as a difference.
  const auto r = savefile::decodeOver(fileOf(original), back, refs);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.notes.any());
  EXPECT_EQ(back, original);
  // References come back as the very same assets.
  EXPECT_EQ(back.a[0].tex, original.a[0].tex);
  EXPECT_EQ(back.a[1].gobj, original.a[1].gobj);
  EXPECT_EQ(back.a[2].tex, nullptr);
  EXPECT_EQ(fileOf(back), fileOf(original)) << "writing is deterministic";
}

TEST_F(ProfileJsonTest, MembersAreWrittenInFieldOrderCompactAndRawUtf8) {
  const std::string text = textOf(filled());
  // One item's text contains a newline, but it is written as an escape, so a raw newline here
  // could only come from pretty-printing. Likewise no text in filled() contains a colon followed
  // by a space.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  EXPECT_NE(text.find("\"金币\":2147483647"), std::string::npos) << "raw UTF-8 keys, integers as numbers";
  EXPECT_NE(text.find("\"tex\":\"item/weapon2_purple\""), std::string::npos) << "a sprite is its key";
  // Comes from the item built with a null sprite key.
  EXPECT_NE(text.find("\"tex\":\"\""), std::string::npos) << "an empty reference is \"\"";
  EXPECT_NE(text.find("\"s\":9,"), std::string::npos) << "an enumeration is its integer";
  eng::json::OrderedJson doc;
  std::string error;
  ASSERT_TRUE(eng::json::parseOrdered(text, doc, error));
  // Listed by hand so that moving, renaming or dropping a field in the record fails here. Tests
  // below also rely on this order, for example the bag being read before the weapon.
  const std::vector<std::string> expected = {
      "礼包", "a", "lv", "lvint", "体力", "天赋", "金币", "衣服", "武器", "裤子", "手套", "鞋子", "项链", "攻击", "吸血",
      "移动", "击退", "冷却", "护甲", "FW1", "FW2", "FW3", "FW4", "FW5", "FW6", "FW7", "FW8", "FW9", "FW10", "FWFK",
      "装备格", "体力值", "hour", "minute", "year", "day", "month", "syear", "sday", "smonth", "shour", "背景音乐",
      "音效", "摇杆"};
  std::vector<std::string> keys;
  // The ordered document keeps members as they stand in the text; a sorting one would hide a
  // change of order.
  for (auto& [k, v] : doc.items()) keys.push_back(k);
  EXPECT_EQ(keys, expected);
  auto keysOf = [](const eng::json::OrderedJson& o) {
    std::vector<std::string> k;
    for (auto& [key, v] : o.items()) k.push_back(key);
    return k;
  };
  // Items and runes share most members but are separate lists: only an item has s and 装备等级, and
  // only a rune has 安装 and LV.
  EXPECT_EQ(keysOf(doc["a"][0]), (std::vector<std::string>{"name", "攻击", "吸血", "移动", "击退", "冷却", "护甲", "tex", "s",
                                                           "gobj", "词条", "品质", "装备等级"}));
  EXPECT_EQ(keysOf(doc["FW3"]), (std::vector<std::string>{"name", "攻击", "吸血", "移动", "击退", "冷却", "护甲", "tex",
                                                          "gobj", "词条", "品质", "安装", "LV"}));
  EXPECT_EQ(keysOf(doc["礼包"][0]), (std::vector<std::string>{"b", "name"}));
}

TEST_F(ProfileJsonTest, AnOlderFileWithoutSomeMembersKeepsTheirValues) {
  zb live = filled();
  zb saved = live;
  saved.金币 = 7;
  // The saved value differs from the live one, and its member is then removed from the text. A
  // final false can only be the value that live already had, as the stored profile's default is
  // true.
  saved.摇杆 = true;
  live.摇杆 = false;
  const std::string text = withMember(saved, "摇杆", "");
  // Confirms that the member is really gone; otherwise the read below would not exercise the
  // absent case.
  ASSERT_EQ(text.find("摇杆"), std::string::npos);
  const auto r = loadText(text, live);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(live.金币, 7);
  EXPECT_FALSE(live.摇杆) << "no member: the field keeps its current value";
}

TEST_F(ProfileJsonTest, AnEmptyBagIsWrittenAsAnEmptyArrayAndEmptiesTheBag) {
  // An empty list and an absent one mean different things: [] clears the bag, while no member at
  // all leaves it as it was. The writer must therefore not drop empty lists.
  zb saved = filled();
  saved.a.clear();
  saved.FWFK.clear();
  const std::string text = textOf(saved);
  EXPECT_NE(text.find("\"a\":[]"), std::string::npos);
  EXPECT_NE(text.find("\"FWFK\":[]"), std::string::npos);
  zb live = filled();
  // Without something in the bag beforehand, the checks below would pass even if the read did
  // nothing.
  ASSERT_FALSE(live.a.empty());
  ASSERT_TRUE(savefile::decodeOver(fileOf(saved), live, refs).ok);
  EXPECT_TRUE(live.a.empty());
  EXPECT_TRUE(live.FWFK.empty());
}

TEST_F(ProfileJsonTest, EscapedKeysAndTextsReadLikeRawOnes) {
  zb live = profile();
  // The raw literal leaves the backslashes for the JSON reader. The keys for 金币 and 品质 are
  // escaped, so member names must be unescaped before they are matched, and \/ in the sprite key
  // must become a plain slash.
  const auto r = loadText(R"({"\u91d1\u5e01":55,"a":[{"name":"\u7cbe\u826f\u94c1\u5251","\u54c1\u8d28":1,"tex":"item\/weapon2_purple"}],"unknown":{"x":[1,2]}})",
                          live);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(live.金币, 55);
  // Stops the test here if the bag is empty, before a[0] is read.
  ASSERT_EQ(live.a.size(), 1u);
  EXPECT_EQ(live.a[0].name, "精良铁剑");
  EXPECT_EQ(live.a[0].品质, zb::品质::紫);
  EXPECT_EQ(live.a[0].tex, world.assets().sprite("item/weapon2_purple"));
}

TEST_F(ProfileJsonTest, ANestedRecordIsReplacedWholeAndUnknownMembersAreIgnored) {
  // The top level merges into the live record but a nested record does not. The weapon from
  // filled() has 攻击 10 + 31 = 41 and a look; after the read both are gone, because the new weapon
  // starts from the type's defaults.
  zb live = filled();
  const auto r = loadText(R"({"武器":{"name":"新剑","tex":"item/weapon1_blue","extra":true},"zzz":1})", live);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(live.武器.name, "新剑");
  EXPECT_EQ(live.武器.攻击, 0) << "members the file lacks inside a nested record take the type's defaults";
  EXPECT_FALSE(live.武器.gobj);
  // filled() builds a second bag, which still compares equal because the same sprite and look keys
  // give equal references.
  EXPECT_EQ(live.a, filled().a) << "members absent at the top keep their values";
}

TEST_F(ProfileJsonTest, ReferencesInOtherFormsStillResolve) {
  // Other tools write {"instanceID": N}: 0 is empty; another number is taken from the catalogue entry
  // with the same name and quality, else shown as the missing sprite so that the slot stays occupied.
  const auto& catalogue = world.assets().load<game::zbk>(game::records::kCatalogue)->zb;
  // The text below writes quality 0, so the match depends on this first entry having that quality.
  const zb::zzb& known = catalogue[0];
  zb live = profile();
  // The name is pasted in unescaped, which works as long as it contains no quote or backslash.
  const std::string text = std::string(R"({"武器":{"name":")") + known.name + R"(","品质":0,"tex":{"instanceID":4242},"gobj":{"instanceID":77}},)" +
                           R"("衣服":{"name":"not in the catalogue","tex":{"instanceID":-9},"gobj":null},)" +
                           R"("裤子":{"name":"x","tex":{"instanceID":0},"gobj":""},)" +
                           R"("手套":{"name":"y","tex":null},)" +
                           R"("FW1":{"name":"迅捷符文·一阶","品质":0,"tex":{"instanceID":5},"安装":true}})";
  const auto r = loadText(text, live);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(live.武器.tex, known.tex);
  EXPECT_EQ(live.武器.gobj, known.gobj);
  ASSERT_NE(live.衣服.tex, nullptr) << "a slot that was occupied stays occupied";
  EXPECT_EQ(game::keyOf(live.衣服.tex), game::kMissingSprite);
  EXPECT_EQ(live.裤子.tex, nullptr);
  EXPECT_EQ(live.手套.tex, nullptr);
  // The prefix "rune/" is five characters long, hence the 5.
  EXPECT_EQ(game::keyOf(live.FW1.tex).substr(0, 5), "rune/") << "runes resolve from the rune catalogue";
  // Only 衣服 counts. Its number -9 has no catalogue match, whereas 0, null and the empty string
  // mean no reference at all, and the weapon and rune were both found.
  EXPECT_EQ(r.notes.unmatchedReferences, 1);
}

TEST_F(ProfileJsonTest, ALookWithNoTemplateBuildsNothingIsCountedAndIsSavedBackAsItWas) {
  zb live = profile();
  const auto r = loadText(
      R"({"武器":{"name":"a","tex":"item/weapon1_blue","gobj":"looks/none_such"},)"
      R"("a":[{"name":"b","gobj":"looks/clothes_blue"},{"name":"c","gobj":"looks/from_a_later_build"}]})",
      live);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_NE(live.武器.tex, nullptr);
  EXPECT_FALSE(live.武器.gobj) << "no template: no look is built";
  // The two are looks/none_such and looks/from_a_later_build; looks/clothes_blue was added in
  // SetUp and resolves.
  EXPECT_EQ(r.notes.unknownLooks, 2);
  // The text puts the weapon first, so this result shows that members are read in the record's
  // field order and not in the order of the text.
  EXPECT_EQ(r.notes.firstUnknownLook, "looks/from_a_later_build") << "the bag comes before the weapon";
  ASSERT_EQ(live.a.size(), 2u);
  EXPECT_TRUE(live.a[0].gobj);

  const std::string saved = textOf(live);
  // The reference tests as empty but still carries its key, which is what lets the writer put back
  // a look that this world cannot build.
  EXPECT_NE(saved.find(R"("gobj":"looks/none_such")"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("gobj":"looks/from_a_later_build")"), std::string::npos);
  EXPECT_NE(saved.find(R"("gobj":"looks/clothes_blue")"), std::string::npos);
  zb again = profile();
  ASSERT_TRUE(loadText(saved, again).ok);
  EXPECT_EQ(again, live) << "and reads back the same";
}

// The stand-in for an icon that could not be recovered is drawn, never saved under its own made-up
// key: the file says "set, but unresolved", so the slot stays occupied after any number of saves and
// a later build with a matching catalogue entry still recovers it.
TEST_F(ProfileJsonTest, TheMissingIconStandInIsNeverSaved) {
  zb live = profile();
  const auto r = loadText(R"({"衣服":{"name":"not in the catalogue","tex":{"instanceID":4242}},)"
                          R"("手套":{"name":"old build","tex":"ui/missing"}})",
                          live);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_NE(live.衣服.tex, nullptr);
  EXPECT_EQ(game::keyOf(live.衣服.tex), game::kMissingSprite) << "shown as missing";
  EXPECT_EQ(live.手套.tex, live.衣服.tex) << "the key older builds saved is the same stand-in";
  EXPECT_EQ(r.notes.unmatchedReferences, 2);
  // The second round saves a profile that itself came from a save, so an icon lost only on the
  // second pass would be caught too.
  for (int round = 0; round < 2; ++round) {
    const std::string saved = textOf(live);
    EXPECT_EQ(saved.find(game::kMissingSprite), std::string::npos) << saved;
    zb again = profile();
    const auto back = loadText(saved, again);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_NE(again.衣服.tex, nullptr) << "the slot stays occupied";
    EXPECT_EQ(again, live);
    live = again;
  }
  // An item of the catalogue saved with the stand-in gets its real icon back.
  const auto& known = world.assets().load<game::zbk>(game::records::kCatalogue)->zb[0];
  live.武器 = known;
  // Name and quality stay those of the catalogue entry, and these are what the reader looks up;
  // only the icon is replaced.
  live.武器.tex = world.assets().sprite(game::kMissingSprite);
  zb again = profile();
  ASSERT_TRUE(loadText(textOf(live), again).ok);
  EXPECT_EQ(again.武器.tex, known.tex);
}

TEST_F(ProfileJsonTest, TextsAtEachLengthFieldSizeReadBack) {
  // 127 and 128 bytes straddle the one- and two-byte length field, 16383 and 16384 the two- and three-byte.
  for (std::size_t n : {127u, 128u, 16383u, 16384u, 100000u}) {
    SCOPED_TRACE(n);
    std::string text = "{\"金币\":5,\"a\":[]";
    // Pads with spaces, which JSON allows between tokens, and leaves one byte for the closing
    // brace. The opening part is 18 bytes, so n = 127 takes 108 spaces: 18 + 108 + 1 = 127. A
    // length below 19 would make the unsigned subtraction wrap round.
    text += std::string(n - text.size() - 1, ' ');
    text += '}';
    ASSERT_EQ(text.size(), n);
    zb live = filled();
    const std::string file = eng::nrbf::encodeString(text);
    // encodedSize has to agree with the bytes really produced at each step of the length field,
    // which holds seven bits per byte.
    EXPECT_EQ(file.size(), eng::nrbf::encodedSize(n));
    const auto r = savefile::decodeOver(file, live, refs);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(live.金币, 5);
    EXPECT_TRUE(live.a.empty());
  }
  zb live = filled();
  EXPECT_FALSE(savefile::decodeOver(eng::nrbf::encodeString(""), live, refs).ok) << "an empty text is no profile";
  EXPECT_EQ(live, filled());
}

// A profile of awkward texts and numbers: every escape, every control character, raw DEL, two-, three-
// and four-byte characters, ill-formed UTF-8 of each kind, specials at every offset of an eight-byte
// word, the integer extremes and the digit-count edges, enumerations outside their members, an unknown
// look key and the missing-icon stand-in.
zb awkward(game::SpriteRef weirdSprite, game::SpriteRef missing) {
  // The NUL is built as a one-character string because a literal holding only NUL would convert to
  // an empty one.
  const std::string specials[] = {"\"", "\\", "\n", std::string(1, '\0'), "\x1f", "\x7f", "é", "中", "😀", "\xff",
                                  "\xe7\x81", "\x80"};
  const std::int32_t numbers[] = {0, 9, 10, 99, 100, 999, 1000, 12345, 999999, 1000000, 123456789,
                                  std::numeric_limits<std::int32_t>::max(), -1, -9, -10, -99, -100,
                                  -123456789, std::numeric_limits<std::int32_t>::min() + 1,
                                  std::numeric_limits<std::int32_t>::min()};
  // Starts from the type's defaults and not from the stored profile, so the fixture text does not
  // depend on what that record holds. Changing any value or formula here changes the expected text
  // as well.
  zb p;
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  p.礼包 = {{true, "\"\\/\b\f\n\r\t"}, {false, controls}, {true, ""}, {false, "新手礼包"}};
  std::size_t n = 0;
  // Nineteen offsets cover two full eight-byte words and three bytes more. With twelve specials
  // each, this makes 228 items, numbered by n.
  for (std::size_t at = 0; at < 19; ++at) {
    for (const std::string& s : specials) {
      zb::zzb i;
      // The a's place the special at byte number at, and zero to ten b's vary how much follows it.
      i.name = std::string(at, 'a') + s + std::string(n % 11, 'b');
      i.词条 = std::string(n % 5, 'x') + "套装（" + s + "）" + std::string(at, 'y');
      // The eight indexes into numbers use different offsets from n (0, 3, 7, 11, 13, 17, 5 and
      // 1), so with twenty entries no two of these fields in one item get the same value. A writer
      // that swapped two of them would change the text.
      i.攻击 = numbers[n % std::size(numbers)];
      i.吸血 = numbers[(n + 3) % std::size(numbers)];
      i.移动 = numbers[(n + 7) % std::size(numbers)];
      i.击退 = numbers[(n + 11) % std::size(numbers)];
      i.冷却 = numbers[(n + 13) % std::size(numbers)];
      i.护甲 = numbers[(n + 17) % std::size(numbers)];
      i.装备等级 = numbers[(n + 5) % std::size(numbers)];
      i.s = static_cast<zb::s>(numbers[(n + 1) % std::size(numbers)]);
      // Runs from 0 to 5, so 4 and 5 fall outside the four named qualities.
      i.品质 = static_cast<zb::品质>(n % 6);
      i.tex = n % 3 == 0 ? nullptr : n % 3 == 1 ? weirdSprite : missing;
      // One item in four gets an unknown look; the others keep an empty one.
      if (n % 4 == 1) i.gobj = game::LookRef::unknown("looks/" + s + "odd");
      p.a.push_back(i);
      ++n;
    }
  }
  const std::string illFormed[] = {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf5\x80",
                                   "\xf0\x9f\x98", "a\xc2", "\x01\xff\"", "中\xe4\xb8", "\xe4\xb8中", "\xf8\x88\x80\x80\x80"};
  for (const std::string& s : illFormed) {
    FWk1::zzb r;
    r.name = s;
    r.词条 = "冷却 +" + s + "\t";
    // n continues from the items and moves on inside this line, so LV takes the following number.
    // The first rune has n = 228: 冷却 is numbers[8] = 999999, then n is 229 and LV is numbers[9] =
    // 1000000.
    r.冷却 = numbers[n++ % std::size(numbers)];
    r.LV = numbers[n % std::size(numbers)];
    r.品质 = static_cast<FWk1::品质>(numbers[(n + 2) % std::size(numbers)]);
    r.安装 = n % 2 == 0;
    r.tex = weirdSprite;
    r.gobj = game::LookRef::unknown(s);
    p.FWFK.push_back(r);
  }
  p.FW1 = p.FWFK[0];
  p.FW10 = p.FWFK[3];
  // Items 5 and 17 both have an unknown look and the missing-icon sprite, so the equipped slots
  // are written with those cases as well as the bag.
  p.武器 = p.a[5];
  p.项链 = p.a[17];
  p.金币 = std::numeric_limits<std::int32_t>::max();
  p.体力 = std::numeric_limits<std::int32_t>::min();
  p.lv = -1;
  p.装备格 = false;
  p.背景音乐 = false;
  return p;
}

// The text of that profile is exactly what the game has always written for it (the fixture), and so is
// the file around it; it reads back to the profile with every ill-formed byte repaired.
TEST_F(ProfileJsonTest, AwkwardTextsAndNumbersAreWrittenExactlyAsBefore) {
  // The sprite key itself holds a backslash, a quote and a newline, so keys need the same escaping
  // as other texts.
  const zb p = awkward(world.assets().sprite("odd\\sprite\"key\n"), world.assets().sprite(game::kMissingSprite));
  const std::string text = textOf(p);
  // Opened in binary so that no platform translates line ends; the comparison is byte for byte.
  std::ifstream in(std::string(HUOYAN_SOURCE_DIR) + "/tests/fixtures/save/awkward-profile.txt", std::ios::binary);
  ASSERT_TRUE(in) << "the fixture is missing";
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, expected);
  EXPECT_EQ(fileOf(p), eng::nrbf::encodeString(expected));
  // Buffers reused from other saves write the same bytes: the text starts where the last one did, so it
  // moves when its length field is longer (this text takes three bytes, filled()'s two) or shorter.
  std::string reusedText(300000, 'z'), reusedBytes(5, 'z');
  // If both texts had length fields of equal size, the calls below would never make the text move
  // within the buffer.
  ASSERT_NE(eng::nrbf::prefixSize(textOf(filled()).size()), eng::nrbf::prefixSize(expected.size()));
  // The order matters: the short profile, the long one, the long one again, then the short one.
  // The buffer is thus reused when growing, at the same size and when shrinking, and leftover
  // bytes of a longer save must not remain at the end.
  savefile::encode(filled(), reusedBytes);
  EXPECT_EQ(reusedBytes, fileOf(filled()));
  savefile::encode(p, reusedBytes);
  EXPECT_EQ(reusedBytes, eng::nrbf::encodeString(expected));
  savefile::encode(p, reusedBytes);
  EXPECT_EQ(reusedBytes, eng::nrbf::encodeString(expected));
  savefile::encode(filled(), reusedBytes);
  EXPECT_EQ(reusedBytes, eng::nrbf::encodeString(textOf(filled())));
  // writeText must replace the buffer's contents, not append to them; a leftover z would fail the
  // comparison.
  savefile::writeText(p, reusedText);
  EXPECT_EQ(reusedText, expected);
  savefile::writeText(filled(), reusedText);
  EXPECT_EQ(reusedText, textOf(filled()));

  zb back = profile();
  const auto r = savefile::decodeOver(fileOf(p), back, refs);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(back.a.size(), p.a.size());
  EXPECT_EQ(back.a[0].name, p.a[0].name);
  // Item 3 has offset 0, the NUL as its special and 3 % 11 = 3 b's. The NUL must not cut the name
  // short.
  EXPECT_EQ(back.a[3].name, std::string(1, '\0') + std::string(3, 'b'));
  EXPECT_EQ(back.金币, p.金币);
  EXPECT_EQ(back.体力, p.体力);
  EXPECT_EQ(back.FWFK[0].name, "\xEF\xBF\xBD\xEF\xBF\xBD") << "each ill-formed byte reads back as U+FFFD";
  // The files are compared and not the profiles: reading repairs ill-formed bytes, so the records
  // differ, yet both are written the same way.
  EXPECT_EQ(fileOf(back), fileOf(p)) << "what was read writes the same file";
}

// Every bad file: the read is refused with a reason and no field of the profile changes.
TEST_F(ProfileJsonTest, BadFilesChangeNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  // a fragment of the message
  };
  const zb base = filled();
  const std::string good = fileOf(base);
  const std::string text = textOf(base);
  auto stream = [](const std::string& t) { return eng::nrbf::encodeString(t); };
  // Two hundred thousand open brackets: a reader that called itself for each level could run out
  // of stack before it refused the text.
  std::string deep(200000, '[');
  // Rows that replace a byte keep the stream's length, as in substr(0, 17) + one byte +
  // substr(18), so nothing else is wrong with it. Rows built with withMember have one bad member
  // in an otherwise good profile. The value 4294967296 is 2^32, which would become a valid 0 if it
  // were cut to 32 bits. 摇杆 is the last field, so its row fails after all the others have been
  // read.
  const Case cases[] = {
      {"empty file", "", "truncated"},
      {"plain JSON, not a stream", text, "not a serialization stream"},
      {"truncated stream", good.substr(0, good.size() / 2), "truncated"},
      {"last byte missing", good.substr(0, good.size() - 1), "MessageEnd"},
      {"root is not a string", good.substr(0, 17) + "\x05" + good.substr(18), "root object is not a string"},
      {"invalid UTF-8", good.substr(0, 40) + "\xff" + good.substr(41), "UTF-8"},
      {"not JSON", stream("{\"lv\":3,"), "not valid JSON"},
      {"JSON array", stream("[1,2,3]"), "not a JSON object"},
      {"JSON string", stream("\"zb\""), "not a JSON object"},
      {"deeply nested, cut off", stream(deep), "not valid JSON"},
      {"deeply nested array", stream(deep + std::string(deep.size(), ']')), "not a JSON object"},
      {"deeply nested bad member", stream("{\"a\":" + deep + std::string(deep.size(), ']') + "}"), "\"a[0]\""},
      {"integer as text", stream(withMember(base, "lv", "\"3\"")), "\"lv\""},
      {"integer with a fraction", stream(withMember(base, "金币", "1.5")), "\"金币\" should be a 32-bit integer but is 1.5, not a whole number"},
      {"integer too large", stream(withMember(base, "金币", "3000000000")), "\"金币\" should be a 32-bit integer but is 3000000000, too large (at most 2147483647)"},
      {"integer too small", stream(withMember(base, "体力", "-2147483649")), "\"体力\" should be a 32-bit integer but is -2147483649, too small"},
      {"integer far too large", stream(withMember(base, "lv", "1e30")), "\"lv\" should be a 32-bit integer but is 1e+30, too large"},
      {"enumeration too large", stream(withMember(base, "项链", R"({"品质":4294967296})")), "\"项链.品质\" should be an enumeration value (32-bit integer) but is 4294967296, too large"},
      {"boolean as number", stream(withMember(base, "装备格", "1")), "\"装备格\""},
      {"list as object", stream(withMember(base, "a", "{}")), "\"a\""},
      {"list of numbers", stream(withMember(base, "FWFK", "[1]")), "\"FWFK[0]\""},
      {"record as array", stream(withMember(base, "衣服", "[]")), "\"衣服\""},
      {"bad member deep in the bag", stream(withMember(base, "a", R"([{"name":"ok"},{"name":5}])")), "\"a[1].name\""},
      {"flag of a gift pack", stream(withMember(base, "礼包", R"([{"b":"yes"}])")), "\"礼包[0].b\""},
      {"sprite as number", stream(withMember(base, "武器", R"({"tex":12})")), "\"武器.tex\""},
      {"sprite object without id", stream(withMember(base, "武器", R"({"tex":{"id":1}})")), "\"武器.tex\""},
      {"enumeration as text", stream(withMember(base, "项链", R"({"s":"项链"})")), "\"项链.s\""},
      {"bad member after good ones", stream(withMember(base, "摇杆", "\"on\"")), "\"摇杆\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each case, so a profile changed by one case cannot affect the next.
    zb live = base;
    const auto r = savefile::decodeOver(c.bytes, live, refs);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    // base differs from the defaults in most places, so both a partial read and a reset to
    // defaults would be noticed.
    EXPECT_EQ(live, base);
  }
}

}  // namespace
