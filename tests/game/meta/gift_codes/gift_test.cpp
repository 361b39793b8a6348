// The gift screen's confirm on the real records and save file: each code once per profile, exact matches
// only, the restore code, a save after every confirm, and the code table itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "content/content.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/zb.h"
#include "game/meta/gift_codes/Libao.h"
#include "game/meta/gift_codes/gift_codes.h"
#include "game/tools/test_oi.h"
#include "support/fixture.h"

namespace {

using game::GiftCodes;
using game::Libao;
using game::zb;

// Types codes into a label, presses confirm on a gift screen built by hand, and compares the
// profile, the notices and the save file. The tests take the real codes from the loaded table by
// number, and the enum names the numbers they use. Confirms within a test build on one another,
// because a claimed pack stays claimed in the profile until the restore code clears it. The last
// test needs no screen: it feeds lines of its own to the table in a bare world.
enum Code { kStarter = 0, kClassic = 1, kGoldCode = 2, kEquip1 = 3, kEquip5 = 7, kRune1 = 9, kRestore = 14 };

zb::zzb item(const char* name) {
  zb::zzb z;
  z.name = name;
  z.攻击 = 3;
  return z;
}

class GiftTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    scene("gift", [this](eng::World& w) {
      profile = w.assets().load<zb>(game::records::kProfile);
      auto& saver = w.create("save");
      saver.add<game::save>().a = profile;
      label = &w.create("typed");
      label->add<eng::ui::Element>();
      label->add<eng::ui::Text>();
      notices = &w.create("notices");
      // Made as a template and not as a child of the notices entity, so the count of notices
      // starts at 0.
      notice = &w.assets().templates().make("notice");
      auto& e = w.create("gift");
      lb = &e.add<Libao>();
      lb->zzb = profile;
      lb->text = *label;
      lb->save = saver;
      lb->wnzi = notice;
      lb->wenzipos = *notices;
      // The starter pack gets two items and the classic pack is left empty, which lets one test
      // claim a pack that grants nothing.
      lb->新手礼包1 = {item("新手剑"), item("新手甲")};
      lb->装备礼包51 = {item("远古护符")};
      lb->符文礼包11.resize(1);
      lb->符文礼包11[0].name = "攻击符文";
      auto& reset = e.add<game::test_oi>();
      reset.zb = profile;
      reset.zb1 = w.assets().load<zb>(game::records::kDefaultProfile);
      reset.save = saver;
    });
    frames(1);
    codes = &world.service<GiftCodes>();
  }

  // Types the text and presses confirm; returns whether the save file changed on disk.
  void confirm(const std::string& typed) {
    label->get<eng::ui::Text>()->text = typed;
    lb->ischuxian();
    frames(1);
  }
  std::string code(int k) const { return codes->code(k); }
  std::size_t noticeCount() const { return notices->transform().childCount(); }
  std::filesystem::path saveFile() const { return dir.path() / "gamesave" / "inventory.txt"; }
  // What the file holds, read into a fresh profile.
  zb onDisk() {
    // A copy, because loading writes through the save component's pointer. Reading into the shared
    // default record would overwrite the very values the restore test compares against.
    zb read = *world.assets().load<zb>(game::records::kDefaultProfile);
    auto& s = world.create("reader").add<game::save>();
    s.a = &read;
    s.loadinggame();
    return read;
  }

  zb* profile = nullptr;
  eng::Entity* label = nullptr;
  eng::Entity* notices = nullptr;
  eng::Entity* notice = nullptr;
  Libao* lb = nullptr;
  GiftCodes* codes = nullptr;
};

TEST_F(GiftTest, EveryCodeOfTheTableIsThereAndWellFormed) {
  for (int k = 0; k < GiftCodes::kCount; ++k) {
    SCOPED_TRACE(std::string(GiftCodes::kFields[static_cast<std::size_t>(k)]));
    EXPECT_EQ(static_cast<int>(code(k).size()), GiftCodes::kLengths[static_cast<std::size_t>(k)]);
  }
  EXPECT_FALSE(world.log().contains("CODES:"));
  // Codes are never written to the log.
  for (int k = 0; k < GiftCodes::kCount; ++k) EXPECT_FALSE(world.log().contains(code(k)));
}

TEST_F(GiftTest, TheStarterPackOnceThenNothingButASave) {
  // Taken first, so the test does not depend on the bag starting empty.
  std::size_t bag = profile->a.size();
  confirm(code(kStarter));
  ASSERT_EQ(profile->a.size(), bag + 2);
  EXPECT_EQ(profile->a[bag].name, "新手剑");
  EXPECT_TRUE(profile->礼包[0].b);
  // One notice for the whole pack, though it holds two items.
  EXPECT_EQ(noticeCount(), 1u);
  EXPECT_TRUE(world.log().contains("新手甲"));
  EXPECT_EQ(onDisk().a.size(), bag + 2);

  // With the file gone, only a save made by the second confirm can bring it back.
  std::filesystem::remove(saveFile());
  confirm(code(kStarter));
  EXPECT_EQ(profile->a.size(), bag + 2);
  EXPECT_EQ(noticeCount(), 1u);
  EXPECT_TRUE(std::filesystem::exists(saveFile())) << "a used code still saves";
}

TEST_F(GiftTest, OnlyTheExactTextGrants) {
  std::string gold = code(kGoldCode);
  std::string lower = gold, upper = gold;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // If the code is already all lower case, lowering it changes nothing and would put the right
  // code among the misses; the upper-case form is used then. The long text ends in the real code,
  // so matching only the end is not enough either.
  const std::string nearMisses[] = {"",          gold + " ", " " + gold, gold.substr(1),
                                    gold + "x",  lower == gold ? upper : lower, std::string(100000, 'A') + gold};
  int before = profile->金币;
  for (const std::string& typed : nearMisses) {
    SCOPED_TRACE(typed.size() > 40 ? "a very long text" : typed);
    std::filesystem::remove(saveFile());
    confirm(typed);
    EXPECT_EQ(profile->金币, before);
    EXPECT_EQ(noticeCount(), 0u);
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
  }
  // The seven misses have not used the code up: the exact text still pays its 100.
  confirm(gold);
  EXPECT_EQ(profile->金币, before + 100);
  EXPECT_TRUE(world.log().contains("金钱+100"));
  confirm(gold);
  EXPECT_EQ(profile->金币, before + 100) << "the gold pack pays once";
}

TEST_F(GiftTest, RandomTextsAndOneLetterChangesGrantNothing) {
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 rng(5);
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
  zb before = *profile;
  lb->save = nullptr;  // ten thousand saves would only be slow
  for (int i = 0; i < 10000; ++i) {
    std::string s(rng() % 24, ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    label->get<eng::ui::Text>()->text = s;
    lb->ischuxian();
  }
  for (int k = 0; k < GiftCodes::kCount; ++k)
    for (std::size_t at = 0; at < code(k).size(); ++at) {
      std::string near = code(k);
      // A 'z' becomes 'y' and any other character becomes 'z', so the result always differs from
      // the code in exactly one place.
      near[at] = near[at] == 'z' ? 'y' : 'z';
      label->get<eng::ui::Text>()->text = near;
      lb->ischuxian();
    }
  // Comparing whole profiles also catches a claim flag set without any reward, which checking the
  // gold alone would miss.
  EXPECT_EQ(*profile, before);
  EXPECT_EQ(noticeCount(), 0u);
}

TEST_F(GiftTest, PacksKeepPositionsOfTheirOwnAndEmptyPacksStillClaim) {
  confirm(code(kEquip5));
  // Claim flags have an order of their own: code 7 sets flag 12 and code 9 sets flag 7, while
  // codes 0 and 1 keep their numbers.
  EXPECT_TRUE(profile->礼包[12].b);
  EXPECT_EQ(profile->a.back().name, "远古护符");
  confirm(code(kClassic));  // an empty pack
  EXPECT_TRUE(profile->礼包[1].b);
  EXPECT_EQ(noticeCount(), 2u);
  confirm(code(kRune1));
  EXPECT_TRUE(profile->礼包[7].b);
  EXPECT_EQ(profile->FWFK.back().name, "攻击符文");
  // A full bag takes the whole pack.
  profile->a.resize(20);
  confirm(code(kStarter));
  EXPECT_EQ(profile->a.size(), 22u);
  int claimed = 0;
  for (auto& f : profile->礼包) claimed += f.b;
  // Flags 12, 1, 7 and 0, one for each confirm above; a confirm that set a second flag would show
  // here.
  EXPECT_EQ(claimed, 4);
}

TEST_F(GiftTest, TheRestoreCodePutsTheDefaultsBackAndPacksCanBeClaimedAgain) {
  // Two packs are claimed first so that the restore has items, gold and claim flags to undo.
  confirm(code(kStarter));
  confirm(code(kGoldCode));
  profile->lv = 9;
  profile->背景音乐 = false;
  profile->syear = 2026;
  confirm(code(kRestore));
  const zb& defaults = *world.assets().load<zb>(game::records::kDefaultProfile);
  EXPECT_EQ(profile->金币, defaults.金币);
  EXPECT_EQ(profile->lv, defaults.lv);
  EXPECT_EQ(profile->a, defaults.a);
  EXPECT_EQ(profile->礼包, defaults.礼包);
  EXPECT_FALSE(profile->背景音乐) << "settings stay";
  EXPECT_EQ(profile->syear, 2026) << "the stamina stamp stays";
  EXPECT_EQ(onDisk().金币, defaults.金币);
  // This code was already used above; it pays again because the restore put the claim flags back
  // as well.
  confirm(code(kGoldCode));
  EXPECT_EQ(profile->金币, defaults.金币 + 100);
}

TEST(GiftCodeTable, BadLinesAreLeftOutAndNamedWithoutTheirValues) {
  eng::World world;
  world.log().setEcho(false);
  auto& codes = world.service<GiftCodes>();
  // Lines go by field name, not by position: 还原 comes third here but is code 14. One value is too
  // short, one holds a '!' and one is in capitals; the good fourth line must still be read after
  // them.
  codes.loadText("新手礼包 = abc\n金钱礼包 = AAAAAAAAAAAAAA!\n还原 = ABCDEFGHIJKLMNOPQ\n经典礼包 = abcdefghij12345\n");
  EXPECT_TRUE(codes.code(0).empty());
  EXPECT_TRUE(codes.code(2).empty());
  EXPECT_TRUE(codes.code(14).empty()) << "the restore code is lower case";
  EXPECT_EQ(codes.code(1), "abcdefghij12345");
  EXPECT_TRUE(world.log().contains("新手礼包"));
  EXPECT_FALSE(world.log().contains("AAAAAAAAAAAAAA!"));
  EXPECT_FALSE(codes.matches(0, "")) << "an absent code matches nothing, not even an empty text";
}

}  // namespace
