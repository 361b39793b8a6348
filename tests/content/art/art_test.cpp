// The generated art: every key the game may name has a drawing, each drawing paints at its declared size,
// and the quality colours read as the same four colours everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/art/art.h"
#include "content/art/sprite_keys.h"
#include "engine/assets/assets.h"
#include "engine/render/art.h"

namespace {

namespace k = content::keys;

// The game's drawings are registered once for the whole program.
const bool kRegistered = (content::art::registerArt(), true);

// Every key sprite_keys.h names, through its constants and its helpers.
std::vector<std::string> declaredKeys() {
  std::vector<std::string> out = {
      k::hero, k::slime, k::bat, k::skeleton, k::elite, k::caster, k::spitter, k::shieldBearer, k::orbThrower,
      k::whirlwind, k::head, k::tether, k::bossBrute, k::bossDasher, k::bossSwift, k::shadow, k::gemSmall, k::gemMedium,
      k::gemLarge, k::coin, k::heart, k::flame, k::dart, k::missile, k::wheel, k::lightning, k::halo, k::poisonPool,
      k::bubble, k::stone, k::explosion, k::spark, k::glow, k::shockRing, k::smoke, k::dust, k::slash, k::star,
      k::bulletRed, k::bulletGreen, k::bulletPurple, k::bulletOrb, k::telegraph, k::telegraphLine, k::hurt,
      k::floorMeadow, k::floorCrypt, k::floorLava, k::floorIce, k::edgeMeadow, k::edgeCrypt, k::edgeLava, k::edgeIce,
      k::iconGold, k::iconStamina, k::iconExp, k::iconChest, k::iconChestRare, k::iconLock, k::iconStar,
      k::iconStarEmpty, k::iconSettings, k::iconGift, k::iconSweep, k::iconPause, k::iconClose, k::iconSound,
      k::iconMusic, k::iconJoystick, k::iconAdvert, k::iconSkull, k::iconClock, k::runeSocket, k::panel, k::panelDark,
      k::panelLight, k::button, k::buttonBlue, k::buttonGreen, k::buttonRed, k::buttonGray, k::tab, k::tabActive,
      k::frameEmpty, k::barBack, k::barLife, k::barExp, k::barBoss, k::barStamina, k::joystickBase, k::joystickKnob,
      k::ribbon, k::bannerVictory, k::bannerDefeat, k::logo, k::white, k::circle, k::unknownIcon};
  for (int e = 0; e < 12; ++e) out.push_back(k::upgradeIcon(e));
  for (auto t : k::tabIcons) out.push_back(t);
  for (auto f : k::frames) out.push_back(f);
  for (int s = 0; s < 6; ++s) {
    out.push_back(k::equipEmptyIcon(s));
    for (int q = 0; q < 4; ++q) {
      out.push_back(k::equipIcon(s, q));
      out.push_back(k::runeIcon(s, q));
    }
  }
  return out;
}

TEST(Art, EveryDeclaredKeyHasADrawing) {
  std::set<std::string> known;
  for (auto& key : eng::art::keys()) known.insert(key);
  for (auto& key : declaredKeys()) EXPECT_TRUE(known.count(key)) << key;
  // And no drawing hides from the header.
  std::set<std::string> declared;
  for (auto& key : declaredKeys()) declared.insert(key);
  for (auto& key : known) EXPECT_TRUE(declared.count(key)) << key << " is drawn but not listed in sprite_keys.h";
}

TEST(Art, HelpersGiveUnknownKeysForBadNumbers) {
  struct Case {
    std::string key;
  };
  const Case cases[] = {{k::equipIcon(-1, 0)}, {k::equipIcon(6, 0)}, {k::equipIcon(0, 4)}, {k::runeIcon(0, -1)},
                        {k::runeIcon(6, 1)},   {k::equipEmptyIcon(7)}, {k::upgradeIcon(12)}};
  for (auto& c : cases) EXPECT_TRUE(c.key == "icon/unknown" || !eng::art::find(c.key)) << c.key;
  EXPECT_EQ(k::equipIcon(1, 2), "equip/weapon/orange");
  EXPECT_EQ(k::runeIcon(5, 3), "rune/armor/red");
  EXPECT_EQ(k::upgradeIcon(0), std::string("icon/skill/flame"));
  EXPECT_EQ(k::upgradeIcon(11), std::string("icon/stat/cooldown"));
}

// Each drawing fills its declared size, has visible pixels, and no broken (NaN or out-of-range) colour.
TEST(Art, EveryDrawingPaintsSomethingAtItsSize) {
  for (auto& key : eng::art::keys()) {
    const eng::art::ArtInfo* info = eng::art::find(key);
    ASSERT_NE(info, nullptr) << key;
    eng::art::Image img = eng::art::paint(key);
    ASSERT_EQ(img.w, info->width) << key;
    ASSERT_EQ(img.h, info->height) << key;
    EXPECT_LT(info->slice * 2, std::min(info->width, info->height) + 1) << key;
    int visible = 0;
    bool sane = true;
    for (auto& px : img.px) {
      visible += px.w > 0.3f;
      sane = sane && std::isfinite(px.x) && std::isfinite(px.w) && px.w <= 1.001f && px.x <= px.w + 1e-3f;
    }
    EXPECT_TRUE(sane) << key;
    EXPECT_GT(visible, static_cast<int>(img.px.size()) / 50) << key;
  }
}

// Characters have the dark rim that makes them read over any floor.
TEST(Art, CharactersHaveDarkOutlines) {
  for (const char* key : {k::hero, k::slime, k::bat, k::skeleton, k::elite, k::bossBrute, k::bossSwift}) {
    eng::art::Image img = eng::art::paint(key);
    int dark = 0, opaque = 0;
    for (auto& px : img.px)
      if (px.w > 0.95f) {
        ++opaque;
        dark += px.x + px.y + px.z < 0.45f;
      }
    EXPECT_GT(dark, opaque / 12) << key;
  }
}

// The four quality colours (蓝 紫 橙 红) dominate their frames and items: blue-most, purple, orange, red.
TEST(Art, QualityColoursAreConsistent) {
  auto mean = [](const eng::art::Image& img) {
    eng::Vec3 sum(0);
    float n = 0;
    for (auto& px : img.px)
      if (px.w > 0.5f) {
        eng::Vec3 c = eng::Vec3(px) / px.w;
        // Only saturated pixels: the quality colour, not the rims, metal or highlights.
        float mx = std::max({c.x, c.y, c.z}), mn = std::min({c.x, c.y, c.z});
        if (mx - mn > 0.35f) {
          sum += c;
          n += 1;
        }
      }
    return n > 0 ? sum / n : sum;
  };
  for (int q = 0; q < 4; ++q) {
    for (const std::string& key : {std::string(k::frames[q]), k::runeIcon(0, q)}) {
      eng::Vec3 c = mean(eng::art::paint(key));
      switch (q) {
        case 0: EXPECT_GT(c.z, c.x + 0.2f) << key; break;                       // 蓝 blue
        case 1: EXPECT_GT(c.z, c.y + 0.2f) << key; EXPECT_GT(c.x, c.y) << key; break;  // 紫 purple
        case 2: EXPECT_GT(c.x, c.y) << key; EXPECT_GT(c.y, c.z + 0.15f) << key; break; // 橙 orange
        default: EXPECT_GT(c.x, c.y + 0.3f) << key; EXPECT_GT(c.x, c.z + 0.3f) << key; break;  // 红 red
      }
    }
  }
}

TEST(Art, NaturalSizesComeFromTheArt) {
  eng::Sprite hero{k::hero}, unknown{"no/such"};
  EXPECT_NEAR(eng::art::naturalSize(&hero).x, 1.3f, 1e-5f);
  EXPECT_NEAR(eng::art::naturalSize(&hero).y, 1.3f, 1e-5f);
  EXPECT_EQ(eng::art::naturalSize(&unknown), eng::Vec2(1.0f));
  EXPECT_EQ(eng::art::naturalSize(nullptr), eng::Vec2(1.0f));
  EXPECT_TRUE(eng::art::paint("no/such").px.empty());
}

}  // namespace
