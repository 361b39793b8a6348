// The run's figures: the summary cells, the held weapons' table, the per-minute chart and the recap of the
// last ten seconds before a defeat, on the result panel; the same table with each weapon's figures now on the
// pause panel. Canvas pixels of the 1080 x 1920 reference.
#include "content/battle/run_end/summary_ui.h"

#include <string>

#include "content/art/sprite_keys.h"
#include "content/meta/ui_kit.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "game/battle/run_end/gameover.h"
#include "game/battle/run_end/run_summary.h"
#include "game/battle/run_end/skill_table.h"
#include "game/data/paths.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
namespace ui = eng::ui;
using namespace kit;

const Color kSkillBar = Color::hex(0x3A8DFF);
const Color kMuted = Color::hex(0xB8B0A0);

// A label anchored at its left edge, `width` wide, so long words grow to the right only.
ui::Text& leftLabel(eng::Entity& parent, const std::string& name, Vec2 at, float width, float height,
                    const std::string& text, float size, Color colour, float outline = 2) {
  auto& e = element(parent, name, Vec2(0.0f, 1.0f), Vec2(at.x + width / 2, -at.y), Vec2(width, height));
  auto& t = label(e, text, size, colour, outline);
  t.alignH = eng::HAlign::Left;
  return t;
}

// A groove with a fill of `colour` over it: the fill's image is what a component fills.
eng::Entity& bar(eng::World& w, eng::Entity& parent, const std::string& name, Vec2 at, Vec2 size, Color colour) {
  auto& groove = element(parent, name, Vec2(0.0f, 1.0f), Vec2(at.x + size.x / 2, -at.y), size);
  image(w, groove, keys::barBack, true).raycastTarget = false;
  auto& fill = element(groove, "fill", Vec2(0.5f), Vec2(0.0f), size - Vec2(8.0f));
  auto& img = image(w, fill, keys::white);
  img.raycastTarget = false;
  img.type = ui::Image::Type::Filled;
  img.fillMethod = eng::FillMethod::Horizontal;
  img.fillAmount = 0;
  img.color = colour;
  return fill;
}

// A label ending 40 pixels short of the parent's right edge, its middle `y` below the top.
eng::Entity& rightLabel(eng::Entity& parent, const std::string& name, float y, const std::string& text, float size, Color colour) {
  auto& e = element(parent, name, Vec2(1.0f, 1.0f), Vec2(-240, -y), Vec2(400, size + 12));
  label(e, text, size, colour, 2).alignH = eng::HAlign::Right;
  return e;
}

eng::Entity& header(eng::Entity& parent, const std::string& name, float y, const std::string& text) {
  return leftLabel(parent, name, Vec2(40, y), 600, 48, text, 40, kGold, 3).entity();
}

// One summary cell: icon, word, value; returns the value's entity.
eng::Entity& cell(eng::World& w, eng::Entity& parent, const char* name, const char* icon, const char* word, Vec2 at) {
  auto& c = element(parent, name, Vec2(0.0f, 1.0f), Vec2(at.x + 150, -at.y), Vec2(300, 76));
  auto& ic = element(c, "icon", Vec2(0.0f, 0.5f), Vec2(34, 0), Vec2(60, 60));
  auto& img = image(w, ic, icon);
  img.raycastTarget = false;
  img.preserveAspect = true;
  auto& wd = element(c, "word", Vec2(0.0f, 0.5f), Vec2(120, 0), Vec2(100, 60));
  label(wd, word, 38, kTextLight, 2).alignH = eng::HAlign::Left;
  auto& value = element(c, "value", Vec2(0.0f, 0.5f), Vec2(240, 0), Vec2(130, 70));
  label(value, "0", 50, kGold, 3).alignH = eng::HAlign::Left;
  return value;
}

// The table's rows, each `rowHeight` tall from `top` down; with `detailed` two more lines per row say what
// one hit does now and what the next level adds.
void skillRows(eng::World& w, eng::Entity& parent, game::skill_table& table, float top, float rowHeight, bool detailed) {
  for (int i = 0; i < game::skill_table::kRows; ++i) {
    auto& row = element(parent, "weapon" + std::to_string(i), Vec2(0.5f, 1.0f),
                        Vec2(0, -(top + rowHeight * float(i) + rowHeight / 2)), Vec2(920, rowHeight));
    auto& r = table.rows[i];
    r.root = row;
    const float line = detailed ? 30.0f : rowHeight / 2;  // the first line's middle, from the row's top
    const float iconSize = detailed ? 100.0f : rowHeight - 8;
    auto& icon = element(row, "icon", Vec2(0.0f, 1.0f), Vec2(iconSize / 2, -(detailed ? rowHeight / 2 : line)),
                         Vec2(iconSize, iconSize));
    auto& img = image(w, icon, keys::upgradeIcon(0));
    img.raycastTarget = false;
    img.preserveAspect = true;
    r.icon = icon;
    const float x = iconSize + 16;
    const float barWidth = detailed ? 300 : 380;
    const float figureAt = x + 210 + barWidth + 20;
    r.name = leftLabel(row, "name", Vec2(x, line), 200, 48, "", 38, kTextLight).entity();
    r.bar = bar(w, row, "share", Vec2(x + 210, line), Vec2(barWidth, 26), kSkillBar);
    r.figure = leftLabel(row, "figure", Vec2(figureAt, line), 920 - figureAt, 44, "", 34, kTextLight).entity();
    if (!detailed) continue;
    r.detail = leftLabel(row, "detail", Vec2(x, line + 44), 920 - x, 40, "", 32, kMuted).entity();
    r.next = leftLabel(row, "next", Vec2(x, line + 88), 920 - x, 40, "", 32, Color::hex(0x9FE07A)).entity();
  }
  for (int k = 0; k < game::skill_table::kRows; ++k) table.icons[k] = w.assets().sprite(keys::upgradeIcon(k));
}

}  // namespace

void buildResultFigures(eng::World& w, eng::Entity& plate, game::MyData* md, game::gameover& g) {
  auto& s = plate.add<game::run_summary>();
  s.md = md;
  // The summary: two rows of two cells, the dropped item to their right.
  s.time = cell(w, plate, "time", keys::iconClock, "时间", Vec2(40, 56));
  s.kills = cell(w, plate, "kills", keys::iconSkull, "击杀", Vec2(350, 56));
  g.JY = cell(w, plate, "exp", keys::iconExp, "经验", Vec2(40, 136));
  g.JB = cell(w, plate, "gold", keys::iconGold, "金币", Vec2(350, 136));

  header(plate, "weapons_title", 212, "技能伤害");
  auto& table = plate.add<game::skill_table>();
  table.total = rightLabel(plate, "weapons_total", 212, "", 34, kMuted);
  table.md = md;
  table.profile = w.assets().load<game::zb>(game::records::kProfile);
  skillRows(w, plate, table, 238, 56, false);

  header(plate, "chart_title", 660, "每分钟伤害");
  s.peak = rightLabel(plate, "chart_peak", 660, "", 32, kMuted);
  auto& frame = element(plate, "chart_frame", Vec2(0.5f, 1.0f), Vec2(0, -760), Vec2(900, 140));
  auto& back = image(w, frame, keys::panelDark, true);
  back.raycastTarget = false;
  auto& chart = element(frame, "chart", Vec2(0.5f), Vec2(0.0f), Vec2(820, 100));
  auto& line = chart.add<ui::Polyline>();
  line.color = kGold;
  line.width = 6;
  line.dot = 14;
  s.chart = chart;
  for (int m = 0; m < int(s.minuteMarks.size()); ++m) {
    auto& mark = element(chart, "minute" + std::to_string(m + 1), Vec2(0.0f), Vec2(0, -40), Vec2(70, 44));
    label(mark, std::to_string(m + 1), 30, kMuted, 2);
    s.minuteMarks[m] = mark;
  }

  auto& recap = element(plate, "recap", Vec2(0.5f, 1.0f), Vec2(0, -1010), Vec2(1000, 240));
  header(recap, "title", 24, "最后十秒受到的伤害");
  s.recap = recap;
  for (int i = 0; i < game::run_summary::kRecapRows; ++i) {
    auto& row = element(recap, "source" + std::to_string(i), Vec2(0.5f, 1.0f), Vec2(0, -(70 + 46.0f * float(i))), Vec2(920, 46));
    auto& r = s.recapRows[i];
    r.root = row;
    r.name = leftLabel(row, "name", Vec2(0, 23), 300, 44, "", 34, kTextLight).entity();
    r.bar = bar(w, row, "amount", Vec2(310, 23), Vec2(460, 24), Color::hex(0xFF3B3B));
    r.value = leftLabel(row, "value", Vec2(790, 23), 130, 44, "", 34, kTextLight).entity();
  }
  auto& none = element(recap, "none", Vec2(0.5f, 1.0f), Vec2(0, -90), Vec2(900, 44));
  label(none, "最后十秒未受伤害", 34, kMuted, 2);
  s.recapNone = none;
  recap.setActive(false);
}

void buildPauseTable(eng::World& w, eng::Entity& panel, game::MyData* md, float top, float height) {
  // The run so far, in one line over the table: time, kills, all the damage dealt.
  auto& sofar = element(panel, "so_far", Vec2(0.5f, 1.0f), Vec2(0, -(top - 20)), Vec2(920, 50));
  auto& s = sofar.add<game::run_summary>();
  s.md = md;
  leftLabel(sofar, "time_word", Vec2(0, 25), 84, 48, "时间", 36, kGold);
  s.time = leftLabel(sofar, "time", Vec2(84, 25), 200, 48, "", 36, kTextLight).entity();
  leftLabel(sofar, "kills_word", Vec2(290, 25), 84, 48, "击杀", 36, kGold);
  s.kills = leftLabel(sofar, "kills", Vec2(374, 25), 200, 48, "", 36, kTextLight).entity();
  leftLabel(sofar, "total_word", Vec2(580, 25), 84, 48, "伤害", 36, kGold);
  auto& box = element(panel, "weapons", Vec2(0.5f, 1.0f), Vec2(0, -(top + 30 + height / 2)), Vec2(1000, height));
  auto& table = box.add<game::skill_table>();
  table.total = leftLabel(sofar, "total", Vec2(664, 25), 256, 48, "", 36, kTextLight).entity();
  table.totalWords.clear();
  table.md = md;
  table.profile = w.assets().load<game::zb>(game::records::kProfile);
  skillRows(w, box, table, 0, height / game::skill_table::kRows, true);
  auto& none = element(box, "none", Vec2(0.5f, 1.0f), Vec2(0, -60), Vec2(900, 50));
  label(none, "还没有武器", 38, kMuted, 2);
  table.empty = none;
}

}  // namespace content
