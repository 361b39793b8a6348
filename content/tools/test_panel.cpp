/*
 * Builds a column of test controls on its own canvas and wires them to components on a separate
 * world entity. The spawn buttons and skill dropdowns belong to one component, the kill and reset
 * buttons to two others, and all three work on the same run state. Buttons reach their components
 * through eng::Ref handles tested at each click. The scene must already hold the entities "skill"
 * and "save", since both are looked up and dereferenced while building.
 */
#include "content/tools/test_panel.h"

#include <string>

#include "content/art/sprite_keys.h"
#include "content/battle/boss/boss_content.h"
#include "content/battle/tuning.h"
#include "content/meta/ui_kit.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/data/MyData.h"
#include "game/data/paths.h"
#include "game/data/zb.h"
#include "game/tools/Debugger.h"
#include "game/tools/ceshi.h"
#include "game/tools/test.h"
#include "game/tools/test_oi.h"

namespace content {
namespace {

using eng::Vec2;
using namespace kit;
namespace ui = eng::ui;

constexpr int kPanelOrder = 50;
// The skills in entry order, as the dropdowns show them.
constexpr const char* kSkillNames[7] = {"火焰", "飞标", "导弹", "飞轮", "光圈", "毒圈", "石弹"};

// What the fourteen spawn buttons drop: the stage's monsters and bosses, by template path.
struct Spawn {
  const char* label;
  const char* path;
};

}  // namespace

void buildTestPanel(eng::World& w) {
  auto* md = w.assets().load<game::MyData>(game::records::kRunState);
  auto& canvas = w.create("TestCanvas");
  canvas.add<ui::Canvas>().sortingOrder = kPanelOrder;
  auto& panel = element(canvas, "ceshi_panel", Vec2(1.0f, 0.5f), Vec2(-200, 120), Vec2(380, 1320));
  image(w, panel, keys::panel, true);
  auto& title = element(panel, "title", Vec2(0.5f, 1.0f), Vec2(0, -40), Vec2(340, 60));
  label(title, "测试面板", 44, kGold, 3);

  // The spawns land under the panel's own entity in the world, at the arena's middle.
  auto& spawnRoot = w.create("ceshi");
  auto& c = spawnRoot.add<game::ceshi>();
  c.mmd = md;
  c.a = *w.find("skill");
  // The position in this table is the spawn number: entry k labels button k, fills c.g[k] and is
  // what the click passes to spawn(k). Reordering it moves the buttons too.
  const Spawn spawns[game::ceshi::kSpawns] = {
      {"史莱姆", tuning::slime.path},      {"蝙蝠", tuning::bat.path},          {"骷髅", tuning::skeleton.path},
      {"法师", tuning::caster.path},       {"史莱姆", tuning::slime.path},      {"蝙蝠", tuning::bat.path},
      {"骷髅", tuning::skeleton.path},     {"法师", tuning::caster.path},       {"首领", boss_paths::kBrute},
      {"首领", boss_paths::kBrute},        {"史莱姆", tuning::slime.path},      {"蝙蝠", tuning::bat.path},
      {"骷髅", tuning::skeleton.path},     {"法师", tuning::caster.path}};
  eng::Ref<game::ceshi> cr(c);
  for (int k = 0; k < game::ceshi::kSpawns; ++k) {
    // Checked once, while building: a template registered later is not picked up. Without one the
    // slot stays as it was, though the button still appears.
    if (w.assets().templates().has(spawns[k].path)) c.g[static_cast<std::size_t>(k)] = w.assets().templates().ref(spawns[k].path);
    // Two columns, filled row by row: k = 5 is odd, so x = 90, and 5 / 2 = 2 gives y = -130 - 124
    // = -254. The last row, k = 12 and 13, lies at -502, above the first dropdown at -590.
    float x = k % 2 == 0 ? -90.0f : 90.0f, y = -130.0f - 62.0f * static_cast<float>(k / 2);
    button(w, panel, "spawn" + std::to_string(k), spawns[k].label, keys::buttonBlue, Vec2(0.5f, 1.0f), Vec2(x, y),
           Vec2(170, 56), [cr, k] { if (cr) cr->spawn(k); }, 30);
  }
  for (int k = 0; k < game::ceshi::kSkills; ++k) {
    auto& d = element(panel, std::string("skill") + std::to_string(k), Vec2(0.5f, 1.0f),
                      Vec2(0, -590 - 62.0f * static_cast<float>(k)), Vec2(340, 56));
    image(w, d, keys::panelLight, true);
    auto& cap = element(d, "caption", Vec2(0.5f), Vec2(0.0f), Vec2(330, 56));
    auto& capText = label(cap, "", 30, kTextDark);
    auto& dd = d.add<ui::Dropdown>();
    // Options run from level 0 up without gaps, so an option's index is the level itself; the
    // stored lv can then be used directly as the dropdown's value below.
    for (int lv = 0; lv <= 6; ++lv) dd.options.push_back(std::string(kSkillNames[k]) + " " + std::to_string(lv) + "级");
    dd.captionText = capText;
    // Shows the run's present level without raising a change; with no run state the dropdown
    // starts at 0.
    dd.setValueWithoutNotify(md ? md->cccc[static_cast<std::size_t>(k)].lv : 0);
    c.u1[static_cast<std::size_t>(k)] = d;
  }
  auto& reset = spawnRoot.add<game::test>();
  auto& resetAll = spawnRoot.add<game::test_oi>();
  // Both reset components get the same run state, profile, default profile and save entity; they
  // differ only in which one a button calls.
  reset.md = resetAll.md = md;
  reset.zb = resetAll.zb = w.assets().load<game::zb>(game::records::kProfile);
  reset.zb1 = resetAll.zb1 = w.assets().load<game::zb>(game::records::kDefaultProfile);
  reset.save = resetAll.save = *w.find("save");
  eng::Ref<game::test> rr(reset);
  eng::Ref<game::test_oi> ro(resetAll);
  button(w, panel, "refresh", "刷新技能", keys::buttonGreen, Vec2(0.5f, 0.0f), Vec2(0, 230), Vec2(340, 62),
         [cr] { if (cr) cr->ssss(); }, 32);
  // The boss button goes through the same component as the plain profile reset, so both share one
  // handle.
  button(w, panel, "kill_boss", "击杀首领", keys::buttonRed, Vec2(0.5f, 0.0f), Vec2(0, 160), Vec2(340, 62),
         [rr] { if (rr) rr->gmaeover(); }, 32);
  button(w, panel, "reset", "重置存档", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 90), Vec2(340, 62),
         [rr] { if (rr) rr->desdir(); }, 32);
  button(w, panel, "reset_all", "重置含礼包", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 20), Vec2(340, 62),
         [ro] { if (ro) ro->desdir(); }, 32);
  // A --debug run has put its console into the scene already: one is enough.
  if (!w.find("Debugger")) w.create("Debugger").add<game::Debugger>();
}

}  // namespace content
