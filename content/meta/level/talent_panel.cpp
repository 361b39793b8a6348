// Level and talents: the level label with its experience bar, the "天赋" button and the talent tree,
// each talent locked until its level.
#include <string>

#include "content/art/sprite_keys.h"
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/data/TIanFuData.h"
#include "game/data/lv.h"
#include "game/data/paths.h"
#include "game/meta/level/LV_UI.h"
#include "game/meta/level/Tianfu.h"
#include "game/meta/level/isenter.h"
#include "game/meta/level/level_bar.h"
#include "game/meta/level/sshengjijieshuuo.h"
#include "game/meta/level/subTf.h"

namespace content::meta {

namespace {
namespace ui = eng::ui;
using eng::Color;
using eng::Vec2;
// Builds the level header, the button that opens the talent tree, and the tree with one row per
// talent. buildTalentPanel reads the level table and the talent record once, lays out the entities
// and hands them to game components, which do the work at run time. A press on a button runs the
// handler the button came with and then the component's own method. Each row stacks its learn
// button over the "已学习" label and a lock over the whole row.
const Color kGold = Color::hex(0xFFD35A);
const Color kDim = Color::hex(0xB8C0D8);

// The level from which the talent tree opens, and the level that unlocks talent k.
constexpr int kTreeLevel = 1;
// Gives 1, 3, 5 and so on: talent 0 unlocks at level 1 and talent 5 at level 11. The text on the
// lock and the level given to the component both come from here, so they agree.
int unlockLevel(int k) { return 1 + 2 * k; }
}  // namespace

eng::Entity& buildTalentPanel(eng::World& w, eng::Entity& parent) {
  auto* table = w.assets().load<game::lv>(game::records::kLevelTable);
  auto* talents = w.assets().load<game::TIanFuData>(game::records::kTalents);
  auto& panel = filling(parent, "talents");

  // The level and the experience bar.
  auto& head = element(panel, "level", Vec2(0.5f, 1.0f), Vec2(0, -290), Vec2(1000, 220));
  panelLook(w, head);
  auto& cap = element(head, "caption", Vec2(0.0f, 0.5f), Vec2(120, 30), Vec2(160, 80));
  label(cap, "等级", 52, kDim);
  auto& number = element(head, "number", Vec2(0.0f, 0.5f), Vec2(270, 30), Vec2(140, 90));
  label(number, "0", 72, kGold);
  number.add<game::LV_UI>();
  auto& bar = element(head, "bar", Vec2(0.5f), Vec2(120, 30), Vec2(560, 44));
  image(w, bar, keys::barBack, true);
  // The inset of 4 on each side leaves a frame: 552 by 36 inside the 560 by 44 bar.
  auto& fill = filling(bar, "fill", 4, 4, 4, 4);
  auto& f = image(w, fill, keys::barExp, true);
  // Filled draws just the share given by fillAmount, so the experience shows without resizing the
  // image; it starts at nothing.
  f.type = ui::Image::Type::Filled;
  f.fillAmount = 0;
  auto& amount = element(head, "amount", Vec2(0.5f), Vec2(120, -40), Vec2(560, 50));
  label(amount, "", 36, kDim);
  auto& lb = head.add<game::level_bar>();
  lb.fill = fill;
  lb.text = amount;

  // The tree, opened by the "天赋" button from its level on.
  auto& tree = element(panel, "tree", Vec2(0.5f, 1.0f), Vec2(0, -530 - 510), Vec2(1000, 1020));
  panelLook(w, tree);
  auto& treeTitle = element(tree, "title", Vec2(0.5f, 1.0f), Vec2(0, -60), Vec2(900, 70));
  label(treeTitle, "天赋树", 52, kGold);
  tree.add<game::subTf>().a = tree;
  // If the talent record is absent the count is 0 and the tree opens with its title alone.
  const int count = talents ? int(talents->tf.size()) : 0;
  // Six rows are what the tree can hold: row 5 is centred at 170 + 145 * 5 = 895 and ends near 958
  // of 1020, while a seventh would be centred at 1040, outside it.
  for (int k = 0; k < count && k < 6; ++k) {
    auto& row = element(tree, "talent" + std::to_string(k), Vec2(0.5f, 1.0f), Vec2(0, -170 - 145 * k), Vec2(920, 125));
    image(w, row, keys::panelDark, true);
    auto& name = element(row, "name", Vec2(0.0f, 0.5f), Vec2(200, 0), Vec2(360, 80));
    label(name, talents->tf[std::size_t(k)].name, 46).alignH = eng::HAlign::Left;
    // Placed exactly where the learn button goes and made before it, so it stays covered as long
    // as the button is shown.
    auto& taken = element(row, "taken", Vec2(1.0f, 0.5f), Vec2(-140, 0), Vec2(220, 80));
    label(taken, "已学习", 42, Color::hex(0x9FE8A0));
    auto& learn = button(w, row, "学习", Vec2(1.0f, 0.5f), Vec2(-140, 0), Vec2(220, 100), {}, keys::buttonGreen);
    auto& take = learn.add<game::isenter>();
    take.a = talents;
    take.lvnum = k;
    eng::Ref<game::isenter> ref(take);
    auto* b = learn.get<ui::Button>();
    // The handler already on the button is kept and run first; assigning over it would lose it. It
    // is tested because calling an empty std::function throws.
    auto tap = b->onClick;
    b->onClick = [tap, ref] {
      if (tap) tap();
      if (ref) ref->s();
    };
    // Made after the label and the button, so it lies over both.
    auto& lock = filling(row, "lock");
    auto& shade = lock.add<ui::Image>();
    shade.sprite = w.assets().sprite(keys::white);
    shade.color = Color{0, 0, 0, 0.6f};  // covers the button while locked
    auto& padlock = element(lock, "padlock", Vec2(1.0f, 0.5f), Vec2(-310, 0), Vec2(80, 80));
    image(w, padlock, keys::iconLock);
    // A plate over the button, so its word does not show through under the lock's.
    auto& when = element(lock, "when", Vec2(1.0f, 0.5f), Vec2(-140, 0), Vec2(230, 106));
    image(w, when, keys::panelDark, true);
    auto& whenText = filling(when, "text");
    label(whenText, std::to_string(unlockLevel(k)) + " 级解锁", 38, kDim);
    // Sits on the row and not on the lock it controls, so switching the lock off does not switch
    // this component off with it.
    auto& l = row.add<game::sshengjijieshuuo>();
    l.LV = unlockLevel(k);
    l.a = lock;
  }
  // Hidden once its rows are in place; the button below is what opens it.
  tree.setActive(false);

  // Added to the parent after the panel, so it is a sibling that comes above it. Its text and the
  // level given to the toggle use the same constant.
  auto& locked = notice(w, parent, "talent_locked", std::to_string(kTreeLevel) + " 级开启天赋");
  auto& open = button(w, panel, "天赋", Vec2(0.5f, 1.0f), Vec2(0, -465), Vec2(360, 110), {});
  auto& toggle = open.add<game::Tianfu>();
  toggle.a = tree;
  toggle.lvint = kTreeLevel;
  toggle.lv = table;
  toggle.locked = locked;
  eng::Ref<game::Tianfu> ref(toggle);
  auto* b = open.get<ui::Button>();
  auto tap = b->onClick;
  b->onClick = [tap, ref] {
    if (tap) tap();
    if (ref) ref->ss();
  };
  return panel;
}

}  // namespace content::meta
