// The stored contents of the catalogues and tables: what the Parts that draw from them rely on.
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "data_fixture.h"
#include "game/data/FWk1.h"
#include "game/data/TIanFuData.h"
#include "game/data/candidates.h"
#include "game/data/lv.h"
#include "game/data/zbk.h"

namespace {

using game::FWk1;
using game::zb;
namespace records = game::records;

constexpr int kTopItemLevel = 50;  // the catalogues cover levels 0 to 50

// The tests read the stored records through the world's asset loader and check the properties that
// the drop and chest draws depend on.
class CatalogueTest : public test::DataTest {
 protected:
  const game::zbk& items() { return *world.assets().load<game::zbk>(records::kCatalogue); }
  const FWk1& runes() { return *world.assets().load<FWk1>(records::kRuneCatalogue); }
  const game::lv& levels() { return *world.assets().load<game::lv>(records::kLevelTable); }

  // The highest level a player can hold: the first one whose threshold cannot be reached.
  int topLevel() {
    // Entry k is the threshold for leaving level k, and the largest int32 marks one that cannot be
    // reached. Thresholds of 10, 30 and that maximum give a top level of 2.
    const auto& t = levels().LV1;
    for (std::size_t k = 0; k < t.size(); ++k)
      if (t[k].lv == std::numeric_limits<std::int32_t>::max()) return static_cast<int>(k);
    // Without such a marker the last index is the top level.
    return static_cast<int>(t.size()) - 1;
  }
};

TEST_F(CatalogueTest, CommittedFilesMatchTheirGenerator) {
  // The script's output is thrown away; only its exit status decides the result.
  const std::string cmd = std::string("python3 ") + HUOYAN_SOURCE_DIR + "/assets/generate_records.py --check >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  // A shell exits with 127 when it cannot find the command, which says nothing about the records,
  // so the test is skipped. WEXITSTATUS has meaning only after WIFEXITED holds, hence the order of
  // the checks.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) GTEST_SKIP() << "no python3 to run the generator";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "assets/records/ differs from assets/generate_records.py: run the script and commit its output";
}

// Loading is what reports errors, so the returned records are ignored and the error count is read
// once, after all four.
TEST_F(CatalogueTest, FilesLoadWithoutErrors) {
  items();
  runes();
  levels();
  world.assets().load<game::TIanFuData>(records::kTalents);
  EXPECT_EQ(errorCount(), 0) << lastError();
}

TEST_F(CatalogueTest, DropPoolHasTwoBluesForEveryReachableLevel) {
  const auto& zb = items().zb;
  // The loops below index the first 100 entries directly, so a shorter catalogue has to end the
  // test here.
  ASSERT_GE(zb.size(), 100u);
  const int top = topLevel();
  EXPECT_GE(top, 47) << "stage 48 needs level 47";
  // Reading a level that has no blue item creates a zero count, so a gap fails the check below
  // with its level named.
  std::map<int, int> blues;
  std::set<int> firstSlots;
  for (std::size_t i = 0; i < 100; ++i)
    if (zb[i].品质 == zb::品质::蓝) ++blues[zb[i].装备等级];
  for (int level = 0; level <= top; ++level) {
    EXPECT_GE(blues[level], 2) << "level " << level;
    // The run end always drops the first blue candidate: it should not always be the same slot.
    for (std::size_t i = 0; i < 100; ++i)
      if (zb[i].品质 == zb::品质::蓝 && zb[i].装备等级 == level) {
        firstSlots.insert(static_cast<int>(zb[i].s));
        break;
      }
  }
  EXPECT_EQ(firstSlots.size(), 6u) << "every slot is the run-end drop at some level";
}

TEST_F(CatalogueTest, EverySlotQualityAndLevelHasAnItem) {
  // The pointers lead into the loaded catalogue, which does not change during the test. If two
  // items share slot, quality and level, emplace keeps the first.
  std::map<std::tuple<int, int, int>, const zb::zzb*> seen;
  for (const auto& e : items().zb) {
    EXPECT_FALSE(e.name.empty());
    EXPECT_NE(e.tex, nullptr) << e.name;
    EXPECT_FALSE(e.词条.empty());
    seen.emplace(std::tuple(static_cast<int>(e.s), static_cast<int>(e.品质), e.装备等级), &e);
  }
  for (int s = 0; s < 6; ++s)
    for (int q = 0; q < 4; ++q)
      for (int level = 0; level <= kTopItemLevel; ++level) {
        // A missing combination comes back as null. Slots, qualities and levels are visited upward
        // and each is asserted, so the lookups of level - 1 and q - 1 below reach only entries
        // already known to exist.
        const auto at = [&](int slot, int quality, int lv) { return seen[std::tuple(slot, quality, lv)]; };
        ASSERT_NE(at(s, q, level), nullptr) << "slot " << s << " quality " << q << " level " << level;
        const zb::zzb& e = *at(s, q, level);
        // Stats grow with level and with quality.
        if (level > 0) {
          // Neighbouring levels may tie, so this only forbids a drop; the growth across the whole
          // range is checked after the loops.
          EXPECT_GE(e.攻击, at(s, q, level - 1)->攻击);
        }
        if (q > 0) {
          const zb::zzb& lower = *at(s, q - 1, level);
          // Quality must raise the sum strictly. The two stats are added so that an item whose
          // strength lies in only one of them still counts.
          EXPECT_GT(e.攻击 + e.吸血, lower.攻击 + lower.吸血);
        }
      }
  // Growth over the whole range is real, not a rounding artefact.
  const int weaponTop = seen[std::tuple(1, 0, 50)]->攻击, weaponBottom = seen[std::tuple(1, 0, 0)]->攻击;
  EXPECT_GT(weaponTop, 4 * weaponBottom);
}

TEST_F(CatalogueTest, ChestsHaveCandidatesToDrawAtEveryLevel) {
  // The equipment chest never draws the last candidate, the rune chest neither the first nor the last.
  std::map<std::pair<int, int>, int> itemCount, runeCount;
  for (const auto& e : items().zb) ++itemCount[{static_cast<int>(e.品质), e.装备等级}];
  for (const auto& r : runes().a) ++runeCount[{static_cast<int>(r.品质), r.LV}];
  for (int q = 0; q < 4; ++q)
    for (int level = 0; level <= kTopItemLevel; ++level) {
      const auto key = std::pair(q, level);
      // With the last candidate left out, two items leave one to draw; with both ends left out,
      // four runes leave two.
      EXPECT_GE(itemCount[key], 2) << q << "/" << level;
      EXPECT_GE(runeCount[key], 4) << q << "/" << level;
    }
}

TEST_F(CatalogueTest, RunesRaiseOneStatWithAMatchingText) {
  std::set<std::string> drawable;  // kinds the rune chest can hand out (not first or last candidate)
  std::map<std::pair<int, int>, std::vector<const FWk1::zzb*>> groups;
  for (const auto& r : runes().a) {
    const int stats[] = {r.攻击, r.吸血, r.移动, r.击退, r.冷却, r.护甲};
    int nonZero = 0;
    // The comparison adds 1 for each stat that is not zero, so a rune with two raised stats, or
    // none, fails.
    for (int v : stats) nonZero += v != 0;
    EXPECT_EQ(nonZero, 1) << r.name;
    EXPECT_FALSE(r.安装) << "a catalogue rune is not in a socket";
    EXPECT_NE(r.tex, nullptr);
    EXPECT_FALSE(r.词条.empty());
    // Appending keeps catalogue order inside each group, and the first and last candidate skipped
    // below depend on that order.
    groups[{static_cast<int>(r.品质), r.LV}].push_back(&r);
  }
  // A group of four contributes indexes 1 and 2. Writing i + 1 < size avoids subtracting from an
  // unsigned size.
  for (auto& [key, g] : groups)
    for (std::size_t i = 1; i + 1 < g.size(); ++i) drawable.insert(std::string(game::keyOf(g[i]->tex)));
  // Kinds are told apart by their picture, so 24 also requires a separate picture for each kind in
  // each quality.
  EXPECT_EQ(drawable.size(), 24u) << "six kinds in four qualities can all come out of the chest";
}

TEST_F(CatalogueTest, LevelsComeQuicklyFirstAndSlowlyLater) {
  const auto& t = levels().LV1;
  ASSERT_GE(t.size(), 61u);
  const int top = topLevel();
  EXPECT_LE(top, 49) << "the drop pool covers levels up to 49";
  // The loop stops before the top entry, which holds the unreachable marker and would distort the
  // steps. Thresholds of 10, 25 and 45 would pass, with steps of 15 and then 20.
  for (int k = 1; k < top; ++k) {
    EXPECT_GT(t[k].lv, t[k - 1].lv) << k;
    if (k >= 2) {
      EXPECT_GE(t[k].lv - t[k - 1].lv, t[k - 1].lv - t[k - 2].lv) << k;
    }
  }
  // From the top level on, every entry must be the marker, so no reachable threshold can hide
  // behind an unreachable one.
  for (std::size_t k = top; k < t.size(); ++k) EXPECT_EQ(t[k].lv, std::numeric_limits<std::int32_t>::max());
  EXPECT_GT(t[0].lv, 0);
  // 50 * first / 10 is five times the first threshold: a first of 7 requires more than 35.
  EXPECT_GT(t[top - 1].lv, 50 * t[0].lv / 10) << "late levels cost many times the first";
}

TEST_F(CatalogueTest, CandidateQueriesKeepCatalogueOrderAndStayInRange) {
  using Q = zb::品质;
  // Only a and d are blue at level 3; b differs in quality and c in level.
  std::vector<zb::zzb> shortCatalogue = {item("a", zb::s::武器, Q::蓝, 3, "t"), item("b", zb::s::衣服, Q::紫, 3, "t"),
                                         item("c", zb::s::裤子, Q::蓝, 4, "t"), item("d", zb::s::手套, Q::蓝, 3, "t")};
  std::vector<zb::zzb> out;
  game::appendEquipmentCandidates(shortCatalogue, 0, 100, Q::蓝, 3, out);  // a range past the end is cut
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].name, "a");
  EXPECT_EQ(out[1].name, "d");
  // The range [1, 3) covers just b and c, neither of which matches, and the two earlier results
  // must remain.
  game::appendEquipmentCandidates(shortCatalogue, 1, 3, Q::蓝, 3, out);  // appends: nothing in [1, 3)
  EXPECT_EQ(out.size(), 2u);
  // The end is exclusive, so [0, 3) adds a but not d: the size goes from 2 to 3, where including d
  // would make it 4.
  game::appendEquipmentCandidates(shortCatalogue, 0, shortCatalogue.size() - 1, Q::蓝, 3, out);
  EXPECT_EQ(out.size(), 3u) << "the last entry was outside the range";

  std::vector<FWk1::zzb> runesOut;
  game::appendRuneCandidates(runes().a, FWk1::品质::橙, 17, runesOut);
  // An empty result would let the loop below pass without checking anything.
  ASSERT_GE(runesOut.size(), 4u);
  for (const auto& r : runesOut) {
    EXPECT_EQ(r.LV, 17);
    EXPECT_EQ(r.品质, FWk1::品质::橙);
  }
  const std::size_t before = runesOut.size();
  game::appendRuneCandidates(runes().a, FWk1::品质::蓝, 1000, runesOut);
  EXPECT_EQ(runesOut.size(), before) << "a level past the catalogue finds nothing, and adds nothing";
}

TEST_F(CatalogueTest, TalentsHaveNames) {
  const auto& t = *world.assets().load<game::TIanFuData>(records::kTalents);
  ASSERT_GE(t.tf.size(), 3u);
  std::set<std::string> names;
  for (const auto& k : t.tf) {
    EXPECT_FALSE(k.name.empty());
    EXPECT_FALSE(k.lvup);
    names.insert(k.name);
  }
  // A set drops duplicates, so equal sizes mean that no two talents share a name.
  EXPECT_EQ(names.size(), t.tf.size());
}

}  // namespace
