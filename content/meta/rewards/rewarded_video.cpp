// The desktop's rewarded video: a full-screen overlay over every screen, its countdown and its close button.
#include "content/meta/rewards/rewarded_video.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "content/art/sprite_keys.h"
#include "content/meta/ui_kit.h"
#include "game/meta/rewards/RewardedVideo.h"
#include "game/meta/rewards/ggjiangli.h"
#include "game/meta/rewards/desktop_ads.h"

namespace content {
namespace {

namespace ui = eng::ui;
using eng::Vec2;

// Over every screen, the level-up panel and the result panel included.
constexpr int kOverlayOrder = 900;

// Gives the child an Element with no placement; each caller anchors or stretches it afterwards.
eng::Entity& child(eng::Entity& parent, const char* name) {
  auto& e = parent.addChild(name);
  e.add<ui::Element>();
  return e;
}

ui::Text& text(eng::Entity& e, const char* s, float size) {
  auto& t = e.add<ui::Text>();
  t.text = s;
  t.fontSize = size;
  t.outline = 3;
  return t;
}

// Builds the template's tree from back to front: the shade, the framed notice, then the close
// button, so the button stays above the shade and can be pressed. The RewardedVideo component
// comes last because it is handed entities created on the way.
void buildOverlay(eng::Entity& root) {
  auto& canvas = root.add<ui::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = kOverlayOrder;
  root.add<ui::Element>();
  // The dark screen takes every press, so nothing under the advert can be touched while it plays.
  auto& shade = child(root, "shade");
  shade.get<ui::Element>()->stretch();
  // At an opacity of 0.92 the screen below stays faintly visible.
  shade.add<ui::Image>().color = eng::Color{0.02f, 0.02f, 0.05f, 0.92f};

  auto& frame = child(root, "frame");
  frame.get<ui::Element>()->anchor(Vec2(0.5f), Vec2(0, 120), Vec2(880, 620));
  auto& panel = frame.add<ui::Panel>();
  panel.style.fillTop = eng::Color::hex(0x35406A);
  panel.style.fillBottom = eng::Color::hex(0x1B2038);
  panel.style.border = eng::Color::hex(0xF2C14E);
  panel.style.borderWidth = 6;
  auto& title = child(frame, "title");
  title.get<ui::Element>()->anchor(Vec2(0.5f, 1.0f), Vec2(0, -90), Vec2(800, 90));
  text(title, "激励视频广告", 64).color = eng::Color::hex(0xF2C14E);
  auto& note = child(frame, "note");
  note.get<ui::Element>()->anchor(Vec2(0.5f, 0.5f), Vec2(0, 40), Vec2(800, 80));
  text(note, "（本地演示：看完即可领取奖励）", 38).color = eng::Color::hex(0xB8C0E0);
  auto& countdown = child(frame, "countdown");
  countdown.get<ui::Element>()->anchor(Vec2(0.5f, 0.5f), Vec2(0, -70), Vec2(820, 80));
  // This is only the starting text; the entity is handed to RewardedVideo as its label.
  text(countdown, "广告播放中", 48);

  auto& close = child(root, "close");
  // The button is centred 330 below the middle and reaches up to -270, while the frame's lower
  // edge is at 120 - 310 = -190, which leaves a gap of 80 pixels.
  close.get<ui::Element>()->anchor(Vec2(0.5f), Vec2(0, -330), Vec2(360, 120));
  auto& plate = close.add<ui::Panel>();
  plate.style.fillTop = eng::Color::hex(0x5A6488);
  plate.style.fillBottom = eng::Color::hex(0x394262);
  plate.raycastTarget = true;
  // No action is set on the button here; the close entity goes to RewardedVideo below.
  close.add<ui::Button>();
  auto& label = child(close, "label");
  label.get<ui::Element>()->stretch();
  text(label, "关闭", 52);

  auto& video = root.add<game::RewardedVideo>();
  video.label = countdown;
  video.close = close;
}

}  // namespace

// A press only sends a request for this kind; no bonus is paid here. The callback keeps the kind
// by value and the world by pointer, so the world must outlive the button. The text must not be
// null, because it is appended to a std::string.
eng::Entity& adButton(eng::World& w, eng::Entity& parent, const char* name, const char* text, int kind,
                      eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, float textSize) {
  eng::World* world = &w;
  auto& b = kit::button(w, parent, name, std::string("▶广告 ") + text, keys::buttonGreen, anchor, offset, size,
                        [world, kind] { game::ggjiangli::request(*world, kind); }, textSize);
  return b.entity();
}

// The entity's name comes from the game's own constant, so keep using that constant rather than a
// literal. The label starts empty and shows nothing until a text is written to it.
eng::Entity& adStatusLabel(eng::World&, eng::Entity& parent, eng::Vec2 anchor, eng::Vec2 offset) {
  auto& e = kit::element(parent, game::AdRewards::kStatusLabel, anchor, offset, eng::Vec2(600, 70));
  kit::label(e, "", 44, kit::kGold, 3);
  return e;
}

void registerRewardedVideo(eng::World& world) {
  // The template is registered before the advert network is requested, so it is already available
  // when the network needs it.
  world.assets().templates().add(game::DesktopAds::kTemplate, [](eng::Entity& root) { buildOverlay(root); });
  world.service<game::DesktopAds>();
}

}  // namespace content
