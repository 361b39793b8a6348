/*
 * Redeems a typed gift code. The handler reads the label, tries the pack codes in order, finds the
 * claim entry of a match, then grants gold, equipment or runes and marks the entry. The last code
 * is tested apart and runs the reset, and saving comes last so that it follows every change to the
 * profile.
 */
#include "game/meta/gift_codes/Libao.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/data/save.h"
#include "game/meta/gift_codes/gift_codes.h"
#include "game/tools/test_oi.h"

namespace game {
namespace {

// The typed text, read in place: a text longer than every code costs one length check per code, no copy.
const std::string& typedText(const eng::Entity* e) {
  // Static because the function returns a reference, which must stay valid after the call when
  // there is no text to point to.
  static const std::string kNone;
  if (!e) return kNone;
  if (auto* t = e->getInChildren<eng::ui::Text>(true)) return t->text;
  if (auto* t = e->getInChildren<eng::TextRenderer>(true)) return t->text;
  return kNone;
}

template <class Item>
void grant(eng::World& w, std::vector<Item>& into, const std::vector<Item>& pack) {
  for (const Item& item : pack) {
    into.push_back(item);
    w.log().info(item.name);
  }
}

}  // namespace

void Libao::ischuxian() {
  const std::string& typed = typedText(text.get());
  const GiftCodes& codes = world().service<GiftCodes>();
  if (zzb) {
    // Entry 2 is the gold pack, which has no item list; the null keeps the index equal to k, and
    // the gold branch keeps it from being dereferenced.
    const std::vector<zb::zzb>* itemPacks[] = {&新手礼包1, &经典礼包1, nullptr, &装备礼包11, &装备礼包21, &装备礼包31,
                                               &装备礼包41, &装备礼包51, &装备礼包61};
    const std::vector<FWk1::zzb>* runePacks[] = {&符文礼包11, &符文礼包21, &符文礼包31, &符文礼包41, &符文礼包51};
    for (int k = 0; k < GiftCodes::kCount - 1; ++k) {
      if (!codes.matches(k, typed)) continue;
      // Code order and claim order differ: k = 7 claims position 12, while k = 9, the first rune
      // pack, claims position 7.
      auto pos = static_cast<std::size_t>(kClaim[static_cast<std::size_t>(k)]);
      if (pos >= zzb->礼包.size()) {
        world().log().error("GIFT: the profile has no claim flag at position " + std::to_string(pos));
        continue;
      }
      if (zzb->礼包[pos].b) continue;
      if (k == 2) {
        zzb->金币 += kGold;
        world().log().info("金钱+100");
      } else if (k < 9) {
        grant(world(), zzb->a, *itemPacks[k]);
      } else {
        grant(world(), zzb->FWFK, *runePacks[k - 9]);
      }
      zzb->礼包[pos] = wu;
      if (wnzi && wenzipos) world().instantiate(wnzi.get(), *wenzipos);
    }
  }
  if (codes.matches(GiftCodes::kCount - 1, typed)) {
    if (auto* reset = entity().get<test_oi>()) reset->desdir();
  }
  if (save)
    if (auto* s = save->get<game::save>()) s->savegame();
}

}  // namespace game
