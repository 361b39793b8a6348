// Settings: sound effects, music and joystick toggles with their displays, the readability settings (text
// size, damage numbers, screen flash and shake, quality marks), and the game's version.
#include <initializer_list>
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
#include "game/meta/settings/readability_option.h"
#include "game/meta/settings/stt_UI.h"
#include "game/meta/settings/sttiing1.h"

namespace content::meta {

namespace {
namespace ui = eng::ui;
using eng::Color;
using eng::Vec2;
const Color kGold = Color::hex(0xFFD35A);
const Color kDim = Color::hex(0xB8C0D8);
using Flag = game::stt_UI::flag;

// A row of the card: its icon (when it has one), its word and a hint under it. Returns the row.
eng::Entity& rowFrame(eng::World& w, eng::Entity& card, const char* word, const char* icon, const char* note, float y,
                      float hintWidth) {
  auto& row = element(card, std::string(word) + "_row", Vec2(0.5f, 1.0f), Vec2(0, y), Vec2(880, 110));
  image(w, row, keys::panelDark, true);
  const float x = icon ? 130 : 30;
  if (icon) {
    auto& pic = element(row, "icon", Vec2(0.0f, 0.5f), Vec2(65, 0), Vec2(80, 80));
    image(w, pic, icon);
  }
  auto& name = element(row, "name", Vec2(0.0f, 0.5f), Vec2(x + 130, 20), Vec2(260, 50));
  label(name, word, 42).alignH = eng::HAlign::Left;
  auto& hint = element(row, "hint", Vec2(0.0f, 0.5f), Vec2(x + hintWidth / 2, -28), Vec2(hintWidth, 36));
  label(hint, note, 26, kDim).alignH = eng::HAlign::Left;
  return row;
}

eng::Entity& settingRow(eng::World& w, eng::Entity& card, const char* word, const char* icon, const char* note, Flag flag,
                        float y, game::zb* profile) {
  auto& row = rowFrame(w, card, word, icon, note, y, 400);
  // The switch itself, named by its word so that a tap by name finds it.
  auto& sw = element(row, word, Vec2(1.0f, 0.5f), Vec2(-100, 0), Vec2(150, 86));
  image(w, sw, keys::buttonGray, true, true);
  labelChild(sw, "关", 40, kDim);
  auto& on = filling(sw, "on");
  image(w, on, keys::buttonGreen, true);
  labelChild(on, "开", 40);
  auto& t = sw.add<ui::Toggle>();
  t.isOn = true;
  t.checkmark = on;
  auto& writer = sw.add<game::stt_UI>();
  writer.zb = profile;
  writer.shows = flag;
  eng::Ref<game::stt_UI> ref(writer);
  t.onValueChanged = [ref, flag](bool) {
    if (!ref) return;
    if (flag == Flag::音效) ref->音效();
    if (flag == Flag::音乐) ref->音乐();
    if (flag == Flag::摇杆) ref->摇杆();
  };
  return *row.child("icon");
}

using Option = game::readability_option::setting;

// A readability setting with one button per value; the chosen one is green. Each button is named
// "<setting>:<value word>", as scripts and tests find it.
void choiceRow(eng::World& w, eng::Entity& card, const char* word, const char* note, Option which,
               std::initializer_list<const char*> values, float y) {
  auto& row = rowFrame(w, card, word, nullptr, note, y, 330);
  const float width = values.size() == 2 ? 150 : 156, gap = 10;
  float x = -20 - (float(values.size()) - 1) * (width + gap) - width / 2;
  int value = 0;
  for (const char* v : values) {
    auto& b = element(row, std::string(word) + ":" + v, Vec2(1.0f, 0.5f), Vec2(x, 0), Vec2(width, 84));
    image(w, b, keys::buttonGray, true, true);
    labelChild(b, v, 32);
    auto& o = b.add<game::readability_option>();
    o.which = which;
    o.value = value++;
    o.chosenLook = w.assets().sprite(keys::buttonGreen);
    o.idleLook = w.assets().sprite(keys::buttonGray);
    eng::Ref<game::readability_option> ref(o);
    b.add<ui::Button>().onClick = [ref] {
      if (ref) ref->press();
    };
    x += width + gap;
  }
}

// A readability setting that is on or off: a switch showing 开 or 关, named by the row's word.
void switchRow(eng::World& w, eng::Entity& card, const char* word, const char* note, Option which, float y) {
  auto& row = rowFrame(w, card, word, nullptr, note, y, 640);
  auto& sw = element(row, word, Vec2(1.0f, 0.5f), Vec2(-100, 0), Vec2(150, 86));
  image(w, sw, keys::buttonGray, true, true);
  auto& text = filling(sw, "text");
  label(text, "开", 40);
  auto& o = sw.add<game::readability_option>();
  o.which = which;
  o.isSwitch = true;
  o.word = text;
  o.chosenLook = w.assets().sprite(keys::buttonGreen);
  o.idleLook = w.assets().sprite(keys::buttonGray);
  eng::Ref<game::readability_option> ref(o);
  sw.add<ui::Button>().onClick = [ref] {
    if (ref) ref->press();
  };
}

}  // namespace

eng::Entity& buildSettingsPanel(eng::World& w, eng::Entity& parent, eng::Entity* closes) {
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  auto& panel = filling(parent, "settings");
  auto& dim = panel.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.55f};
  // Below the start screen's corner buttons, which sit over the top of its pages.
  auto& card = element(panel, "card", Vec2(0.5f), Vec2(0, -75), Vec2(960, 1360));
  panelLook(w, card);
  auto& title = element(card, "title", Vec2(0.5f, 1.0f), Vec2(0, -55), Vec2(800, 70));
  label(title, "设置", 56, kGold);
  settingRow(w, card, "音效", keys::iconSound, "按钮与战斗音效", Flag::音效, -140, profile);
  settingRow(w, card, "音乐", keys::iconMusic, "背景音乐", Flag::音乐, -262, profile);
  auto& stick = settingRow(w, card, "摇杆", keys::iconJoystick, "开：浮动摇杆  关：固定摇杆", Flag::摇杆, -384, profile);
  auto& tint = stick.add<game::sttiing1>();
  tint.md = profile;
  tint.c = Color::hex(0xFFD35A);
  tint.noc = Color::hex(0x8A90A0);
  auto& about = element(card, "about", Vec2(0.5f, 1.0f), Vec2(0, -478), Vec2(860, 70));
  auto& t = label(about, "浮动摇杆：按在屏幕下方哪里，摇杆就出现在哪里。\n固定摇杆：摇杆停在屏幕下方正中。", 26, kDim);
  t.wrap = true;
  auto& heading = element(card, "readability", Vec2(0.5f, 1.0f), Vec2(0, -560), Vec2(860, 54));
  label(heading, "显示与辅助", 40, kGold);
  choiceRow(w, card, "文字大小", "界面文字的大小", Option::textSize, {"标准", "大"}, -645);
  choiceRow(w, card, "伤害数字", "战斗中飘出的伤害数字", Option::damageNumbers, {"全部", "仅大伤害", "不显示"}, -767);
  switchRow(w, card, "闪屏与震动", "受击红边、首领的白光、宝箱的晃动", Option::flashAndShake, -889);
  switchRow(w, card, "品质标记", "以字母与边框花纹标出品质（蓝B 紫P 橙O 红R）", Option::qualityMarks, -1011);
  auto& version = element(card, "version", Vec2(0.5f, 0.0f), Vec2(0, 175), Vec2(600, 46));
  label(version, std::string("版本 ") + kVersion, 30, kDim);
  eng::Ref<eng::Entity> self(closes ? *closes : panel);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(0, 80), Vec2(340, 110), [self] {
    if (self) self->setActive(false);
  }, keys::buttonRed);
  return panel;
}

}  // namespace content::meta
