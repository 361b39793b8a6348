// The sweep: its button, its cost and what the last sweep paid.
#include <string>

#include "content/art/sprite_keys.h"
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/meta/sweep/saodang.h"
#include "game/meta/sweep/ssaodang1.h"

namespace content::meta {

namespace {
using eng::Color;
using eng::Vec2;
const Color kGold = Color::hex(0xFFD35A);
const Color kDim = Color::hex(0xB8C0D8);
}  // namespace

eng::Entity& buildSweepPanel(eng::World& w, eng::Entity& parent) {
  auto& panel = element(parent, "sweep", Vec2(0.5f, 0.0f), Vec2(0, 470), Vec2(900, 880));
  panelLook(w, panel);
  auto& title = element(panel, "title", Vec2(0.5f, 1.0f), Vec2(0, -80), Vec2(800, 80));
  label(title, "扫荡", 64, kGold);
  auto& icon = element(panel, "icon", Vec2(0.5f, 1.0f), Vec2(0, -230), Vec2(180, 180));
  image(w, icon, keys::iconSweep);
  auto& cost = element(panel, "cost", Vec2(0.5f, 1.0f), Vec2(0, -370), Vec2(800, 60));
  label(cost, "消耗 1 点体力，直接获得一件蓝色装备、金币和经验", 36, kDim).wrap = true;

  // The scene must already hold a "save" entity when the panel is built, because the result of
  // find is dereferenced on the next line to wire the sweep to it.
  auto& sweep = panel.add<game::saodang>();
  sweep.saveA = *w.find("save");
  eng::Ref<game::saodang> ref(sweep);
  // The press handler keeps a Ref instead of a plain reference and tests it first, so a press does
  // nothing once the sweep component is gone.
  button(w, panel, "扫荡", Vec2(0.5f, 1.0f), Vec2(0, -490), Vec2(360, 130), [ref] {
    if (ref) ref->sd();
  }, keys::buttonGreen);

  auto& last = element(panel, "last", Vec2(0.5f, 0.0f), Vec2(0, 170), Vec2(800, 260));
  image(w, last, keys::panelDark, true);
  auto& caption = element(last, "caption", Vec2(0.5f, 1.0f), Vec2(0, -36), Vec2(760, 50));
  label(caption, "上次扫荡获得", 38, kDim);
  using S = game::ssaodang1::s;
  // Ties an entity to one part of the last payout: ss picks the part and obj points back to the
  // panel, which carries the sweep component. The lambda captures panel by reference, so it must
  // not be kept beyond this function.
  auto widget = [&](eng::Entity& e, S which) {
    auto& r = e.add<game::ssaodang1>();
    r.ss = which;
    r.obj = panel;
  };
  auto& coin = element(last, "gold_icon", Vec2(0.5f), Vec2(-300, -30), Vec2(80, 80));
  image(w, coin, keys::iconGold);
  auto& gold = element(last, "gold", Vec2(0.5f), Vec2(-200, -30), Vec2(120, 80));
  label(gold, "0", 52, kGold);
  widget(gold, S::金币);
  auto& expIcon = element(last, "exp_icon", Vec2(0.5f), Vec2(-60, -30), Vec2(80, 80));
  image(w, expIcon, keys::iconExp);
  auto& exp = element(last, "exp", Vec2(0.5f), Vec2(40, -30), Vec2(120, 80));
  label(exp, "0", 52, Color::hex(0x7FD0FF));
  widget(exp, S::经验在);
  auto& frame = element(last, "item", Vec2(0.5f), Vec2(260, -30), Vec2(150, 150));
  image(w, frame, keys::frames[0], true);
  auto& item = filling(frame, "icon", 14, 14, 14, 14);
  image(w, item, keys::frameEmpty);
  widget(item, S::装备);
  // This has to come after widget, which adds the component that get looks up. The sprite is the
  // same frameEmpty picture the icon starts with.
  item.get<game::ssaodang1>()->empty = w.assets().sprite(keys::frameEmpty);
  qualityMark(frame, item);

  // The out-of-stamina notice lives beside the panel, which hides itself; closing the notice shows
  // the panel again.
  auto& tired = notice(w, parent, "no_stamina", "体力不足，无法扫荡");
  eng::Ref<eng::Entity> panelRef(panel);
  if (auto* close = tired.child("card/关闭"))
    if (auto* b = close->get<eng::ui::Button>()) {
      // The old handler is copied before the field is overwritten, so the notice's own close
      // action is kept. It runs first, if there is one, and the panel is shown after it.
      auto before = b->onClick;
      b->onClick = [before, panelRef] {
        if (before) before();
        if (panelRef) panelRef->setActive(true);
      };
    }
  sweep.sdf = tired;
  // Only the stamina notice gets the extra close step above; this one keeps the behaviour that
  // notice gave it.
  sweep.noItem = notice(w, parent, "no_sweep_item", "这个等级没有可扫荡的装备，只获得金币和经验");
  return panel;
}

}  // namespace content::meta
