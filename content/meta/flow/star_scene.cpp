// The start screen "star": the top bar (level, gold, stamina), the battle page with the stage selector and
// the start button, the panels for no stamina and a level too low, the pages of the other tabs, and the
// bottom tab bar that switches between them.
#include <memory>
#include <string>
#include <vector>

#include "content/meta/meta_content.h"
#include "content/sounds/sounds.h"
#include "content/meta/star_pages.h"
#include "content/meta/rewards/rewarded_video.h"
#include "content/meta/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "content/art/sprite_keys.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/battle/run_end/glod.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/zb.h"
#include "game/meta/level/LV_UI.h"
#include "game/meta/flow/UI_ifsscenc.h"
#include "game/meta/stamina/getTime.h"
#include "game/meta/flow/home.h"
#include "game/meta/flow/ifscene.h"
#include "game/meta/flow/loadingsence.h"
#include "game/meta/flow/stage_number.h"
#include "game/meta/flow/tab_bar.h"
#include "game/meta/stamina/tili.h"
#include "game/meta/rewards/ggjiangli.h"
#include "game/tools/debug_console.h"
#include "game/presentation/sound_keys.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
namespace ui = eng::ui;
using namespace kit;

// Builds the start screen from code: buildStart creates every entity when the scene is made, and
// registerStartScene hands it to the scene list. Data starts at the profile record and the save
// entity, which buildStart passes into the bars, the pages and the loader. Control starts at the
// buttons, whose handlers hold eng::Ref handles, test them and then call the game components. The
// build order matters: the loader comes before the battle page, the pages before home's list and
// the tab bar, and the position of a page in the list decides which button opens it.
constexpr float kTopBarHeight = 170, kTabBarHeight = 190;
// The selector's animation has one state per stage number it can show (the reset can go past 48).
constexpr int kSelectorStates = 60;

// Stage k's scene, its floor (groups of five share one) and its boss (the kinds take turns).
std::string stageScene(int k) { return "stage" + std::to_string(k); }
// k counts from 1, so it is shifted before the division: stages 1 to 5 give index 0, 6 to 10 give
// 1, 16 to 20 give 3, and stage 21 gives 20 / 5 = 4, which wraps to 0, the meadow again. Callers
// must pass 1 or more, since a negative k can produce a negative index.
const char* stageFloor(int k) {
  static const char* floors[] = {keys::floorMeadow, keys::floorCrypt, keys::floorLava,
                                 keys::floorIce};
  return floors[((k - 1) / 5) % 4];
}

// All the states share one clip, so the state carries only the stage number and the pop looks the
// same for each. A value of num outside 1 to kSelectorStates matches no transition.
eng::ControllerPtr selectorController() {
  auto pop = std::make_shared<eng::AnimationClip>("pop", false);
  // The path "preview" is relative to the entity that has the Animator, so it must match the name
  // of the selector's child in buildBattlePage. Both axes get the same curve to keep the picture's
  // proportions.
  pop->tween("preview", AnimProperty::ScaleX, 0.92f, 1.0f, 0, 0.2f, eng::Ease::Out)
      .tween("preview", AnimProperty::ScaleY, 0.92f, 1.0f, 0, 0.2f, eng::Ease::Out);
  auto c = std::make_shared<eng::AnimatorController>();
  // The default of 1 matches the stage the battle page draws before anything is pressed.
  c->addInteger("num", 1);
  for (int n = 1; n <= kSelectorStates; ++n) c->addState(std::to_string(n), pop);
  // num keeps its value after a change, so the condition stays true; toSelf(false) stops the state
  // from entering itself again and replaying the pop.
  for (int n = 1; n <= kSelectorStates; ++n)
    c->addAnyStateTransition(std::to_string(n)).equals("num", n).toSelf(false);
  return c;
}

// ---------------------------------------------------------------- top bar

eng::Entity& counter(eng::World& w, eng::Entity& bar, const char* name, const char* icon, float x, float width) {
  // x is the left edge of the box inside the bar, while the position given to element is its
  // centre, hence the half width. With x 30 and width 280 the centre is 170 and the box spans 30
  // to 310; the gold box then starts at 340 and the stamina box ends at 670 + 380 = 1050 of 1080.
  auto& box = element(bar, name, Vec2(0.0f, 0.5f), Vec2(x + width / 2, 0), Vec2(width, 100));
  image(w, box, keys::panelDark, true).raycastTarget = false;
  auto& ic = element(box, "icon", Vec2(0.0f, 0.5f), Vec2(50, 0), Vec2(80, 80));
  image(w, ic, icon).raycastTarget = false;
  return box;
}

// The counters read the profile through the components added here, so the same pointer goes to the
// gold, the stamina and the clock. clockHolder is separate from the bar: buildStart passes the
// canvas, which stays active while tabs switch pages.
void buildTopBar(eng::World& w, eng::Entity& canvas, game::zb* profile, eng::Entity& clockHolder) {
  auto& bar = element(canvas, "top_bar", Vec2(0.5f, 1.0f), Vec2(0, -kTopBarHeight / 2), Vec2(1080, kTopBarHeight));
  auto& plate = bar.add<ui::Panel>();
  plate.style.cornerRadius = 0;
  plate.style.fillTop = Color::hex(0x1B2034, 0.96f);
  plate.style.fillBottom = Color::hex(0x10131F, 0.96f);
  plate.raycastTarget = false;

  auto& level = counter(w, bar, "level", keys::iconExp, 30, 280);
  auto& lw = element(level, "word", Vec2(0.0f, 0.5f), Vec2(140, 0), Vec2(100, 80));
  label(lw, "等级", 44, kTextLight, 2);
  auto& lvalue = element(level, "value", Vec2(0.0f, 0.5f), Vec2(230, 0), Vec2(80, 80));
  label(lvalue, "0", 56, kGold, 3);
  lvalue.add<game::LV_UI>();

  auto& gold = counter(w, bar, "gold", keys::iconGold, 340, 300);
  auto& gvalue = element(gold, "value", Vec2(0.0f, 0.5f), Vec2(190, 0), Vec2(190, 80));
  label(gvalue, "0", 56, kGold, 3);
  gvalue.add<game::glod>().zb = profile;

  auto& stamina = counter(w, bar, "stamina", keys::iconStamina, 670, 380);
  auto& sw = element(stamina, "word", Vec2(0.0f, 0.5f), Vec2(140, 0), Vec2(100, 80));
  label(sw, "体力", 44, kTextLight, 2);
  auto& svalue = element(stamina, "value", Vec2(0.0f, 0.5f), Vec2(235, 0), Vec2(80, 80));
  // Right-aligned so that the number grows away from the cap: this label spans 195 to 275 and the
  // left-aligned "/10" starts at 270, so "5" and "10" both end beside the slash.
  label(svalue, "10", 56, Color::hex(0x8CF07A), 3).alignH = eng::HAlign::Right;
  svalue.add<game::tili>().zb = profile;
  auto& cap = element(stamina, "cap", Vec2(0.0f, 0.5f), Vec2(315, 0), Vec2(90, 80));
  label(cap, "/10", 48, kTextLight, 2).alignH = eng::HAlign::Left;
  // Under the counter: five more stamina for an advert, and the line that says it arrived.
  adButton(w, stamina, "ad_stamina", "体力+5", game::ggjiangli::kStamina, Vec2(0.0f, 0.0f), Vec2(-500, -60),
           Vec2(300, 84), 38);
  adStatusLabel(w, stamina, Vec2(0.0f, 0.0f), Vec2(-350, -170));

  auto& clock = clockHolder.add<game::getTime>();
  clock.zb = profile;
  clock.obj = gvalue;
}

// ---------------------------------------------------------------- pages

struct Pages {
  eng::Entity* battle = nullptr;
  std::vector<eng::Entity*> others;  // the pages home.kaishi hides, in tab order, then settings and gifts
};

// Insets by the heights of the two bars, so a page fills the space between them at whatever height
// the canvas has. Changing either constant moves the bar and the pages together. The page is left
// active; hiding it is up to the caller.
eng::Entity& pageRoot(eng::Entity& canvas, const std::string& name) {
  auto& e = canvas.addChild(name);
  e.add<ui::Element>().stretch(0, kTabBarHeight, 0, kTopBarHeight);
  return e;
}

// loaderEntity must already have its loadingsence, because the component is fetched and
// dereferenced here. The selector holds the choice of stage, and both confirm and the title's
// stage_number get that same entity as b.
void buildBattlePage(eng::World& w, eng::Entity& page, eng::Entity& loaderEntity) {
  auto& selector = element(page, "selector", Vec2(0.5f, 1.0f), Vec2(0, -480), Vec2(900, 760));
  auto& preview = element(selector, "preview", Vec2(0.5f), Vec2(0, 0), Vec2(840, 620));
  image(w, preview, keys::panelDark, true).raycastTarget = false;
  auto& picture = element(preview, "picture", Vec2(0.5f), Vec2(0.0f), Vec2(800, 580));
  image(w, picture, stageFloor(1)).raycastTarget = false;
  auto& boss = element(preview, "boss", Vec2(0.5f), Vec2(0, 20), Vec2(360, 360));
  auto& bossImg = image(w, boss, keys::bossBrute);
  bossImg.raycastTarget = false;
  // The boss sprites can differ in shape; this fits each into the 360 square without stretching
  // it.
  bossImg.preserveAspect = true;
  auto& title = element(selector, "stage", Vec2(0.5f, 1.0f), Vec2(0, 10), Vec2(600, 120));
  label(title, "第 1 关", 84, kGold, 5);

  auto& sel = selector.add<game::ifscene>();
  // The Animator must sit on the selector itself, as its clip looks for "preview" among the
  // children from there.
  selector.add<eng::Animator>().controller = selectorController();
  auto& confirm = page.add<game::UI_ifsscenc>();
  confirm.a = loaderEntity;
  confirm.b = selector;
  confirm.scen = picture;
  auto& shown = title.add<game::stage_number>();
  shown.b = selector;
  shown.scen = picture;
  shown.boss = boss;
  // The order is the order of the turns, and the first entry is the sprite already put on the boss
  // image above for stage 1.
  shown.bosses = {w.assets().sprite(keys::bossBrute), w.assets().sprite(keys::bossDasher),
                  w.assets().sprite(keys::bossSwift)};
  // Index k - 1 in both lists belongs to stage k, the same order as the scene names buildStart
  // gives the loader. The three lists share one bound, so they have to change together.
  for (int k = 1; k <= game::kStageTableSize; ++k) {
    confirm.scence.push_back(w.assets().sprite(stageFloor(k)));
    shown.scence.push_back(w.assets().sprite(stageFloor(k)));
  }

  // The handlers below outlive this function, so they capture these handles by value and test them
  // on every press.
  eng::Ref<game::ifscene> s(sel);
  eng::Ref<game::UI_ifsscenc> c(confirm);
  eng::Ref<game::loadingsence> l(*loaderEntity.get<game::loadingsence>());
  // The developers' way into the test scene, shown only when the game runs with its debug console, below
  // the stamina advert.
  if (w.findService<game::DebugConsole>())
    button(w, page, "test_scene", "测试", keys::buttonGray, Vec2(0.0f, 1.0f), Vec2(110, -110), Vec2(180, 70),
           [l] { if (l) l->cs(); }, 36);
  // The row of two buttons clears the selector: that box reaches 480 + 380 = 860 below the page's
  // top, and these start at 960 - 70 = 890. The step comes before ssaa(), so confirm acts on the
  // stage just chosen.
  button(w, page, "previous", "上一关", keys::buttonBlue, Vec2(0.5f, 1.0f), Vec2(-250, -960), Vec2(340, 140),
         [s, c] {
           if (s) s->Transformoffect1();
           if (c) c->ssaa();
         });
  button(w, page, "next", "下一关", keys::buttonBlue, Vec2(0.5f, 1.0f), Vec2(250, -960), Vec2(340, 140),
         [s, c] {
           if (s) s->Transformoffect();
           if (c) c->ssaa();
         });
  // ssaa() runs here too, before bu(), so a player who presses start without touching the two
  // stage buttons still goes through confirm first.
  auto& start = button(w, page, "start_battle", "开始战斗", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 200),
                       Vec2(600, 180), [c, l] {
                         if (c) c->ssaa();
                         if (l) l->bu();
                       }, 76);
  // A child of the button, so it moves with it. Its centre is 36 below the button's lower edge and
  // it is 60 high, which leaves a gap of 6.
  auto& cost = element(start.entity(), "cost", Vec2(0.5f, 0.0f), Vec2(0, -36), Vec2(400, 60));
  label(cost, "消耗 1 点体力", 40, kTextLight, 2);
}

// A pop-up with a message and a close button.
eng::Entity& notice(eng::World& w, eng::Entity& canvas, const char* name, const char* title, const char* text) {
  // Relies on popup naming its inner box "panel", which is dereferenced at once. The close button
  // only deactivates the root, so the loader, which keeps the returned entity, can show the same
  // notice again.
  auto& root = popup(w, canvas, name, Vec2(820, 560), title);
  auto& box = *root.child("panel");
  auto& t = element(box, "text", Vec2(0.5f), Vec2(0, 30), Vec2(700, 200));
  label(t, text, 50, kTextLight).wrap = true;
  eng::Ref<eng::Entity> r(root);
  button(w, box, "close", "确定", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 110), Vec2(360, 130),
         [r] { if (r) r->setActive(false); }, 60);
  return root;
}

// ---------------------------------------------------------------- tab bar

void showOnly(const std::vector<eng::Ref<eng::Entity>>& pages, const eng::Ref<eng::Entity>& page) {
  // The chosen page is skipped while hiding, so a page that is already open is not switched off
  // and on again. Empty handles are passed over, and an empty page leaves everything in the list
  // hidden.
  for (auto& p : pages)
    if (p && p != page) p->setActive(false);
  if (page) page->setActive(true);
}

// The five tabs each own a page that fills the screen between the bars: a tab hides every other page,
// the battle page and the pop-ups included ("战斗" does so through home.kaishi). The two corner buttons
// open their pop-up over whichever page is open, so closing it returns there.
void buildTabBar(eng::World& w, eng::Entity& canvas, game::home& home, eng::Entity& battle,
                 const std::vector<eng::Entity*>& others) {
  auto& bar = element(canvas, "tab_bar", Vec2(0.5f, 0.0f), Vec2(0, kTabBarHeight / 2), Vec2(1080, kTabBarHeight));
  auto& plate = bar.add<ui::Panel>();
  plate.style.cornerRadius = 0;
  plate.style.fillTop = Color::hex(0x1B2034, 0.98f);
  plate.style.fillBottom = Color::hex(0x0C0E18, 0.98f);
  static const char* words[] = {"战斗", "装备", "符文", "商店", "天赋"};
  static const char* names[] = {"tab_battle", "tab_equipment", "tab_runes", "tab_shop", "tab_talents"};
  std::vector<eng::Ref<eng::Entity>> all;  // battle, the four tab pages, settings, gifts
  all.emplace_back(battle);
  // others must hold six pages in the order buildStart makes them: they land at 1 to 6, and 5 and
  // 6 are read by fixed index for the corner buttons.
  for (auto* p : others) all.emplace_back(*p);
  eng::Ref<game::home> h(home);
  auto& lights = bar.add<game::tab_bar>();
  lights.lit = w.assets().sprite(keys::tabActive);
  lights.plain = w.assets().sprite(keys::tab);
  // Each tab gets 216 units; tab 2 is centred at 216 * 2.5 = 540, the middle of the bar, and its
  // button is 204 wide, which leaves 12 between neighbours.
  const float width = 1080.0f / 5;
  for (int i = 0; i < 5; ++i) {
    const auto page = all[static_cast<std::size_t>(i)];
    // The list and the page are captured by copy, since the local vector is gone once the bar is
    // built.
    std::function<void()> onClick;
    if (i == 0)
      onClick = [h] { if (h) h->kaishi(); };
    else
      onClick = [all, page] { showOnly(all, page); };
    // The battle tab starts lit because its page is the one buildStart leaves active.
    auto& b = button(w, bar, names[i], "", i == 0 ? keys::tabActive : keys::tab, Vec2(0.0f, 0.5f),
                     Vec2(width * (i + 0.5f), 0), Vec2(width - 12, kTabBarHeight - 20), onClick);
    auto& icon = element(b.entity(), "icon", Vec2(0.5f), Vec2(0, 22), Vec2(96, 96));
    image(w, icon, keys::tabIcons[static_cast<std::size_t>(i)]).raycastTarget = false;
    auto& word = element(b.entity(), "label", Vec2(0.5f, 0.0f), Vec2(0, 30), Vec2(width - 20, 50));
    label(word, words[i], 42, kTextLight, 2);
    lights.tabs.push_back(game::tab_bar::tab{eng::Ref<eng::Entity>(b.entity()), page});
  }
  // The two corner buttons: each shows its pop-up and hides the other one.
  static const char* cornerWords[] = {"设置", "礼包"};
  static const char* cornerNames[] = {"settings", "gifts"};
  static const char* cornerIcons[] = {keys::iconSettings, keys::iconGift};
  // Only the two pop-ups go into this list, so showOnly leaves the tab page underneath as it was.
  const std::vector<eng::Ref<eng::Entity>> popups{all[5], all[6]};
  for (int i = 0; i < 2; ++i) {
    auto page = popups[static_cast<std::size_t>(i)];
    // The offsets run leftwards from the right edge: settings is centred at -90 and gifts at -250,
    // and with a width of 140 they stand 20 apart.
    auto& b = button(w, canvas, cornerNames[i], "", keys::panel, Vec2(1.0f, 1.0f),
                     Vec2(-90 - 160 * i, -kTopBarHeight - 90), Vec2(140, 140),
                     [popups, page] { showOnly(popups, page); });
    auto& icon = element(b.entity(), "icon", Vec2(0.5f), Vec2(0, 14), Vec2(80, 80));
    image(w, icon, cornerIcons[i]).raycastTarget = false;
    auto& word = element(b.entity(), "label", Vec2(0.5f, 0.0f), Vec2(0, 22), Vec2(140, 40));
    label(word, cornerWords[i], 34, kTextLight, 2);
  }
}

// ---------------------------------------------------------------- the scene

void buildStart(eng::World& w) {
  sounds::addSceneSound(w, game::sounds::kMusicCalm);
  auto& assets = w.assets();
  auto* profile = assets.load<game::zb>(game::records::kProfile);
  auto& saveEntity = w.create("save");
  // This entity is the shared way to the save: home, the loader and every page builder get it, so
  // it is made first.
  saveEntity.add<game::save>().a = profile;

  auto& canvas = w.create("Canvas");
  canvas.add<ui::Canvas>();
  auto& bg = fill(canvas, "background");
  auto& back = bg.add<ui::Panel>();
  back.style.fillTop = Color::hex(0x2A2F4E);
  back.style.fillBottom = Color::hex(0x0D0F1C);
  back.style.cornerRadius = 0;
  back.raycastTarget = false;

  // The loader first: the battle page's buttons point at it.
  auto& loaderEntity = w.create("loading");
  auto& loader = loaderEntity.add<game::loadingsence>();
  // Entry k - 1 is the scene of stage k, in step with the picture lists of the battle page.
  for (int k = 1; k <= game::kStageTableSize; ++k) loader.a.push_back(stageScene(k));
  loader.saveA = saveEntity;

  // The battle page carries home, which reads the save file: it is made before anything that reads the
  // profile when it starts.
  auto& battle = pageRoot(canvas, "page_battle");
  auto& h = battle.add<game::home>();
  h.save = saveEntity;
  buildBattlePage(w, battle, loaderEntity);

  Pages pages;
  pages.battle = &battle;
  // The order is a contract with buildTabBar: the first four follow the tab words after "战斗", then
  // come settings and gifts. Swapping two rows would make a button open the wrong page.
  const std::pair<const char*, void (*)(const StarPage&)> builders[] = {
      {"page_equipment", buildEquipmentPage}, {"page_runes", buildRunePage},       {"page_shop", buildShopPage},
      {"page_talents", buildTalentPage},      {"page_settings", buildSettingsPage}, {"page_gifts", buildGiftPage}};
  for (auto& [name, build] : builders) {
    auto& page = pageRoot(canvas, name);
    build(StarPage{w, page, saveEntity});
    // Deactivated only after it is built, so the screen opens with the battle page alone.
    page.setActive(false);
    pages.others.push_back(&page);
  }
  // home is created before these pages exist, so its list can be filled only now.
  for (auto* p : pages.others) h.a.emplace_back(*p);

  // The canvas is passed twice, as the bar's parent and as the holder of the clock.
  buildTopBar(w, canvas, profile, canvas);
  buildTabBar(w, canvas, h, battle, pages.others);
  // The notices are added last, which places them after the pages and the bars among the canvas's
  // children.
  loader.sddd = notice(w, canvas, "no_stamina", "体力不足", "体力已经用完了。\n体力每小时恢复 1 点，每天恢复满。");
  loader.等级不足 = notice(w, canvas, "level_low", "等级不足", "你的等级还不够挑战这一关，\n先去前面的关卡提升等级吧。");
}

}  // namespace

// Outside the unnamed namespace, so page builders in other source files can call it. Only the
// title varies; the line "即将开放" is the same for each page.
void buildEmptyPage(const StarPage& p, const char* title) {
  auto& box = element(p.page, "empty", Vec2(0.5f), Vec2(0.0f), Vec2(820, 520));
  image(p.world, box, keys::panel, true).raycastTarget = false;
  auto& t = element(box, "title", Vec2(0.5f, 1.0f), Vec2(0, -100), Vec2(700, 110));
  label(t, title, 80, kGold, 4);
  auto& note = element(box, "note", Vec2(0.5f), Vec2(0, -40), Vec2(700, 100));
  label(note, "即将开放", 56, kTextLight, 3);
}

void registerStartScene(eng::World& world) { world.scenes().add(kStartScene, buildStart); }

}  // namespace content
