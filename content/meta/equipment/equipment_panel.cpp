// The equipment panel: the hero with the six equipped slots around it, the six stat totals, the bag
// grid, the bag detail card (穿戴 / 丢弃) and the slot card (卸下).
#include <string>

#include "content/art/sprite_keys.h"
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/meta/bag_grid.h"
#include "game/meta/equipment/jbz_zb.h"
#include "game/meta/equipment/slot_takeoff.h"
#include "game/meta/equipment/sttyyff.h"
#include "game/meta/equipment/zbbs.h"
#include "game/meta/equipment/zz.h"

namespace content::meta {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::Vec2;

// Builds the equipment panel from top to bottom: hero and slots, stat totals, bag grid, with two
// cards and two notices over them. The bag cells are copies of one hidden prototype whose zz
// component holds the profile, the save entity and the detail card's widgets; a tap fills that
// shared card and shows it. A slot tap finds the slot card by name and gives it the slot's number.
// Build order matters, since later children draw over earlier ones and the prototype needs the
// card and notices ready.
struct Layout {
  // slotGap runs from centre to centre: slots of 130 every 165 leave 35 between them. The rows are
  // centred 235, 400 and 565 below the top, so the last slot ends at 630.
  float slotSize = 130, slotX = 330, heroTop = 150, slotGap = 165;
  // The strip is 140 high around this line, 650 to 790, which puts it between the last slot and
  // the bag at 810.
  float statsTop = 720;
  // bagTop is measured from the top, bagBottom from the bottom. Five cells and four gaps take 5 *
  // 170 + 4 * 22 = 938 of the grid's 1000 width.
  float bagTop = 810, bagBottom = 30, cell = 170, cellGap = 22;
  int columns = 5;
};
constexpr Layout kLayout;

const Color kGold = Color::hex(0xFFD35A);
const Color kDim = Color::hex(0xB8C0D8);

// The six slots around the hero, by the screen's slot numbers 1..6, with the slot enumeration value
// of each (for the empty silhouette) and its side and row.
struct SlotPlace {
  // What the components work with: zbbs gets it as inx, the slot card through jbz_zb::s.
  int number;
  // Not number - 1: number 4 is slot 2 and number 2 is slot 4. Neither can be worked out from the
  // other, so the table holds both.
  int slot;
  // -1 for the left of the hero, 1 for the right; it multiplies the x offsets of the slot and its
  // word.
  float side;
  int row;
};
constexpr SlotPlace kSlots[] = {{1, 0, -1, 0}, {4, 2, -1, 1}, {2, 4, -1, 2}, {3, 1, 1, 0}, {5, 3, 1, 1}, {6, 5, 1, 2}};

// A line of the card: a dim caption and a value widget that a component fills.
eng::Entity& cardLine(eng::Entity& card, const std::string& caption, float y, float x = 0) {
  // The caption doubles as the entity's name. The caption box (160) and the value box (220) share
  // out the 380 width exactly.
  auto& row = element(card, caption, Vec2(0.5f, 1.0f), Vec2(x, y), Vec2(380, 60));
  auto& cap = element(row, "caption", Vec2(0.0f, 0.5f), Vec2(80, 0), Vec2(160, 60));
  label(cap, caption, 40, kDim).alignH = eng::HAlign::Left;
  auto& value = element(row, "value", Vec2(1.0f, 0.5f), Vec2(-110, 0), Vec2(220, 60));
  label(value, "", 44).alignH = eng::HAlign::Right;
  return value;
}

// Both cards follow this order, the first three in the left column and the rest in the right. The
// stat array in buildSlotCard must keep the same order, or values would stand beside the wrong
// words.
const char* kStatWords[6] = {"攻击", "吸血", "移动", "击退", "冷却", "护甲"};

struct Cards {
  // The full overlay, not the card inside it: this is what gets shown and hidden.
  eng::Entity* detail;
  // 0 picture, 1..6 the stats in kStatWords order, 7 quality, 8 slot, 9 name, 10 required level.
  // They are copied index by index into the prototype's zz.
  eng::Ref<eng::Entity> widgets[11];
  eng::Entity* slotCard;
};

// The bag detail card: the order of its widgets is the order zz fills them in.
eng::Entity& buildDetailCard(eng::World& w, eng::Entity& panel, Cards& out) {
  auto& overlay = filling(panel, "bag_detail");
  auto& dim = overlay.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.55f};
  auto& card = element(overlay, "card", Vec2(0.5f), Vec2(0, 0), Vec2(860, 1060));
  panelLook(w, card);
  auto& pic = element(card, "picture", Vec2(0.5f, 1.0f), Vec2(0, -150), Vec2(200, 200));
  image(w, pic, keys::frameEmpty);
  qualityMark(pic, pic);
  out.widgets[0] = pic;
  auto& name = element(card, "name", Vec2(0.5f, 1.0f), Vec2(0, -300), Vec2(780, 70));
  label(name, "", 56, kGold);
  // Second on the card but ninth in the index, because the index follows zz and not the layout.
  out.widgets[9] = name;
  // Stats in two columns: attack, life steal, move / knockback, cooldown, armour.
  const int statWidget[6] = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) {
    float x = i < 3 ? -200 : 200;
    // i = 4 gives x = 200 and y = -390 - 70 = -460, the second row of the right column.
    float y = -390 - 70 * (i % 3);
    out.widgets[statWidget[i]] = cardLine(card, kStatWords[i], y, x);
  }
  out.widgets[7] = cardLine(card, "品质", -620, -200);
  out.widgets[8] = cardLine(card, "部位", -620, 200);
  out.widgets[10] = cardLine(card, "需要等级", -690, 0);
  out.detail = &overlay;
  // The caller adds the buttons to the card, since their actions need the cell prototype, which is
  // built later.
  return card;
}

eng::Entity& buildSlotCard(eng::World& w, eng::Entity& panel, game::zb* profile, eng::Entity& save) {
  auto& overlay = filling(panel, "slot_detail");
  auto& dim = overlay.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.55f};
  auto& card = element(overlay, "card", Vec2(0.5f), Vec2(0, 0), Vec2(860, 900));
  panelLook(w, card);
  // Here every widget carries its own jbz_zb, told by dd which part of the item it shows; the bag
  // card is filled by zz instead.
  auto widget = [&](eng::Entity& e, game::jbz_zb::ss which) { e.add<game::jbz_zb>().dd = which; };
  auto& pic = element(card, "picture", Vec2(0.5f, 1.0f), Vec2(0, -150), Vec2(200, 200));
  image(w, pic, keys::frameEmpty);
  widget(pic, game::jbz_zb::ss::图片);
  qualityMark(pic, pic);
  auto& name = element(card, "name", Vec2(0.5f, 1.0f), Vec2(0, -300), Vec2(780, 70));
  label(name, "", 56, kGold);
  widget(name, game::jbz_zb::ss::名称);
  using S = game::jbz_zb::ss;
  const S stat[6] = {S::攻击, S::吸血, S::移动, S::击退, S::冷却, S::护甲};
  for (int i = 0; i < 6; ++i) {
    float x = i < 3 ? -200 : 200;
    float y = -390 - 70 * (i % 3);
    widget(cardLine(card, kStatWords[i], y, x), stat[i]);
  }
  widget(cardLine(card, "品质", -620, 0), S::品质);
  auto& takeoff = card.add<game::slot_takeoff>();
  takeoff.a = profile;
  takeoff.save = save;
  eng::Ref<game::slot_takeoff> t(takeoff);
  eng::Ref<eng::Entity> self(overlay);
  button(w, card, "卸下", Vec2(0.5f, 0.0f), Vec2(-200, 110), Vec2(340, 130), [t, self] {
    // The card closes whatever takeOff does, unlike the bag card, which stays open on a refusal.
    if (t) t->takeOff();
    if (self) self->setActive(false);
  }, keys::buttonBlue);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(200, 110), Vec2(340, 130), [self] {
    if (self) self->setActive(false);
  }, keys::buttonRed);
  overlay.setActive(false);
  return overlay;
}

void buildHeroAndSlots(eng::World& w, eng::Entity& panel) {
  const auto& L = kLayout;
  auto& heroBack = element(panel, "hero_back", Vec2(0.5f, 1.0f), Vec2(0, -L.heroTop - L.slotGap - 65), Vec2(400, 470));
  image(w, heroBack, keys::panelDark, true);
  auto& hero = element(heroBack, "hero", Vec2(0.5f), Vec2(0, 0), Vec2(330, 400));
  image(w, hero, keys::hero).preserveAspect = true;
  eng::Ref<eng::Entity> panelRef(panel);
  for (const auto& s : kSlots) {
    // The left slot of row 1 lands at x = -330, y = -150 - 65 - 20 - 165 = -400.
    Vec2 at(s.side * L.slotX, -L.heroTop - L.slotSize / 2 - 20 - s.row * L.slotGap);
    auto& slot = element(panel, "slot" + std::to_string(s.number), Vec2(0.5f, 1.0f), at, Vec2(L.slotSize));
    image(w, slot, keys::frameEmpty, true, true);
    const int number = s.number;
    slot.add<ui::Button>().onClick = withTap(w, [panelRef, number] {
      if (!panelRef) return;
      // The slot card is built after the slots, so that it draws over them.
      if (auto* c = panelRef->child("slot_detail")) {
        // The number is set before the card is shown, and one widget is told it on behalf of the
        // whole card.
        if (auto* widget = c->getInChildren<game::jbz_zb>(true)) widget->s(number);
        c->setActive(true);
      }
    });
    auto& icon = filling(slot, "icon", 14, 14, 14, 14);
    image(w, icon, keys::equipEmptyIcon(s.slot));
    auto& z = icon.add<game::zbbs>();
    z.inx = s.number;
    // The same silhouette as the starting picture, kept by the component for a slot with nothing
    // in it.
    z.empty = w.assets().sprite(keys::equipEmptyIcon(s.slot));
    auto& word = element(slot, "word", Vec2(0.5f), Vec2(s.side * 130, 0), Vec2(110, 44));
    label(word, game::memberName(game::zb::s(s.slot)), 34, kDim);
    qualityMark(slot, icon);
  }
}

void buildStats(eng::World& w, eng::Entity& panel, game::zb* profile) {
  const auto& L = kLayout;
  auto& strip = element(panel, "stats", Vec2(0.5f, 1.0f), Vec2(0, -L.statsTop), Vec2(1000, 140));
  image(w, strip, keys::panelDark, true);
  using T = game::sttyyff::s;
  // Each word is paired with its total, so this order is free to differ from kStatWords: armour
  // closes the first row here.
  const std::pair<const char*, T> totals[6] = {{"攻击", T::攻击力}, {"吸血", T::吸血}, {"护甲", T::护甲},
                                               {"击退", T::击退},   {"移动", T::移动},   {"冷却", T::冷却}};
  for (int i = 0; i < 6; ++i) {
    // Three columns at -330, 0 and 330 and two rows: i = 4 gives (0, -32).
    float x = -330 + 330 * (i % 3);
    float y = i < 3 ? 32 : -32;
    auto& cap = element(strip, totals[i].first, Vec2(0.5f), Vec2(x - 60, y), Vec2(120, 60));
    label(cap, totals[i].first, 38, kDim);
    auto& value = element(strip, std::string(totals[i].first) + "_value", Vec2(0.5f), Vec2(x + 70, y), Vec2(140, 60));
    label(value, "0", 44, kGold).alignH = eng::HAlign::Left;
    auto& t = value.add<game::sttyyff>();
    t.zb = profile;
    t.ss = totals[i].second;
  }
}

}  // namespace

eng::Entity& buildEquipmentPanel(eng::World& w, eng::Entity& parent) {
  const auto& L = kLayout;
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  // Dereferenced at once, so the scene has to create its "save" entity before this panel is built.
  eng::Entity& save = *w.find("save");
  auto& panel = filling(parent, "equipment");

  Cards cards{};
  buildHeroAndSlots(w, panel);
  buildStats(w, panel, profile);

  // The bag: a scrolling grid of cells kept one row ahead of the bag.
  const float height = 1540 - L.bagTop - L.bagBottom;
  auto& grid = scrollGrid(panel, "bag", Vec2(0.5f, 0.0f), Vec2(0, L.bagBottom + height / 2), Vec2(1000, height),
                          Vec2(L.cell), Vec2(L.cellGap), L.columns);

  // The returned overlay is not kept: the slots look it up by its name, "slot_detail".
  buildSlotCard(w, panel, profile, save);
  auto& card = buildDetailCard(w, panel, cards);
  auto& levelLow = notice(w, panel, "level_low", "等级不足，无法穿戴");
  auto& nothing = notice(w, panel, "no_item", "没有选中的装备");

  // The prototype cell, hidden: the grid copies it for every cell.
  auto& proto = grid.addChild("cell_prototype");
  proto.add<ui::Element>().setSize(Vec2(L.cell));
  auto& frame = proto.add<ui::Image>();
  frame.sprite = w.assets().sprite(keys::frameEmpty);
  auto& butt = filling(proto, "button");
  auto& hit = butt.add<ui::Image>();
  // Fully transparent: it gives the button a graphic without hiding the cell's frame.
  hit.color = Color{0, 0, 0, 0};
  qualityMark(proto, proto);
  auto& z = proto.add<game::zz>();
  z.a = profile;
  z.c = w.assets().sprite(keys::frameEmpty);
  z.butt = butt;
  z.save = save;
  z.等级不足 = levelLow;
  z.notice = nothing;
  for (int i = 0; i < 11; ++i) z.s[std::size_t(i)] = cards.widgets[i];
  // Lies outside the prototype, so every copied cell opens the same card.
  eng::Ref<eng::Entity> detail(*cards.detail);
  eng::Ref<eng::Entity> cellRef(proto);  // remapped to each copy
  butt.add<ui::Button>().onClick = withTap(w, [cellRef, detail] {
    if (!cellRef || !detail) return;
    if (auto* cell = cellRef->get<game::zz>()) cell->goui();
    detail->setActive(true);
  });
  // Hidden only as a template; the card's buttons below still reach its zz component.
  proto.setActive(false);

  auto& grower = grid.add<game::bag_grid>();
  grower.prototype = proto;
  grower.columns = L.columns;
  // Four rows of five: 4 * 170 + 3 * 22 = 746, a little more than the 700 in view, so even an
  // empty bag fills the grid.
  grower.minimumCells = 20;
  // Asked through a callback so that the count follows the bag; without a profile it is 0.
  grower.count = [profile] { return profile ? int(profile->a.size()) : 0; };
  grower.setIndex = [](eng::Entity& cell, int index) {
    if (auto* c = cell.get<game::zz>()) c->b = index;
  };

  // The card's buttons act through any cell: the selection is shared. They close the card when the
  // action went through (a refused one leaves its notice over the card).
  eng::Ref<eng::Entity> protoRef(proto);
  eng::Ref<eng::Entity> lowRef(levelLow), noneRef(nothing);
  // Turns a zz method into a click handler, so that 穿戴 and 丢弃 share the refresh and the closing
  // rule.
  auto act = [protoRef, detail, lowRef, noneRef](void (game::zz::*op)()) {
    return [protoRef, detail, lowRef, noneRef, op] {
      auto* cell = protoRef ? protoRef->get<game::zz>() : nullptr;
      if (!cell) return;
      (cell->*op)();
      cell->g();
      // The operations return nothing, so a visible notice is the only sign of a refusal; they
      // must raise it before they return.
      const bool refused = (lowRef && lowRef->activeSelf()) || (noneRef && noneRef->activeSelf());
      if (!refused && detail) detail->setActive(false);
    };
  };
  button(w, card, "穿戴", Vec2(0.5f, 0.0f), Vec2(-260, 110), Vec2(240, 130), act(&game::zz::anzhuan), keys::buttonGreen);
  button(w, card, "丢弃", Vec2(0.5f, 0.0f), Vec2(0, 110), Vec2(240, 130), act(&game::zz::maile), keys::buttonRed);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(260, 110), Vec2(240, 130), [detail] {
    if (detail) detail->setActive(false);
  }, keys::buttonBlue);
  cards.detail->setActive(false);
  return panel;
}

}  // namespace content::meta
