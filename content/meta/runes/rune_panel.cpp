// The rune panel: ten sockets, the socket card (取出), the rune bag grid and its card (镶嵌 / 丢弃).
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
#include "game/meta/runes/FW_BB.h"
#include "game/meta/runes/FW_S.h"
#include "game/meta/runes/FW_zb1.h"
#include "game/meta/runes/YiZhuangBei.h"
#include "game/meta/runes/fg.h"
#include "game/meta/runes/uuuuuu.h"

namespace content::meta {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::Vec2;

const Color kGold = Color::hex(0xFFD35A);
const Color kDim = Color::hex(0xB8C0D8);
// The order must match the stat arrays in both cards, since caption and field are paired by index.
// Changing one means changing all three.
const char* kStatWords[6] = {"攻击", "吸血", "移动", "击退", "冷却", "护甲"};

// Canvas pixels: socketsTop and bagTop are measured down from the panel's top edge, bagBottom up
// from its bottom edge.
struct Layout {
  float socket = 160, socketGap = 30, socketsTop = 230;
  float bagTop = 720, bagBottom = 30, cell = 170, cellGap = 22;
  int columns = 5;
};
constexpr Layout kLayout;

// The card's name is part of the contract: both card builders and buildRunePanel fetch it with
// child("card") and use it directly. The overlay is returned active, and whoever fills it must
// hide it.
eng::Entity& overlay(eng::World& w, eng::Entity& panel, const char* name, float height) {
  auto& o = filling(panel, name);
  auto& dim = o.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.55f};
  auto& card = element(o, "card", Vec2(0.5f), Vec2(0, 0), Vec2(860, height));
  panelLook(w, card);
  return o;
}

// Returns the value element on the right rather than the row, so that the caller can attach the
// component that fills its empty text.
eng::Entity& line(eng::Entity& card, const std::string& caption, float y, float x) {
  auto& row = element(card, caption, Vec2(0.5f, 1.0f), Vec2(x, y), Vec2(380, 60));
  auto& cap = element(row, "caption", Vec2(0.0f, 0.5f), Vec2(80, 0), Vec2(160, 60));
  label(cap, caption, 40, kDim).alignH = eng::HAlign::Left;
  auto& value = element(row, "value", Vec2(1.0f, 0.5f), Vec2(-110, 0), Vec2(220, 60));
  label(value, "", 44).alignH = eng::HAlign::Right;
  return value;
}

// The socket card: every widget follows the selection held on `holder`.
eng::Entity& buildSocketCard(eng::World& w, eng::Entity& panel, game::zb* profile, eng::Entity& holder,
                             const game::FWk1::zzb& blank) {
  auto& o = overlay(w, panel, "socket_detail", 940);
  auto& card = *o.child("card");
  using F = game::YiZhuangBei::f;
  // Each widget shares the profile and the holder and differs only in the field it shows, so all
  // of them follow one selection.
  auto widget = [&](eng::Entity& e, F which) {
    auto& y = e.add<game::YiZhuangBei>();
    y.zb = profile;
    y.d = which;
    y.v = holder;
  };
  auto& pic = element(card, "picture", Vec2(0.5f, 1.0f), Vec2(0, -150), Vec2(200, 200));
  image(w, pic, keys::runeSocket);
  widget(pic, F::图片);
  // The picture is both frame and source here: the mark becomes its child and reads its sprite.
  qualityMark(pic, pic);
  auto& name = element(card, "name", Vec2(0.5f, 1.0f), Vec2(0, -300), Vec2(780, 70));
  label(name, "", 56, kGold);
  widget(name, F::名字);
  const F stat[6] = {F::攻击, F::吸血, F::移动, F::击退, F::冷却, F::护甲};
  // Two columns of three: i % 3 picks the row and i < 3 the left column. For i = 4 the line lands
  // at y = -390 - 70 = -460 and x = 200.
  for (int i = 0; i < 6; ++i) widget(line(card, kStatWords[i], -390 - 70 * (i % 3), i < 3 ? -200 : 200), stat[i]);
  widget(line(card, "品质", -620, -200), F::品质);
  auto& affix = element(card, "affix", Vec2(0.5f, 1.0f), Vec2(0, -700), Vec2(780, 60));
  label(affix, "", 42, Color::hex(0x9FE8A0));
  widget(affix, F::词条);
  eng::Ref<eng::Entity> self(o), holderRef(holder);
  // The removal runs on the holder's component, because the selection lives there and not on the
  // card. The card is then hidden whatever the removal did.
  button(w, card, "取出", Vec2(0.5f, 0.0f), Vec2(-200, 110), Vec2(340, 130), [holderRef, self] {
    if (holderRef)
      if (auto* y = holderRef->get<game::YiZhuangBei>()) y->xiexia();
    if (self) self->setActive(false);
  }, keys::buttonBlue);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(200, 110), Vec2(340, 130), [self] {
    if (self) self->setActive(false);
  }, keys::buttonRed);
  (void)blank;
  o.setActive(false);
  return o;
}

// Plain pointers used only while the panel is being built. Callbacks that run later must take Refs
// made from them.
struct BagCard {
  eng::Entity* overlay;
  eng::Entity* main;  // carries the FW_zb1 that the cells select through and the buttons call
};

// The picture doubles as the main entity. Every other stat widget gets its own FW_zb1 plus a
// uuuuuu that refers back to the picture, so the picture must be created first. Unlike the socket
// card, this one is returned still active, because buildRunePanel has yet to add its buttons.
BagCard buildBagCard(eng::World& w, eng::Entity& panel) {
  auto& o = overlay(w, panel, "rune_detail", 940);
  auto& card = *o.child("card");
  auto& pic = element(card, "picture", Vec2(0.5f, 1.0f), Vec2(0, -150), Vec2(200, 200));
  image(w, pic, keys::runeSocket);
  pic.add<game::FW_zb1>().dd = game::FW_zb1::ss::图片;
  qualityMark(pic, pic);
  eng::Ref<eng::Entity> mainRef(pic);
  using S = game::FW_zb1::ss;
  auto widget = [&](eng::Entity& e, S which) {
    e.add<game::FW_zb1>().dd = which;
    e.add<game::uuuuuu>().a = mainRef;
  };
  auto& name = element(card, "name", Vec2(0.5f, 1.0f), Vec2(0, -300), Vec2(780, 70));
  label(name, "", 56, kGold);
  widget(name, S::名字);
  const S stat[6] = {S::攻击, S::吸血, S::移动, S::击退, S::冷却, S::护甲};
  for (int i = 0; i < 6; ++i) widget(line(card, kStatWords[i], -390 - 70 * (i % 3), i < 3 ? -200 : 200), stat[i]);
  widget(line(card, "品质", -620, -200), S::品质);
  line(card, "需要等级", -620, 200).add<game::fg>().ss = mainRef;
  return BagCard{&o, &pic};
}

}  // namespace

// Builds in dependency order: the selection holder before the socket card whose widgets refer to
// it, the bag card before the cell prototype that opens it. The order also sets the layers: cards
// draw over the sockets and the bag, and notices over the cards. Without a profile the panel is
// still built, and the bag counts as empty.
eng::Entity& buildRunePanel(eng::World& w, eng::Entity& parent) {
  const auto& L = kLayout;
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  auto& panel = filling(parent, "runes");
  const game::FWk1::zzb blank = profile ? profile->FW1 : game::FWk1::zzb{};
  // What an emptied socket holds: the empty socket's frame and nothing else.
  game::FWk1::zzb emptied;
  emptied.tex = w.assets().sprite(keys::runeSocket);

  // The entity holding the socket selection; it shows nothing itself.
  auto& holder = element(panel, "socket_selection", Vec2(0.5f), Vec2(0), Vec2(1));
  auto& sel = holder.add<game::YiZhuangBei>();
  sel.zb = profile;
  sel.ss = emptied;
  sel.v = holder;

  auto& title = element(panel, "title", Vec2(0.5f, 1.0f), Vec2(0, -180), Vec2(500, 70));
  label(title, "符文槽", 52, kGold);
  // 5 * 160 + 4 * 30 = 920 pixels, centred on the panel.
  const float rowWidth = 5 * L.socket + 4 * L.socketGap;
  for (int i = 1; i <= 10; ++i) {
    const int col = (i - 1) % 5, row = (i - 1) / 5;
    // Gives the socket's centre. Socket 7 has column 1 and row 1, so x = -460 + 80 + 190 = -190
    // and y = -230 - 80 - 220 = -530. The extra 60 between rows holds the number, which reaches 44
    // pixels below its socket.
    Vec2 at(-rowWidth / 2 + L.socket / 2 + col * (L.socket + L.socketGap), -L.socketsTop - L.socket / 2 - row * (L.socket + 60));
    auto& socket = element(panel, "socket" + std::to_string(i), Vec2(0.5f, 1.0f), at, Vec2(L.socket));
    // The socket's own image takes the press; the icon over it does not, so a tap on the rune
    // still reaches the button.
    image(w, socket, keys::panelDark, true, true);
    auto& icon = filling(socket, "icon", 12, 12, 12, 12);
    image(w, icon, keys::runeSocket);
    auto& s = icon.add<game::FW_S>();
    s.zb = profile;
    // Sockets are numbered from 1 to 10, and the click below passes the same number to the
    // selection.
    s.i = i;
    auto& number = element(socket, "number", Vec2(0.5f, 0.0f), Vec2(0, -24), Vec2(120, 40));
    label(number, std::to_string(i), 32, kDim);
    qualityMark(socket, icon);
    eng::Ref<eng::Entity> holderRef(holder);
    socket.add<ui::Button>().onClick = withTap(w, [holderRef, i] {
      if (holderRef)
        if (auto* y = holderRef->get<game::YiZhuangBei>()) y->O(i);
    });
  }
  auto& bagTitle = element(panel, "bag_title", Vec2(0.5f, 1.0f), Vec2(0, -L.bagTop + 40), Vec2(900, 60));
  label(bagTitle, "符文背包", 46, kGold);

  // 1540 is the assumed height of the hosting area, giving 1540 - 720 - 30 = 790 for the bag. The
  // view is centred 30 + 395 = 425 above the bottom edge. Its width of 1000 holds a row of 5 * 170
  // + 6 * 22 = 982.
  const float height = 1540 - L.bagTop - L.bagBottom;
  auto& grid = scrollGrid(panel, "rune_bag", Vec2(0.5f, 0.0f), Vec2(0, L.bagBottom + height / 2), Vec2(1000, height),
                          Vec2(L.cell), Vec2(L.cellGap), L.columns);

  auto& socketCard = buildSocketCard(w, panel, profile, holder, blank);
  // Set only now because the card could not exist before the holder it refers to.
  sel.ssd = socketCard;
  BagCard bag = buildBagCard(w, panel);
  auto& levelLow = notice(w, panel, "rune_level_low", "等级不足，无法镶嵌");
  auto& nothing = notice(w, panel, "no_rune", "没有选中的符文");
  auto* main = bag.main->get<game::FW_zb1>();
  main->等级不足 = levelLow;
  main->notice = nothing;
  eng::Ref<eng::Entity> mainRef(*bag.main), detail(*bag.overlay), lowRef(levelLow), noneRef(nothing);
  // Turns a member function into a click action. Both lambdas copy what they use, since the
  // actions outlive this function; the Refs let them notice a destroyed entity.
  auto act = [=](void (game::FW_zb1::*op)()) {
    return [=] {
      auto* d = mainRef ? mainRef->get<game::FW_zb1>() : nullptr;
      if (!d) return;
      (d->*op)();
      // A visible notice after the call counts as a refusal, so the card stays open beneath it and
      // the player returns to the same rune. Otherwise the card closes. A new operation with its
      // own notice must be added to this test.
      const bool refused = (lowRef && lowRef->activeSelf()) || (noneRef && noneRef->activeSelf());
      if (!refused && detail) detail->setActive(false);
    };
  };
  auto& card = *bag.overlay->child("card");
  button(w, card, "镶嵌", Vec2(0.5f, 0.0f), Vec2(-260, 110), Vec2(240, 130), act(&game::FW_zb1::anz), keys::buttonGreen);
  button(w, card, "丢弃", Vec2(0.5f, 0.0f), Vec2(0, 110), Vec2(240, 130), act(&game::FW_zb1::mailee), keys::buttonRed);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(260, 110), Vec2(240, 130), [detail] {
    if (detail) detail->setActive(false);
  }, keys::buttonBlue);
  bag.overlay->setActive(false);

  // The pattern for the bag's cells, so it must be fully wired before it is handed to the grid.
  // Its references to the bag card point outside it and are shared by all cells.
  auto& proto = grid.addChild("rune_prototype");
  proto.add<ui::Element>().setSize(Vec2(L.cell));
  image(w, proto, keys::frameEmpty, false, true);
  qualityMark(proto, proto);
  auto& cellRune = proto.add<game::FW_BB>();
  cellRune.zb = profile;
  cellRune.obj = *bag.main;
  cellRune.ss = w.assets().sprite(keys::frameEmpty);
  cellRune.obj111 = *bag.overlay;
  // A reference to the prototype itself is remapped in each copy, so a click reaches the FW_BB of
  // the cell that was pressed. A plain pointer would keep pointing at the prototype.
  eng::Ref<eng::Entity> cellRef(proto);
  proto.add<ui::Button>().onClick = withTap(w, [cellRef] {
    if (cellRef)
      if (auto* c = cellRef->get<game::FW_BB>()) c->s();
  });
  proto.setActive(false);
  auto& grower = grid.add<game::bag_grid>();
  grower.prototype = proto;
  grower.columns = L.columns;
  // Three full rows of five, 3 * 170 + 4 * 22 = 598 pixels high, which fits the view's 790 without
  // scrolling.
  grower.minimumCells = 15;
  // Reads the bag's size anew at each call, so the count follows runes gained or dropped. The
  // profile must outlive the grid.
  grower.count = [profile] { return profile ? int(profile->FWFK.size()) : 0; };
  grower.setIndex = [](eng::Entity& cell, int index) {
    if (auto* c = cell.get<game::FW_BB>()) c->i = index;
  };
  return panel;
}

}  // namespace content::meta
