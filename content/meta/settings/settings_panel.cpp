// Settings: sound effects, music and joystick toggles with their displays, and the game's version.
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

eng::Entity& settingRow(eng::World& w, eng::Entity& card, const char* word, const char* icon, const char* note, Flag flag,
                        float y, game::zb* profile) {
  auto& row = element(card, std::string(word) + "_row", Vec2(0.5f, 1.0f), Vec2(0, y), Vec2(820, 170));
  image(w, row, keys::panelDark, true);
  auto& pic = element(row, "icon", Vec2(0.0f, 0.5f), Vec2(90, 0), Vec2(110, 110));
  image(w, pic, icon);
  auto& name = element(row, "name", Vec2(0.0f, 0.5f), Vec2(260, 22), Vec2(200, 70));
  label(name, word, 52).alignH = eng::HAlign::Left;
  auto& hint = element(row, "hint", Vec2(0.0f, 0.5f), Vec2(380, -38), Vec2(440, 50));
  auto& h = label(hint, note, 30, kDim);
  h.alignH = eng::HAlign::Left;
  // The switch itself, named by its word so that a tap by name finds it.
  auto& sw = element(row, word, Vec2(1.0f, 0.5f), Vec2(-120, 0), Vec2(170, 110));
  image(w, sw, keys::buttonGray, true, true);
  labelChild(sw, "关", 44, kDim);
  auto& on = filling(sw, "on");
  image(w, on, keys::buttonGreen, true);
  labelChild(on, "开", 44);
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
  return pic;
}

}  // namespace

eng::Entity& buildSettingsPanel(eng::World& w, eng::Entity& parent, eng::Entity* closes) {
  auto* profile = w.assets().load<game::zb>(game::records::kProfile);
  auto& panel = filling(parent, "settings");
  auto& dim = panel.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.55f};
  auto& card = element(panel, "card", Vec2(0.5f), Vec2(0, 0), Vec2(920, 1120));
  panelLook(w, card);
  auto& title = element(card, "title", Vec2(0.5f, 1.0f), Vec2(0, -80), Vec2(800, 80));
  label(title, "设置", 64, kGold);
  settingRow(w, card, "音效", keys::iconSound, "按钮与战斗音效", Flag::音效, -240, profile);
  settingRow(w, card, "音乐", keys::iconMusic, "背景音乐", Flag::音乐, -430, profile);
  auto& stick = settingRow(w, card, "摇杆", keys::iconJoystick, "开：浮动摇杆  关：固定摇杆", Flag::摇杆, -620, profile);
  auto& tint = stick.add<game::sttiing1>();
  tint.md = profile;
  tint.c = Color::hex(0xFFD35A);
  tint.noc = Color::hex(0x8A90A0);
  auto& about = element(card, "about", Vec2(0.5f, 1.0f), Vec2(0, -800), Vec2(820, 120));
  auto& t = label(about, "浮动摇杆：按在屏幕下方哪里，摇杆就出现在哪里。\n固定摇杆：摇杆停在屏幕下方正中。", 32, kDim);
  t.wrap = true;
  auto& version = element(card, "version", Vec2(0.5f, 0.0f), Vec2(0, 230), Vec2(600, 50));
  label(version, std::string("版本 ") + kVersion, 34, kDim);
  eng::Ref<eng::Entity> self(closes ? *closes : panel);
  button(w, card, "关闭", Vec2(0.5f, 0.0f), Vec2(0, 110), Vec2(340, 130), [self] {
    if (self) self->setActive(false);
  }, keys::buttonRed);
  return panel;
}

}  // namespace content::meta
