// The shop: the equipment chest and the rune chest with their price and odds, the opening with the
// item drawn, and fixed items for sale.
#include <string>

#include "content/art/sprite_keys.h"
#include "content/meta/meta_panels.h"
#include "content/meta/meta_ui.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/data/FWk1.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "game/meta/chests/chest_opening.h"
#include "game/meta/chests/rand_FW.h"
#include "game/meta/chests/rand_weader.h"
#include "game/meta/chests/ytt.h"

namespace content::meta {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::Vec2;

// Builds the shop panel: two chest cards side by side, a strip with two fixed offers, and a hidden
// opening overlay for each chest. buildShopPanel makes the cards first and puts the chest
// components on them, because the overlays' callbacks read the drawn item's name through refs to
// those components. Each chest then receives its catalogue, the shared profile, its overlay and
// its notices. The buttons only call into the components; no gold is counted here.
const Color kGold = Color::hex(0xFFD35A);
const Color kDim = Color::hex(0xB8C0D8);

// What the fixed-item offers sell: the first catalogue entry of that slot and quality at level 0.
struct Offer {
  int slot;
  // Also the index into keys::frames and the argument of qualityColor, so it has to stay within
  // their range.
  int quality;
  // In gold; the same number is shown on the card and handed to the sale component.
  int price;
};
// The first offer is slot 1 at quality 2 for 60 gold, the second slot 5 at quality 1 for 30.
// buildOffers loops to a fixed 2 and knows two positions, so a third entry needs both changed.
constexpr Offer kOffers[] = {{1, 2, 60}, {5, 1, 30}};

// The opening: the chest swells and shakes, then the item drawn shows with its name.
eng::Entity& buildOpening(eng::World& w, eng::Entity& panel, const char* name, const char* chestKey,
                          std::function<std::string()> drawnName, eng::Entity*& icon) {
  auto& o = filling(panel, name);
  auto& dim = o.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.7f};
  auto& chest = element(o, "chest", Vec2(0.5f), Vec2(0, 120), Vec2(420, 420));
  image(w, chest, chestKey);
  // Centred on the same point as the chest, so the item appears where the chest stood.
  auto& reveal = element(o, "reveal", Vec2(0.5f), Vec2(0, 120), Vec2(700, 600));
  auto& glow = element(reveal, "glow", Vec2(0.5f), Vec2(0, 60), Vec2(520, 520));
  image(w, glow, keys::glow).color = Color::hex(0xFFD35A, 0.8f);
  auto& pic = element(reveal, "item", Vec2(0.5f), Vec2(0, 60), Vec2(300, 300));
  image(w, pic, keys::frameEmpty);
  qualityMark(pic, pic);
  // Handed out because the chest component needs this picture too; the caller dereferences the
  // pointer right after the build.
  icon = &pic;
  auto& got = element(reveal, "name", Vec2(0.5f, 0.0f), Vec2(0, 40), Vec2(700, 80));
  label(got, "", 56, kGold);
  auto& open = o.add<game::chest_opening>();
  open.chest = chest;
  open.reveal = reveal;
  open.name = got;
  // A callback rather than a text: nothing has been drawn yet when the panel is built.
  open.drawnName = std::move(drawnName);
  eng::Ref<eng::Entity> self(o);
  button(w, o, "关闭", Vec2(0.5f), Vec2(0, -400), Vec2(360, 130), [self] {
    if (self) self->setActive(false);
  }, keys::buttonBlue);
  // Closing only deactivates the overlay, so the same one serves every later opening.
  o.setActive(false);
  return o;
}

eng::Entity& chestCard(eng::World& w, eng::Entity& panel, const char* title, const char* key, float x) {
  // With x at -255 and 255 the centres are 510 apart; cards 480 wide leave a gap of 30.
  auto& card = element(panel, title, Vec2(0.5f, 1.0f), Vec2(x, -610), Vec2(480, 820));
  panelLook(w, card);
  auto& t = element(card, "title", Vec2(0.5f, 1.0f), Vec2(0, -70), Vec2(440, 70));
  label(t, title, 52, kGold);
  auto& icon = element(card, "icon", Vec2(0.5f, 1.0f), Vec2(0, -250), Vec2(260, 260));
  image(w, icon, key);
  auto& price = element(card, "price", Vec2(0.5f, 1.0f), Vec2(0, -420), Vec2(440, 60));
  auto& coin = element(price, "coin", Vec2(0.5f), Vec2(-90, 0), Vec2(56, 56));
  image(w, coin, keys::iconGold);
  // Only a caption: no price is passed to the chest component, and the two gold notices in
  // buildShopPanel repeat the 10. Change them together.
  label(element(price, "amount", Vec2(0.5f), Vec2(30, 0), Vec2(200, 60)), "10", 48, kGold);
  // Display text in quality order 0..3, adding up to 100; the odds of the draw are not set here.
  const char* words[4] = {"蓝 50%", "紫 37%", "橙 10%", "红 3%"};
  for (int q = 0; q < 4; ++q) {
    // Two by two: q % 2 picks the column and q / 2 the row, so q = 3 lands at (105, -560).
    auto& odd = element(card, std::string("odds") + std::to_string(q), Vec2(0.5f, 1.0f),
                        Vec2(q % 2 == 0 ? -105 : 105, -500 - 60 * (q / 2)), Vec2(200, 56));
    label(odd, words[q], 40, qualityColor(q));
  }
  return card;
}

void buildOffers(eng::World& w, eng::Entity& panel) {
  auto* catalogue = w.assets().load<game::zbk>(game::records::kCatalogue);
  auto& strip = element(panel, "offers", Vec2(0.5f, 0.0f), Vec2(0, 230), Vec2(1000, 380));
  panelLook(w, strip, keys::panelDark);
  auto& title = element(strip, "title", Vec2(0.5f, 1.0f), Vec2(0, -40), Vec2(900, 60));
  label(title, "特惠商品", 44, kGold);
  // One notice shared by both offers.
  auto& shortGold = notice(w, panel, "offer_short", "金币不足，无法购买");
  for (int i = 0; i < 2; ++i) {
    const auto& o = kOffers[i];
    // Stays default-constructed if the catalogue is missing or holds no match; the icon, frame and
    // colours come from kOffers either way.
    game::zb::zzb item;
    if (catalogue)
      for (const auto& e : catalogue->zb)
        if (int(e.s) == o.slot && int(e.品质) == o.quality && e.装备等级 == 0) {
          // The first match wins, so the catalogue's order decides which item is sold.
          item = e;
          break;
        }
    auto& offer = element(strip, "offer" + std::to_string(i), Vec2(0.5f, 0.5f), Vec2(i == 0 ? -250 : 250, -30), Vec2(460, 250));
    auto& frame = element(offer, "frame", Vec2(0.0f, 0.5f), Vec2(90, 0), Vec2(160, 160));
    image(w, frame, keys::frames[std::size_t(o.quality)], true);
    auto& pic = filling(frame, "icon", 14, 14, 14, 14);
    image(w, pic, keys::equipIcon(o.slot, o.quality));
    qualityMark(frame, o.quality);
    auto& name = element(offer, "name", Vec2(0.0f, 0.5f), Vec2(310, 60), Vec2(280, 60));
    label(name, item.name, 40, qualityColor(o.quality));
    auto& price = element(offer, "price", Vec2(0.0f, 0.5f), Vec2(310, 5), Vec2(280, 50));
    label(price, std::to_string(o.price) + " 金币", 38, kGold);
    auto& sale = offer.add<game::ytt>();
    sale.a = item;
    sale.s = o.price;
    sale.gx1 = shortGold;
    eng::Ref<game::ytt> ref(sale);
    button(w, offer, "购买", Vec2(0.0f, 0.5f), Vec2(310, -70), Vec2(220, 100), [ref] {
      if (ref) ref->sss();
    }, keys::buttonGreen);
  }
}

}  // namespace

eng::Entity& buildShopPanel(eng::World& w, eng::Entity& parent) {
  // One profile record for both chests, so they work on the same player data.
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  auto& panel = filling(parent, "shop");

  auto& gearCard = chestCard(w, panel, "装备宝箱", keys::iconChest, -255);
  auto& runeCard = chestCard(w, panel, "符文宝箱", keys::iconChestRare, 255);
  // Built before the openings, so that those draw over the offers.
  buildOffers(w, panel);

  auto& gearChest = gearCard.add<game::rand_weader>();
  auto& runeChest = runeCard.add<game::rand_FW>();
  eng::Ref<game::rand_weader> gearRef(gearChest);
  eng::Ref<game::rand_FW> runeRef(runeChest);
  // Null until buildOpening fills it in; it is dereferenced below, so the openings must be built
  // first.
  eng::Entity* gearIcon = nullptr;
  eng::Entity* runeIcon = nullptr;
  auto& gearOpening = buildOpening(w, panel, "gear_opening", keys::iconChest, [gearRef] {
    // Read when the overlay asks, not when it is built; a chest that is gone gives an empty name.
    return gearRef ? gearRef->s.name : std::string();
  }, gearIcon);
  auto& runeOpening = buildOpening(w, panel, "rune_opening", keys::iconChestRare, [runeRef] {
    return runeRef ? runeRef->s.name : std::string();
  }, runeIcon);

  gearChest.zbk = w.assets().load<game::zbk>(game::records::kCatalogue);
  gearChest.zb = profile;
  gearChest.xiangzi = gearOpening;
  gearChest.xiangziicon = *gearIcon;
  gearChest.asds = notice(w, panel, "gold_short", "金币不足，开启需要 10 金币");
  gearChest.none = notice(w, panel, "gear_none", "当前等级没有可开出的装备，金币已退回");
  // Runes have a catalogue record of their own, of another type than the equipment's.
  runeChest.zbk = w.assets().load<game::FWk1>(game::records::kRuneCatalogue);
  runeChest.zb = profile;
  runeChest.xiangzi = runeOpening;
  runeChest.xiangziicon = *runeIcon;
  runeChest.sdfa = notice(w, panel, "rune_gold_short", "金币不足，开启需要 10 金币");
  runeChest.none = notice(w, panel, "rune_none", "当前等级没有可开出的符文，金币已退回");

  button(w, gearCard, "开启装备宝箱", Vec2(0.5f, 0.0f), Vec2(0, 90), Vec2(420, 130), [gearRef] {
    if (gearRef) gearRef->randzc();
  });
  button(w, runeCard, "开启符文宝箱", Vec2(0.5f, 0.0f), Vec2(0, 90), Vec2(420, 130), [runeRef] {
    if (runeRef) runeRef->randzc();
  });
  return panel;
}

}  // namespace content::meta
