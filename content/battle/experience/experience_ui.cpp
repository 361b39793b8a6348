// The experience bar, the level-up panel with its three cards, and the held-weapons bar, on "Canvas".
#include <string>

#include "content/battle/battle_content.h"
#include "content/meta/rewards/rewarded_video.h"
#include "engine/assets/assets.h"
#include "content/art/sprite_keys.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets.h"
#include "game/battle/experience/card_keys.h"
#include "game/battle/experience/card_line.h"
#include "game/battle/experience/experience.h"
#include "game/battle/experience/weapon_tip.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/data/MyData.h"
#include "game/meta/rewards/ggjiangli.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
namespace ui = eng::ui;

// Canvas pixels on the 1080 x 1920 reference.
struct Layout {
  // Offsets to an anchor are given to an element's centre, so the code below adds half of each
  // height: the bar's centre lies 30 + 17 = 47 under the canvas top.
  float barWidth = 1000, barHeight = 34, barTop = 30;
  float cardWidth = 860, cardHeight = 260, cardGap = 40;
  float slotSize = 112, slotGap = 14, slotsBottom = 40;
};
constexpr Layout kLayout;

// Adds the ui::Element at once, because callers fetch it with get<ui::Element>() and use the
// result unchecked.
eng::Entity& element(eng::Entity& parent, const std::string& name) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>();
  return e;
}

ui::Image& image(eng::World& w, eng::Entity& e, const char* key, bool sliced = false) {
  auto& img = e.add<ui::Image>();
  img.sprite = w.assets().sprite(key);
  if (sliced) img.type = ui::Image::Type::Sliced;
  return img;
}

// Returns the inner fill, not the frame, because the fill is what UI_jingyan is given to drive.
// With 4 pixels off each side it measures 992 by 26.
eng::Entity& buildBar(eng::World& w, eng::Entity& canvas) {
  const auto& L = kLayout;
  auto& back = element(canvas, "exp_bar");
  back.get<ui::Element>()->anchor(Vec2(0.5f, 1.0f), Vec2(0, -L.barTop - L.barHeight / 2), Vec2(L.barWidth, L.barHeight));
  image(w, back, keys::barBack, true).raycastTarget = false;
  auto& fill = element(back, "fill");
  fill.get<ui::Element>()->stretch(4, 4, 4, 4);
  auto& img = image(w, fill, keys::barExp, true);
  img.raycastTarget = false;
  img.material.setKind(eng::ShaderKind::Cull);
  img.material.setFloat("_cull", 0);
  return fill;
}

// Plain pointers into the scene tree, which owns the entities. buildPanel uses them at once and
// keeps only Refs.
struct Card {
  eng::Entity* root;
  eng::Entity* text;
};

Card buildCard(eng::World& w, eng::Entity& panel, int index, game::MyData* md) {
  const auto& L = kLayout;
  auto& card = element(panel, "card" + std::to_string(index + 1));
  // Cards stack downwards 300 apart. With the shift of 60 in the next line, the centres for index
  // 0, 1 and 2 are 240, -60 and -360, so the stack runs from 370 above the middle to 490 below it.
  float y = (1 - index) * (L.cardHeight + L.cardGap);
  card.get<ui::Element>()->anchor(Vec2(0.5f, 0.5f), Vec2(0, y - 60), Vec2(L.cardWidth, L.cardHeight));
  image(w, card, keys::panelLight, true);
  card.add<ui::Button>();

  auto& icon = element(card, "icon");
  icon.get<ui::Element>()->anchor(Vec2(0.0f, 0.5f), Vec2(140, 0), Vec2(180, 180));
  image(w, icon, keys::upgradeIcon(0)).raycastTarget = false;
  auto& icons = icon.add<game::skill_images>();
  // The position in ap is the upgrade number given to upgradeIcon, so the two must keep the same
  // order.
  for (int i = 0; i < int(icons.ap.size()); ++i) icons.ap[i] = w.assets().sprite(keys::upgradeIcon(i));

  auto& text = element(card, "text");
  text.get<ui::Element>()->anchor(Vec2(0.0f, 0.5f), Vec2(520, 30), Vec2(560, 110));
  auto& label = text.add<ui::Text>();
  label.fontSize = 76;
  label.color = Color::hex(0x3A2410);
  label.alignH = eng::HAlign::Left;

  // What the pick does, in one line beside the stars.
  auto& line = element(card, "line");
  // Spans x 520 to 840 on the card. The third star is centred at 470 and ends at 508, so wider or
  // further stars would run into this text.
  line.get<ui::Element>()->anchor(Vec2(0.0f, 0.5f), Vec2(680, -70), Vec2(320, 60));
  auto& lineText = line.add<ui::Text>();
  lineText.fontSize = 36;
  lineText.color = Color::hex(0x6A4A22);
  lineText.alignH = eng::HAlign::Left;
  auto& says = line.add<game::card_line>();
  // The card's label entity is the shared source: the line, the stars and the icon all point at
  // it, so a new pick reaches them through that one entity.
  says.word = text;
  says.md = md;

  auto& stars = card.add<game::stader_skill>();
  stars.a = text;
  eng::Entity* s[3];
  for (int i = 0; i < 3; ++i) {
    s[i] = &element(card, "star" + std::to_string(i + 1));
    s[i]->get<ui::Element>()->anchor(Vec2(0.0f, 0.5f), Vec2(290 + 90 * i, -70), Vec2(76, 76));
    image(w, *s[i], keys::iconStar).raycastTarget = false;
  }
  stars.s1 = *s[0];
  stars.s2 = *s[1];
  stars.s3 = *s[2];
  // Set this late because the label did not exist yet when the icon was built.
  icons.a = text;
  return Card{&card, &text};
}

// Fills cardText, which must have room for three, from the top card to the bottom one. The caller
// passes the same Refs on to the experience bar.
eng::Entity& buildPanel(eng::World& w, eng::Entity& canvas, game::MyData* md, eng::Ref<eng::Entity> cardText[3]) {
  auto& panel = element(canvas, "levelup");
  panel.get<ui::Element>()->stretch();
  auto& dim = panel.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.62f};  // takes every press: nothing under the panel reacts
  auto& title = element(panel, "title");
  // Between the first card's top (370 above the middle) and the clock's lower edge (638).
  title.get<ui::Element>()->anchor(Vec2(0.5f, 0.5f), Vec2(0, 490), Vec2(900, 140));
  auto& t = title.add<ui::Text>();
  t.text = "升级！选择一项";
  t.fontSize = 92;
  t.color = Color::hex(0xFFD35A);
  t.outline = 5;
  auto& pick = panel.add<game::ifskill>();
  pick.m = md;
  eng::Ref<game::ifskill> ref(pick);
  for (int i = 0; i < 3; ++i) {
    Card c = buildCard(w, panel, i, md);
    cardText[i] = *c.text;
    // The tap sits on the card's root beside its Button and reports a 0-based index, though the
    // entities are named card1 to card3.
    auto& tap = c.root->add<game::ifskill_card>();
    tap.panel = ref;
    tap.card = i;
  }
  // Same order as tap.card: g belongs to card 0, g1 to card 1, g2 to card 2.
  pick.g = cardText[0];
  pick.g1 = cardText[1];
  pick.g2 = cardText[2];
  // Three other cards for an advert.
  adButton(w, panel, "ad_refresh", "换一批", game::ggjiangli::kRefresh, Vec2(0.5f, 0.0f), Vec2(0, 330), Vec2(460, 110));
  // The cards from the keyboard or a pad: the panel takes the keys while it is shown.
  auto& keysOf = panel.add<game::card_keys>();
  // The parent of a label is the card's root only while buildCard makes the label a direct child
  // of it. Wrapping the label in another element would hand card_keys the wrong entity.
  for (int i = 0; i < 3; ++i) keysOf.cards[i] = *cardText[i]->parent();
  eng::Ref<game::card_keys> keysRef(keysOf);
  auto& screen = panel.add<ui::Screen>();
  screen.onKey = [keysRef](ui::Key k) { if (keysRef) keysRef->key(k); };
  screen.buttonFocus = false;  // the cards have their own highlight
  panel.setActive(false);
  return panel;
}

// The note a tap on a slot opens, just under the bar: name and level, the figures now, the next level.
game::weapon_tip& buildWeaponTip(eng::World& w, eng::Entity& canvas, game::MyData* md) {
  const auto& L = kLayout;
  auto& tip = element(canvas, "weapon_tip");
  // 30 + 34 + 30 + 112 + 16 = 222, which is 16 below the slots' lower edge at 206. The first three
  // terms repeat the row's offset in buildWeaponSlots, so change both together.
  const float top = L.barTop + L.barHeight + 30 + L.slotSize + 16;
  // Left of the pause button, which stands at the right edge just under the bar.
  tip.get<ui::Element>()->anchor(Vec2(0.5f, 1.0f), Vec2(-50, -top - 100), Vec2(820, 200));
  auto& back = image(w, tip, keys::panelDark, true);
  back.raycastTarget = false;
  back.color = Color{1, 1, 1, 0.95f};
  // y is the distance from the note's top to the middle of the line. The three lines cover 15 to
  // 73, 81 to 127 and 135 to 181 of the 200 available.
  auto line = [&](const char* name, float y, float size, Color colour) -> eng::Entity& {
    auto& e = element(tip, name);
    e.get<ui::Element>()->anchor(Vec2(0.5f, 1.0f), Vec2(0, -y), Vec2(780, size + 10));
    auto& t = e.add<ui::Text>();
    t.fontSize = size;
    t.color = colour;
    t.outline = 2;
    return e;
  };
  auto& t = tip.add<game::weapon_tip>();
  t.md = md;
  t.profile = w.assets().load<game::zb>(game::records::kProfile);
  t.title = line("title", 44, 48, Color::hex(0xFFD35A));
  t.detail = line("detail", 104, 36, Color::hex(0xF4EEDC));
  t.next = line("next", 158, 36, Color::hex(0x9FE07A));
  tip.setActive(false);
  return t;
}

void buildWeaponSlots(eng::World& w, eng::Entity& canvas, game::MyData* md) {
  const auto& L = kLayout;
  auto& row = element(canvas, "weapons");
  // Seven slots and the six gaps between them: 784 + 84 = 868.
  float width = 7 * L.slotSize + 6 * L.slotGap;
  row.get<ui::Element>()->anchor(Vec2(0.5f, 1.0f), Vec2(0, -L.barTop - L.barHeight - 30 - L.slotSize / 2), Vec2(width, L.slotSize));
  // One note serves all seven slots, so it is built before the loop that hands out its Ref.
  eng::Ref<game::weapon_tip> tip(buildWeaponTip(w, canvas, md));
  for (int i = 0; i < 7; ++i) {
    auto& slot = element(row, "slot" + std::to_string(i));
    // Centres run from 56 to 812 in steps of 126, so the last slot ends exactly at the row's
    // width.
    slot.get<ui::Element>()->anchor(Vec2(0.0f, 0.5f), Vec2(L.slotSize / 2 + i * (L.slotSize + L.slotGap), 0), Vec2(L.slotSize));
    // The frame takes the tap: a held weapon's slot opens its note.
    image(w, slot, keys::frameEmpty, true);
    auto& icon = element(slot, "icon");
    icon.get<ui::Element>()->stretch(10, 10, 10, 10);
    // An empty frame until a weapon is held there: DIBU puts the weapon's icon in.
    image(w, icon, keys::frameEmpty, true).raycastTarget = false;
    auto& d = icon.add<game::DIBU>();
    d.md = md;
    // Relies on the values 0 to 6 of DIBU::s standing for the slots from left to right.
    d.f = static_cast<game::DIBU::s>(i);
    d.tip = tip;
    for (int k = 0; k < 7; ++k) d.img[k] = w.assets().sprite(keys::upgradeIcon(k));
    eng::Ref<game::DIBU> ref(d);
    // The button is on the frame but DIBU is on the icon inside it, so the tap is passed on
    // through a Ref, tested first in case the icon is gone.
    slot.add<ui::Button>().onClick = [ref] { if (ref) ref->tap(); };
  }
}

}  // namespace

// Every part gets the same md. The panel must be built before e, f and f1 are set, since
// buildPanel is what fills texts.
void buildExperienceUi(eng::World& world, eng::Entity& canvas, game::MyData* md) {
  auto& bar = canvas.add<game::UI_jingyan>();
  bar.c = md;
  bar.a = buildBar(world, canvas);
  eng::Ref<eng::Entity> texts[3];
  bar.b = buildPanel(world, canvas, md, texts);
  bar.e = texts[0];
  bar.f = texts[1];
  bar.f1 = texts[2];
  buildWeaponSlots(world, canvas, md);
}

}  // namespace content
