// The between-runs panels in their preview scenes, pressed through pointer events as a finger would,
// with what the save file shows afterwards.
#include <filesystem>
#include <fstream>

#include "content/content.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/containers.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "game/data/paths.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "game/meta/equipment/zz.h"
#include "support/fixture.h"

namespace {

using game::zb;

// Seeds a profile, opens a panel scene, taps named entities and compares the live profile with the
// inventory file read back from disk. SetUp registers the content and gives the record behind p
// level 3, 100 gold and a few wearable items. A tap looks the entity up by name, finds the centre
// of its rectangle and sends pointer down and up there. The panels act on that same record, so a
// test that needs other items must change p->a before it opens the scene.
class PanelTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    p = world.assets().load<zb>(game::records::kProfile);
    ASSERT_NE(p, nullptr);
    p->lv = 3;
    p->金币 = 100;
    auto* catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
    // The bag stops at six items, all within level 3, so the player may wear whichever cell a test
    // taps. The equip test relies on all six being found.
    for (const auto& e : catalogue->zb)
      if (e.装备等级 <= 3 && p->a.size() < 6) p->a.push_back(e);
  }
  void open(const char* scene) {
    world.loadScene(scene);
    frames(3);
  }
  // A missing entity is recorded as a failure and a default point comes back, so the test carries
  // on instead of reading through null.
  eng::Vec2 centre(eng::Entity* e) {
    EXPECT_NE(e, nullptr);
    if (!e) return {};
    auto r = e->get<eng::ui::Element>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void tapAt(eng::Vec2 at) {
    auto& ui = eng::ui::ui(world);
    ui.pointerDown(at);
    frames(1);
    ui.pointerUp(at);
    frames(2);
  }
  void tap(const char* name) { tapAt(centre(world.find(name))); }
  // Decodes into a copy, which keeps the live profile as it was for the comparison. A missing file
  // and a failed decode both give nullopt.
  std::optional<zb> saved() {
    std::ifstream in(dir.str() + "/gamesave/inventory.txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    zb out = *p;
    game::SaveRefs refs(world);
    if (!game::savefile::decodeOver(bytes, out, refs).ok) return std::nullopt;
    return out;
  }
  zb* p = nullptr;
};

TEST_F(PanelTest, EveryPreviewSceneBuildsAndRuns) {
  for (const char* s : {"meta_equipment", "meta_runes", "meta_shop", "meta_sweep", "meta_talents", "meta_settings"}) {
    open(s);
    EXPECT_EQ(world.sceneName(), s);
    EXPECT_TRUE(world.find("save")) << s;
  }
}

TEST_F(PanelTest, TappingABagCellAndEquipMovesTheItemIntoItsSlot) {
  open("meta_equipment");
  // This must be a copy: equipping takes the item out of p->a, and a reference to element 0 would
  // then no longer mean it.
  const auto first = p->a[0];
  tap("cell0");
  ASSERT_TRUE(world.find("bag_detail")) << "the card opens";
  tap("穿戴");
  EXPECT_FALSE(world.find("bag_detail")) << "and closes once the item is on";
  const zb::zzb* slot = game::zz::slotOf(*p, first.s);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->name, first.name);
  // Six seeded items less the one now worn leaves 5.
  EXPECT_EQ(p->a.size(), 5u);
  auto file = saved();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->a.size(), 5u);
}

TEST_F(PanelTest, AnItemAboveThePlayersLevelShowsTheNotice) {
  auto* catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
  p->a.clear();
  for (const auto& e : catalogue->zb)
    if (e.装备等级 == 9) {
      p->a.push_back(e);
      break;
    }
  open("meta_equipment");
  tap("cell0");
  tap("穿戴");
  EXPECT_TRUE(world.find("level_low"));
  // A refused item stays in the bag.
  EXPECT_EQ(p->a.size(), 1u);
  tap("关闭");
  EXPECT_FALSE(world.find("level_low"));
}

TEST_F(PanelTest, TheEquipmentChestTakesTenGoldOnceAndShowsTheItem) {
  open("meta_shop");
  const auto before = p->a.size();
  tap("开启装备宝箱");
  auto* opening = world.find("gear_opening");
  ASSERT_TRUE(opening);
  EXPECT_FALSE(opening->child("reveal")->activeSelf()) << "the chest shakes first";
  frames(60);  // the chest opens
  EXPECT_TRUE(opening->child("reveal")->activeSelf());
  EXPECT_FALSE(opening->child("chest")->activeSelf());
  // 100 - 10 = 90; a second charge would show as 80.
  EXPECT_EQ(p->金币, 90);
  EXPECT_EQ(p->a.size(), before + 1);
  tap("关闭");
  EXPECT_FALSE(world.find("gear_opening"));
  auto file = saved();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->金币, 90);
}

TEST_F(PanelTest, TheMusicSwitchStopsTheMusicAtOnceAndIsSaved) {
  open("meta_settings");
  auto* music = world.find("背景音乐");
  ASSERT_NE(music, nullptr);
  auto* source = music->get<eng::audio::AudioSource>();
  ASSERT_TRUE(source->isPlaying());
  tap("音乐");
  EXPECT_FALSE(p->背景音乐);
  EXPECT_FALSE(source->isPlaying());
  auto file = saved();
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->背景音乐);
  // After a restart (the scene read again from the file) the switch shows off.
  p->背景音乐 = true;
  // The flag was set back to true in memory only, so false after this load must have come from the
  // file.
  open("meta_settings");
  EXPECT_FALSE(p->背景音乐);
  EXPECT_FALSE(world.find("背景音乐"));
}

TEST_F(PanelTest, ThreeHundredItemsAllGetACellAndTheBagScrolls) {
  auto* catalogue = world.assets().load<game::zbk>(game::records::kCatalogue);
  p->a.clear();
  // The index wraps, so a catalogue shorter than 300 repeats its items; it must not be empty, or
  // the remainder divides by zero.
  for (int i = 0; i < 300; ++i) p->a.push_back(catalogue->zb[std::size_t(i) % catalogue->zb.size()]);
  open("meta_equipment");
  EXPECT_TRUE(world.find("cell299"));
  auto* view = world.find("bag")->get<eng::ui::ScrollView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->verticalPosition(), 0.0f);
  auto& ui = eng::ui::ui(world);
  eng::Vec2 at = centre(world.find("bag"));
  ui.pointerDown(at);
  frames(1);
  for (int i = 1; i <= 10; ++i) {
    // Each step is measured from the starting point, so the drag grows from 60 to 600 and the
    // release below lands where the last move ended.
    ui.pointerMove(at + eng::Vec2(0, 60.0f * i));
    frames(1);
  }
  ui.pointerUp(at + eng::Vec2(0, 600));
  frames(1);
  EXPECT_GT(view->verticalPosition(), 0.0f);
}

}  // namespace
