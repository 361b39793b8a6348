// The purchase's floating text and the panels' preview scenes: one panel each over the area a start
// screen leaves between its top bar and its tab bar, with the save entity, music and effects.
#include <functional>
#include <string>

#include "content/art/sprite_keys.h"
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "content/sounds/sounds.h"
#include "game/presentation/sound_keys.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/meta/chests/chest_opening.h"
#include "game/meta/chests/ytt.h"

namespace content::meta {

namespace {

using eng::Vec2;

// Fills the bare root of each instance made from the template. The Element goes on first, centred
// and raised by 160 pixels, then the text, then the component that moves and fades the whole root.
void buildFloatingText(eng::Entity& root) {
  root.add<eng::ui::Element>().anchor(Vec2(0.5f), Vec2(0, 160), Vec2(600, 90));
  auto& t = label(root, "购买成功", 56, eng::Color::hex(0x9FE8A0));
  // label() gives a text of size 56 a rim of 3; this thicker one replaces it.
  t.outline = 4;
  root.add<game::rise_and_fade>();
}

// The order of the steps matters: the save entity and its loaded profile are in place before the
// panel builder runs, because the builders connect to them. The background is added before the
// area, so the panel draws over it.
void previewScene(eng::World& w, const std::function<void(eng::World&, eng::Entity&)>& panel) {
  auto& save = w.create("save");
  auto& s = save.add<game::save>();
  s.a = w.assets().load<game::zb>(game::records::kProfile);
  s.loadinggame();  // as the start screen does when it starts
  sounds::addSceneSound(w, game::sounds::kMusicCalm);
  auto& canvas = w.create("Canvas");
  canvas.add<eng::ui::Canvas>();
  auto& back = filling(canvas, "background");
  auto& img = back.add<eng::ui::Image>();
  img.sprite = w.assets().sprite(keys::white);
  img.color = eng::Color::hex(0x10131E);
  img.raycastTarget = false;
  // The insets leave 1920 - 200 - 180 = 1540 pixels of height on the reference canvas, the same
  // height buildRunePanel assumes when it sizes its bag. Change both together.
  auto& area = filling(canvas, "area", 0, 200, 0, 180);
  panel(w, area);
}

}  // namespace

void registerMetaContent(eng::World& w) {
  w.assets().templates().add(game::ytt::kFloatingText, buildFloatingText);
  struct Preview {
    const char* name;
    std::function<eng::Entity&(eng::World&, eng::Entity&)> build;
  };
  // Settings needs a lambda because a function pointer loses the default third argument. Leaving
  // it null there makes the close button hide the panel itself.
  const Preview previews[] = {{"meta_equipment", buildEquipmentPanel}, {"meta_runes", buildRunePanel},
                              {"meta_shop", buildShopPanel},           {"meta_sweep", buildSweepPanel},
                              {"meta_talents", buildTalentPanel},      {"meta_settings", [](eng::World& w, eng::Entity& e) -> eng::Entity& { return buildSettingsPanel(w, e); }}};
  for (const auto& p : previews) {
    // The array is gone by the time a scene is built, so each scene's callback keeps its own copy
    // of the builder.
    auto build = p.build;
    w.scenes().add(p.name, [build](eng::World& world) {
      previewScene(world, [build](eng::World& ww, eng::Entity& area) { build(ww, area); });
    });
  }
}

}  // namespace content::meta
