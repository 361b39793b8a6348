// The consent screen: a short privacy text, the consent toggle and the button into the game.
#include <memory>

#include "content/meta/meta_content.h"
#include "content/sounds/sounds.h"
#include "content/meta/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/assets/scenes.h"
#include "content/art/sprite_keys.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/meta/flow/yinsi.h"
#include "game/presentation/sound_keys.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
namespace ui = eng::ui;
using namespace kit;

constexpr const char* kPrivacyText =
    "欢迎来到火焰！\n\n"
    "为了保存你的游戏进度，本游戏会在你的设备上保存一个存档文件，"
    "其中只有角色等级、金币、体力、装备与设置等游戏数据。\n\n"
    "本游戏不会收集你的姓名、位置、通讯录等个人信息，也不会把存档上传到任何地方。\n\n"
    "观看奖励视频时，广告服务只在你主动点击时加载。";

// The hint shown when the confirm is pressed without consent: the toggle wiggles and glows.
eng::ControllerPtr hintController() {
  auto idle = std::make_shared<eng::AnimationClip>("idle", true);
  idle->tween("glow", AnimProperty::Active, 0.0f, 0.0f, 0, 0.5f);
  auto hint = std::make_shared<eng::AnimationClip>("1", false);
  hint->tween("glow", AnimProperty::Active, 1.0f, 1.0f, 0, 0.6f)
      .tween("", AnimProperty::RotationZ, 0.0f, 4.0f, 0.0f, 0.08f)
      .tween("", AnimProperty::RotationZ, 4.0f, -4.0f, 0.08f, 0.16f)
      .tween("", AnimProperty::RotationZ, -4.0f, 3.0f, 0.24f, 0.14f)
      .tween("", AnimProperty::RotationZ, 3.0f, 0.0f, 0.38f, 0.12f)
      // Off only after the lit stretch: tweens of one channel share their meeting key, so the switch
      // starts a moment later rather than at 0.6 (which would fade "on" toward "off" from the start).
      .tween("glow", AnimProperty::Active, 0.0f, 0.0f, 0.62f, 0.05f);
  auto c = std::make_shared<eng::AnimatorController>();
  c->addState("idle", idle);
  c->addState("1", hint);
  c->addTransition("1", "idle").exitTime(1.0f);
  return c;
}

void buildConsent(eng::World& w) {
  sounds::addSceneSound(w, game::sounds::kMusicCalm);
  auto& canvas = w.create("Canvas");
  canvas.add<ui::Canvas>();
  auto& bg = fill(canvas, "background");
  auto& back = bg.add<ui::Panel>();
  back.style.fillTop = Color::hex(0x232A44);
  back.style.fillBottom = Color::hex(0x0E1020);
  back.style.cornerRadius = 0;
  back.raycastTarget = false;

  auto& logo = element(canvas, "logo", Vec2(0.5f, 1.0f), Vec2(0, -200), Vec2(240, 240));
  image(w, logo, keys::logo).raycastTarget = false;
  auto& title = element(canvas, "title", Vec2(0.5f, 1.0f), Vec2(0, -385), Vec2(900, 110));
  label(title, "用户协议与隐私政策", 72, kGold, 4);

  auto& box = element(canvas, "text_box", Vec2(0.5f), Vec2(0, 80), Vec2(900, 820));
  image(w, box, keys::panel, true).raycastTarget = false;
  auto& text = box.addChild("text");
  text.add<ui::Element>().stretch(60, 60, 60, 60);
  auto& t = label(text, kPrivacyText, 46, kTextLight);
  t.wrap = true;
  t.alignH = eng::HAlign::Left;
  t.alignV = eng::VAlign::Top;

  // The toggle row: box, check mark, words; the glow behind it is the hint.
  auto& row = element(canvas, "consent", Vec2(0.5f), Vec2(0, -470), Vec2(700, 120));
  auto& glow = element(row, "glow", Vec2(0.5f), Vec2(0.0f), Vec2(760, 170));
  auto& g = image(w, glow, keys::glow);
  g.color = Color::hex(0xFFD35A, 0.8f);
  g.raycastTarget = false;
  glow.setActive(false);
  // The whole row takes the press: an invisible image under the box and the words.
  row.add<ui::Image>().color = Color{0, 0, 0, 0};
  auto& toggle = row.add<ui::Toggle>();
  auto& boxEl = element(row, "box", Vec2(0.0f, 0.5f), Vec2(60, 0), Vec2(90, 90));
  image(w, boxEl, keys::panelDark, true).raycastTarget = false;
  auto& check = element(boxEl, "check", Vec2(0.5f), Vec2(0.0f), Vec2(70, 70));
  image(w, check, keys::iconStar).raycastTarget = false;
  toggle.checkmark = check;
  auto& words = element(row, "words", Vec2(0.0f, 0.5f), Vec2(390, 0), Vec2(520, 100));
  label(words, "我已阅读并同意", 56, kTextLight, 3);
  row.add<eng::Animator>().controller = hintController();

  auto& consent = canvas.add<game::yinsi>();
  consent.a = row;
  consent.b = row;
  eng::Ref<game::yinsi> y(consent);
  button(w, canvas, "enter", "进入游戏", keys::button, Vec2(0.5f, 0.0f), Vec2(0, 330), Vec2(560, 160),
         [y] { if (y) y->Pd(); }, 68);
}

}  // namespace

void registerConsentScene(eng::World& world) { world.scenes().add(kConsentScene, buildConsent); }

}  // namespace content
