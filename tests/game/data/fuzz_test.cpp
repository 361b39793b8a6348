// Mutated save files fed to the whole loader: it must never crash (this runs under the sanitizer
// build too), and it either refuses a file leaving the profile as it was, or reads it completely.
#include <random>

#include "data_fixture.h"
#include "engine/io/nrbf.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"

namespace {

using game::FWk1;
using game::zb;
namespace savefile = game::savefile;

class SaveFuzzTest : public test::DataTest {
 protected:
  zb seedProfile() {
    zb p = profile();
    for (int i = 0; i < 6; ++i) p.a.push_back(item("精良铁剑", static_cast<zb::s>(i), zb::品质::紫, i, "item/weapon2_purple"));
    for (int i = 0; i < 6; ++i) p.FWFK.push_back(rune("迅捷符文·一阶", FWk1::品质::蓝, i, false));
    p.FW2 = rune("守护符文·一阶", FWk1::品质::红, 4, true);
    p.武器 = p.a[1];
    p.金币 = 1234;
    return p;
  }
};

// Pieces that steer mutations into the interesting corners of the JSON reader.
const char* const kTokens[] = {"{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "0", "-1", "1e999",
                               "2147483648", "-0.0", "3.5", "\"\\u0000\"", "\"\\ud800\"", "{\"instanceID\":3}",
                               "{\"instanceID\":0}", "\"a\":", "\"礼包\":", "\"tex\":", "\"FWFK\":[", "\"衣服\":{",
                               "\xff", "\xe7\x81", "\\", "\"\\\""};

std::string mutate(std::string s, std::mt19937& rng) {
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(rng());
        break;
      case 1: s.insert(at, kTokens[rng() % std::size(kTokens)]); break;
      case 2: s.erase(at, 1 + rng() % 16); break;
      case 3: s.resize(at); break;
      case 4: {  // copy a slice elsewhere: duplicated members, nested lists
        const std::size_t len = std::min<std::size_t>(s.size() - at, 1 + rng() % 64);
        const std::string slice = s.substr(at, len);
        s.insert(s.empty() ? 0 : rng() % s.size(), slice);
        break;
      }
      case 5:
        if (!s.empty()) s[at] ^= static_cast<char>(1u << (rng() % 8));
        break;
    }
  }
  return s;
}

TEST_F(SaveFuzzTest, MutatedFilesAreReadWhollyOrNotAtAll) {
  game::SaveRefs refs(world);
  const zb base = seedProfile();
  std::string text, bytes;
  savefile::writeText(base, text);
  savefile::encode(base, bytes);

  std::mt19937 rng(7);
  int accepted = 0, refused = 0;
  for (int iter = 0; iter < 20000; ++iter) {
    // Half the time the stream itself is damaged, half the time the text inside an intact stream.
    const std::string file = (iter % 2) ? mutate(bytes, rng) : eng::nrbf::encodeString(mutate(text, rng));
    zb live = base;
    const auto r = savefile::decodeOver(file, live, refs);
    if (!r.ok) {
      ++refused;
      ASSERT_FALSE(r.error.empty());
      ASSERT_EQ(live, base) << "refused, yet changed: " << r.error;
      continue;
    }
    ++accepted;
    // Whatever was accepted writes out and reads back to itself.
    std::string b2;
    savefile::encode(live, b2);
    zb again = base;
    const auto r2 = savefile::decodeOver(b2, again, refs);
    ASSERT_TRUE(r2.ok) << r2.error;
    ASSERT_EQ(again, live);
  }
  EXPECT_GT(accepted, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
