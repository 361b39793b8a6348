// The start screen's 礼包 page: a field for the code, the confirm button, and the notice that floats up
// after a pack is granted. The restore code resets the profile through the reset beside the confirm.
#include "content/art/sprite_keys.h"
#include "content/meta/star_pages.h"
#include "content/meta/ui_kit.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "game/data/FWk1.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/data/zbk.h"
#include "game/meta/gift_codes/Libao.h"
#include "game/tools/test_oi.h"
#include "game/battle/skills/Destort.h"

namespace content {
namespace {

using eng::Vec2;
using namespace kit;
namespace ui = eng::ui;

// What each pack holds: catalogue entries by index (equipment) or rune catalogue entries (runes).
struct PackContents {
  // Positions in the zb list of the equipment catalogue, counted from 0.
  std::vector<int> items;
  // Positions in the a list of the rune catalogue, a separate numbering from items.
  std::vector<int> runes;
};
const PackContents kStarter{{0, 1}, {}};
const PackContents kClassic{{2, 3, 4}, {}};
// Entry n fills the pack n + 1 of Libao's equipment fields, by position alone; the first brace of
// each entry is equipment, the second runes.
const PackContents kEquip[6] = {{{5}, {}}, {{6}, {}}, {{7, 8}, {}}, {{9, 10}, {}}, {{11, 12}, {}}, {{13, 14, 15}, {}}};
const PackContents kRunes[5] = {{{}, {0}}, {{}, {1}}, {{}, {2, 3}}, {{}, {4, 5}}, {{}, {6, 7, 8}}};

// Copies the chosen entries in the order asked for. An index outside the catalogue is skipped, so
// a wrong one makes the pack shorter; the test for negatives comes before the cast, which would
// turn -1 into a huge number. The catalogue record has to load.
std::vector<game::zb::zzb> items(eng::World& w, const std::vector<int>& at) {
  std::vector<game::zb::zzb> out;
  const auto& cat = w.assets().load<game::zbk>(game::records::kCatalogue)->zb;
  for (int i : at)
    if (i >= 0 && static_cast<std::size_t>(i) < cat.size()) out.push_back(cat[static_cast<std::size_t>(i)]);
  return out;
}

// Works as items does, on the rune catalogue, whose entries have their own type.
std::vector<game::FWk1::zzb> runes(eng::World& w, const std::vector<int>& at) {
  std::vector<game::FWk1::zzb> out;
  const auto* cat = w.assets().load<game::FWk1>(game::records::kRuneCatalogue);
  for (int i : at)
    if (i >= 0 && static_cast<std::size_t>(i) < cat->a.size()) out.push_back(cat->a[static_cast<std::size_t>(i)]);
  return out;
}

// "领取成功" rising and fading over a second and a half.
eng::Entity& noticeTemplate(eng::World& w) {
  // The template is kept by the assets under its key, so it is added on the first build of the
  // page and found again on later ones. The caller gets the template itself, not a copy.
  auto& t = w.assets().templates();
  if (t.has("ui/gift_notice")) return *t.get("ui/gift_notice");
  t.add("ui/gift_notice", [](eng::Entity& root) {
    root.add<ui::Element>().anchor(Vec2(0.5f), Vec2(0, 120), Vec2(700, 100));
    label(root, "领取成功！奖励已放入背包", 56, kGold, 4);
    root.add<game::Destort>().T = 1.5f;
  });
  return *t.get("ui/gift_notice");
}

}  // namespace

// Builds the dialog first and then wires Libao and the reset onto the same box, because both need
// entities made above them. The profile pointer and the save entity are shared by the two.
void buildGiftPage(const StarPage& p) {
  eng::World& w = p.world;
  // It opens over the page below it: a dim that takes every press, and "关闭" to go back there.
  auto& dim = p.page.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = eng::Color{0, 0, 0, 0.55f};
  auto& box = element(p.page, "gift", Vec2(0.5f), Vec2(0, 120), Vec2(900, 860));
  image(w, box, keys::panel, true).raycastTarget = false;
  auto& title = element(box, "title", Vec2(0.5f, 1.0f), Vec2(0, -90), Vec2(700, 100));
  label(title, "礼包兑换", 72, kGold, 4);

  auto& field = element(box, "field", Vec2(0.5f), Vec2(0, 60), Vec2(760, 130));
  // Unlike the box behind it, this image keeps its raycastTarget, so the field can be pressed.
  image(w, field, keys::panel, true);
  auto& typed = element(field, "text", Vec2(0.5f), Vec2(0.0f), Vec2(720, 110));
  auto& typedText = label(typed, "", 52, kTextLight);
  auto& hint = element(field, "placeholder", Vec2(0.5f), Vec2(0.0f), Vec2(720, 110));
  label(hint, "输入礼包码", 52, eng::Color::hex(0x9AA0B8));
  // The typed text and the hint lie in the same rectangle, and the input field is told which is
  // which.
  auto& input = field.add<ui::InputField>();
  input.textComponent = typedText;
  input.placeholder = hint;
  input.characterLimit = 64;

  auto& gift = box.add<game::Libao>();
  gift.zzb = w.assets().load<game::zb>(game::records::kProfile);
  // Libao is given the label that the input field writes to, so it takes the code from what is
  // displayed.
  gift.text = typed;
  gift.save = p.saveEntity;
  gift.wnzi = noticeTemplate(w);
  gift.wenzipos = box;
  gift.新手礼包1 = items(w, kStarter.items);
  gift.经典礼包1 = items(w, kClassic.items);
  // Pointers to the six fields, in the order of kEquip. The third one, for example, receives the
  // entries at 7 and 8.
  std::vector<game::zb::zzb>* equip[] = {&gift.装备礼包11, &gift.装备礼包21, &gift.装备礼包31, &gift.装备礼包41, &gift.装备礼包51, &gift.装备礼包61};
  int k = 0;
  for (auto* pack : equip) *pack = items(w, kEquip[k++].items);
  std::vector<game::FWk1::zzb>* rune[] = {&gift.符文礼包11, &gift.符文礼包21, &gift.符文礼包31, &gift.符文礼包41, &gift.符文礼包51};
  // Back to 0 for the second table; carrying on from 6 would read past the five entries of kRunes.
  k = 0;
  for (auto* pack : rune) *pack = runes(w, kRunes[k++].runes);
  auto& reset = box.add<game::test_oi>();
  reset.zb = gift.zzb;
  // zb is the profile in use and zb1 the default one, loaded from a separate record.
  reset.zb1 = w.assets().load<game::zb>(game::records::kDefaultProfile);
  reset.save = p.saveEntity;

  eng::Ref<game::Libao> g(gift);
  eng::Ref<ui::InputField> in(input);
  // ischuxian() must run before the field is emptied, since clearing it first would leave no code
  // in the label to read.
  button(w, box, "confirm", "兑换", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 260), Vec2(420, 140),
         [g, in] {
           if (g) g->ischuxian();
           if (in) in->setText("");
         },
         64);
  // Closing only hides the page, so its components and their wiring are kept for the next opening.
  eng::Ref<eng::Entity> self(p.page);
  button(w, box, "close", "关闭", keys::buttonRed, Vec2(0.5f, 0.0f), Vec2(0, 100), Vec2(340, 130),
         [self] { if (self) self->setActive(false); }, 60);
}

}  // namespace content
