// The records' shape: defaults of the stored profile, one instance per path, value equality.
#include <algorithm>
#include <fstream>

#include "data_fixture.h"
#include "game/data/FWk1.h"
#include "game/data/MyData.h"
#include "game/data/TIanFuData.h"
#include "game/data/lv.h"
#include "game/data/record_file.h"
#include "game/data/zbk.h"

namespace {

using game::FWk1;
using game::zb;
namespace records = game::records;

using RecordsTest = test::DataTest;

// Other code keeps and compares pointers to these records, so loading a path twice must give the
// same object and not an equal copy.
TEST_F(RecordsTest, EachPathIsOneInstanceForTheProcess) {
  auto& assets = world.assets();
  EXPECT_EQ(assets.load<zb>(records::kProfile), assets.load<zb>(records::kProfile));
  EXPECT_EQ(assets.load<game::MyData>(records::kRunState), assets.load<game::MyData>(records::kRunState));
  EXPECT_EQ(assets.load<game::lv>(records::kLevelTable), assets.load<game::lv>(records::kLevelTable));
  EXPECT_EQ(assets.load<game::zbk>(records::kCatalogue), assets.load<game::zbk>(records::kCatalogue));
  EXPECT_EQ(assets.load<FWk1>(records::kRuneCatalogue), assets.load<FWk1>(records::kRuneCatalogue));
  EXPECT_EQ(assets.load<game::TIanFuData>(records::kTalents), assets.load<game::TIanFuData>(records::kTalents));
  // The reset's default profile is a second record of the same type with the same stored values.
  zb* live = assets.load<zb>(records::kProfile);
  zb* defaults = assets.load<zb>(records::kDefaultProfile);
  ASSERT_NE(live, defaults);
  EXPECT_EQ(*live, *defaults);
  // Changing one record shows that the two share no storage; equal values alone would not prove
  // it.
  live->金币 += 5;
  EXPECT_NE(live->金币, defaults->金币);
  // A record whose file fails to load still comes back, filled with defaults, so the log is what
  // shows that all of them were really read.
  EXPECT_EQ(errorCount(), 0) << lastError();
}

TEST_F(RecordsTest, AFreshProfileIsANewPlayer) {
  const zb& p = profile();
  EXPECT_TRUE(p.装备格);
  EXPECT_EQ(p.lv, 0);
  EXPECT_EQ(p.lvint, 0);
  EXPECT_EQ(p.体力, 10);
  EXPECT_GT(p.金币, 0);
  EXPECT_TRUE(p.a.empty());
  EXPECT_TRUE(p.FWFK.empty());
  EXPECT_TRUE(p.背景音乐 && p.音效 && p.摇杆);
  // One claim flag per position that the gift codes use: 0 to 11, then 12 and 13.
  ASSERT_EQ(p.礼包.size(), 14u);
  for (const auto& flag : p.礼包) EXPECT_FALSE(flag.b);
  EXPECT_EQ(p.礼包[12].name, "装备礼包5");
  EXPECT_EQ(p.礼包[13].name, "装备礼包6");
  // Empty slots: no tex (that is what "empty" means), no stats, each record of its own slot.
  const zb::zzb* slots[] = {&p.衣服, &p.武器, &p.裤子, &p.手套, &p.鞋子, &p.项链};
  // The array is in the order of the slot enumeration, which lets k serve both as index and as
  // expected value of s.
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(slots[k]->tex, nullptr);
    EXPECT_FALSE(slots[k]->gobj);
    EXPECT_EQ(static_cast<int>(slots[k]->s), k);
    EXPECT_EQ(slots[k]->攻击 + slots[k]->吸血 + slots[k]->移动 + slots[k]->击退 + slots[k]->冷却 + slots[k]->护甲, 0);
  }
  const FWk1::zzb* sockets[] = {&p.FW1, &p.FW2, &p.FW3, &p.FW4, &p.FW5, &p.FW6, &p.FW7, &p.FW8, &p.FW9, &p.FW10};
  for (const FWk1::zzb* s : sockets) {
    EXPECT_FALSE(s->安装);
    EXPECT_EQ(s->攻击 + s->吸血 + s->移动 + s->击退 + s->冷却 + s->护甲, 0);
  }
}

TEST_F(RecordsTest, ABuiltProfileHasRoomInItsBag) {
  // Checks the type's own default, with no stored record involved: code that builds a profile from
  // nothing also starts with this flag set.
  EXPECT_TRUE(zb{}.装备格);
}

TEST_F(RecordsTest, RemovingByValueTakesTheFirstEqualEntry) {
  std::vector<zb::zzb> bag;
  zb::zzb a = item("铁剑", zb::s::武器, zb::品质::紫, 3, "item/weapon1_purple");
  zb::zzb b = a;
  b.攻击 += 1;
  // a has 攻击 10 + 3 = 13 and b has 14, so the search skips b and stops at index 1, the first exact
  // match.
  bag = {b, a, a};
  bag[2].词条 = "marked";  // a twin except for one text: not equal
  const auto first = std::find(bag.begin(), bag.end(), a);
  // Must hold before the erase, since erasing the end iterator is undefined.
  ASSERT_EQ(first - bag.begin(), 1);
  bag.erase(first);
  ASSERT_EQ(bag.size(), 2u);
  // What remains is b and the marked twin, so exactly one entry went and the order of the rest is
  // kept.
  EXPECT_EQ(bag[0], b);
  EXPECT_EQ(bag[1].词条, "marked");
}

TEST_F(RecordsTest, EqualityComparesTextsByContentAndReferencesByIdentity) {
  zb::zzb a = item("铁剑", zb::s::武器, zb::品质::紫, 3, "item/weapon1_purple");
  zb::zzb b = a;
  b.name = std::string("铁") + "剑";  // another string object, same content
  EXPECT_EQ(a, b);
  b.tex = world.assets().sprite("item/weapon1_purple");  // the same key interns to the same sprite
  EXPECT_EQ(a, b);
  b.tex = world.assets().sprite("item/weapon1_red");
  EXPECT_NE(a, b);
  // Resets b so that the sprites match again; otherwise the look comparisons below would be
  // decided by the sprite.
  b = a;
  world.assets().templates().add("looks/a", [](eng::Entity&) {});
  world.assets().templates().add("looks/b", [](eng::Entity&) {});
  a.gobj = world.assets().templates().ref("looks/a");
  b.gobj = world.assets().templates().ref("looks/a");
  EXPECT_EQ(a, b);
  b.gobj = world.assets().templates().ref("looks/b");
  EXPECT_NE(a, b);

  FWk1::zzb r = rune("迅捷符文·一阶", FWk1::品质::蓝, 0, false);
  FWk1::zzb r2 = r;
  EXPECT_EQ(r, r2);
  r2.安装 = true;
  EXPECT_NE(r, r2);
}

TEST_F(RecordsTest, EnumerationsPrintAsTheirMemberNames) {
  struct Case {
    int value;
    const char* quality;
    const char* slot;
  };
  // The two enumerations end at different values: 4 is no quality but is still a slot, and 6 is
  // neither. Values outside give an empty string and not null, which EXPECT_STREQ tells apart.
  const Case cases[] = {{0, "蓝", "衣服"}, {1, "紫", "武器"}, {2, "橙", "裤子"}, {3, "红", "手套"},
                        {4, "", "鞋子"},   {5, "", "项链"},   {6, "", ""},       {-1, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_STREQ(game::memberName(static_cast<zb::品质>(c.value)), c.quality);
    EXPECT_STREQ(game::memberName(static_cast<FWk1::品质>(c.value)), c.quality);
    EXPECT_STREQ(game::memberName(static_cast<zb::s>(c.value)), c.slot);
  }
}

TEST_F(RecordsTest, RunStateHoldsTheTwelveEntriesInOrder) {
  const auto& md = *world.assets().load<game::MyData>(records::kRunState);
  // Guards the indexing in the loop below.
  ASSERT_GE(md.cccc.size(), 12u);
  for (int k = 0; k < game::MyData::entryCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(md.cccc[k].name, game::kEntryWords[k]);
    // Only the first entry starts at level 1; the others start at 0.
    EXPECT_EQ(md.cccc[k].lv, k == 0 ? 1 : 0);
    EXPECT_FALSE(md.cccc[k].lvup);
  }
  EXPECT_GE(md.lv.size(), 1u);
  // allskill must not exceed the number of entries in lv.
  EXPECT_LE(md.allskill, static_cast<int>(md.lv.size()));
  EXPECT_GT(md.生命, 0.0f);
  EXPECT_GT(md.boss生命, 0.0f);
  EXPECT_EQ(md.经验上线, 1.0f);
}

TEST_F(RecordsTest, BrokenAssetFilesGiveDefaultsAndOneError) {
  // A record whose file is missing or broken must not leave a half-read record behind.
  const std::string missing = dir.str() + "/nothing.json";
  const std::string broken = dir.str() + "/broken.json";
  const std::string wrong = dir.str() + "/wrong.json";
  { std::ofstream(broken) << "{\"LV\": 3, \"LV1\": [{\"lv\": 5}, "; }
  { std::ofstream(wrong) << "{\"LV\": 3, \"LV1\": [{\"lv\": \"five\"}]}"; }
  // Registering only stores the loader, which runs at the load further down. It refers to the
  // local path strings, so the load has to happen before this test returns.
  world.assets().addRecord<game::lv>("t/missing", [&](eng::World& w) { return game::loadRecordFile<game::lv>(w, missing); });
  world.assets().addRecord<game::lv>("t/broken", [&](eng::World& w) { return game::loadRecordFile<game::lv>(w, broken); });
  world.assets().addRecord<game::lv>("t/wrong", [&](eng::World& w) { return game::loadRecordFile<game::lv>(w, wrong); });
  for (const char* path : {"t/missing", "t/broken", "t/wrong"}) {
    SCOPED_TRACE(path);
    // Cleared for each path, so the count of one below belongs to this load alone.
    world.log().clearRecent();
    const game::lv* t = world.assets().load<game::lv>(path);
    ASSERT_NE(t, nullptr);
    // Both damaged files give LV as 3 before the bad part, so 0 shows that members read before the
    // failure are dropped as well.
    EXPECT_EQ(t->LV, 0);
    EXPECT_TRUE(t->LV1.empty());
    EXPECT_EQ(errorCount(), 1);
    EXPECT_NE(lastError().find("ASSET:"), std::string::npos);
  }
  // The loop ends with t/wrong, so the last error is the one that names the member of the wrong
  // type; reordering the paths would break this check.
  EXPECT_NE(lastError().find("LV1[0].lv"), std::string::npos) << lastError();
}

}  // namespace
