// The run end in a stage: "yyy" with gameover, the result panel (banner, experience, gold, the dropped
// item, the way back or the revive row), the result animation, the pause button and panel, and a loader.
#include <memory>
#include <string>

#include "content/meta/meta_ui.h"
#include "content/battle/run_end/run_end_content.h"
#include "content/battle/run_end/summary_ui.h"
#include "content/meta/ui_kit.h"
#include "content/meta/rewards/rewarded_video.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "content/art/sprite_keys.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets.h"
#include "game/battle/run_end/gameover.h"
#include "game/battle/run_end/result_panel.h"
#include "game/battle/run_end/ui_spine.h"
#include "game/meta/rewards/ggjiangli.h"
#include "game/data/MyData.h"
#include "game/data/lv.h"
#include "game/data/paths.h"
#include "game/meta/flow/JieShu.h"
#include "game/meta/flow/Stop.h"
#include "game/meta/flow/focus_pause.h"
#include "game/meta/flow/loadingsence.h"
#include "game/meta/flow/wu.h"
#include "game/meta/flow/yyyyydfs.h"
#include "game/meta/flow/zhantinv.h"

namespace content {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::Vec2;
namespace ui = eng::ui;
using namespace kit;

// Draw order of the stage's own canvases: the battle HUD is 0.
constexpr int kPauseButtonOrder = -1;  // under the HUD, so the level-up panel covers it
constexpr int kPauseOrder = 10;
constexpr int kResultOrder = 20;
// The result panel: the banner's middle this far below the top, the plate under it down to `kPlateBottom`
// above the bottom, the advert buttons and their status below it.
constexpr float kBannerTop = 200;
constexpr float kPlateTop = 350, kPlateBottom = 250, kPlateWidth = 1000;

void buildBanner(eng::World& w, eng::Entity& root, const char* art, const char* word, Color colour) {
  root.add<ui::Element>().anchor(Vec2(0.5f, 1.0f), Vec2(0, -kBannerTop), Vec2(560, 280));
  image(w, root, art).raycastTarget = false;
  auto& t = element(root, "word", Vec2(0.5f, 0.0f), Vec2(0, 52), Vec2(440, 104));
  label(t, word, 90, colour, 5);
}

// The result animation: light rays and two sparks around the banner. "ender" spins the rays in and pops
// the sparks; "ender2" lets the rays sink and fade to a dull grey ring.
eng::SkeletonPtr resultSkeleton() {
  auto data = std::make_shared<eng::SkeletonData>();
  auto ender = std::make_shared<eng::AnimationClip>("ender", false);
  ender->tween("rays", AnimProperty::ScaleX, 0.2f, 1.0f, 0, 0.45f, eng::Ease::Out)
      .tween("rays", AnimProperty::ScaleY, 0.2f, 1.0f, 0, 0.45f, eng::Ease::Out)
      .tween("rays", AnimProperty::RotationZ, -90.0f, 0.0f, 0, 0.8f, eng::Ease::Out)
      .tween("spark_left", AnimProperty::ScaleX, 0.0f, 1.0f, 0.3f, 0.3f, eng::Ease::Out)
      .tween("spark_left", AnimProperty::ScaleY, 0.0f, 1.0f, 0.3f, 0.3f, eng::Ease::Out)
      .tween("spark_right", AnimProperty::ScaleX, 0.0f, 1.0f, 0.4f, 0.3f, eng::Ease::Out)
      .tween("spark_right", AnimProperty::ScaleY, 0.0f, 1.0f, 0.4f, 0.3f, eng::Ease::Out);
  auto ender2 = std::make_shared<eng::AnimationClip>("ender2", false);
  ender2->tween("rays", AnimProperty::PositionY, 80.0f, 0.0f, 0, 0.6f, eng::Ease::Out)
      .tween("rays", AnimProperty::ScaleX, 1.2f, 0.7f, 0, 0.6f)
      .tween("rays", AnimProperty::ScaleY, 1.2f, 0.7f, 0, 0.6f)
      .tween("spark_left", AnimProperty::Active, 0.0f, 0.0f, 0, 0.1f)
      .tween("spark_right", AnimProperty::Active, 0.0f, 0.0f, 0, 0.1f);
  data->add(ender).add(ender2);
  return data;
}

eng::Entity& buildResultAnimation(eng::World& w, eng::Entity& parent) {
  auto& root = element(parent, "result_anim", Vec2(0.5f, 1.0f), Vec2(0, -kBannerTop), Vec2(660, 660));
  auto& rays = element(root, "rays", Vec2(0.5f), Vec2(0.0f), Vec2(660, 660));
  auto& glow = image(w, rays, keys::glow);
  glow.raycastTarget = false;
  glow.color = Color::hex(0xFFE27A, 0.55f);
  auto& left = element(root, "spark_left", Vec2(0.5f), Vec2(-330, 90), Vec2(110, 110));
  image(w, left, keys::star).raycastTarget = false;
  auto& right = element(root, "spark_right", Vec2(0.5f), Vec2(330, 120), Vec2(80, 80));
  image(w, right, keys::star).raycastTarget = false;
  auto& skeleton = root.add<eng::SkeletonAnimation>();
  skeleton.skeleton = resultSkeleton();
  skeleton.unscaledTime = true;  // it plays over the frozen game
  root.add<game::ui_spine>();
  root.setActive(false);
  return root;
}

struct Built {
  eng::Entity* panel;
  eng::Entity* anim;
};

Built buildResult(eng::World& w, game::MyData* md, eng::Entity& yyy, eng::Entity& loader) {
  auto& canvas = w.create("ResultCanvas");
  canvas.add<ui::Canvas>().sortingOrder = kResultOrder;
  // The panel: dim, plate, banner (placed under it when the run ends), pay lines, item, buttons.
  // Named as the revive bonus expects: it hides this panel.
  auto& aa = fill(canvas, "打榜");
  auto& dim = aa.add<ui::Image>();
  dim.sprite = w.assets().sprite(keys::white);
  dim.color = Color{0, 0, 0, 0.72f};
  // The animation draws behind the plate and the banner.
  auto& anim = buildResultAnimation(w, aa);
  const float plateHeight = eng::kCanvasHeight - kPlateTop - kPlateBottom;
  auto& plate = element(aa, "plate", Vec2(0.5f, 1.0f), Vec2(0, -kPlateTop - plateHeight / 2), Vec2(kPlateWidth, plateHeight));
  image(w, plate, keys::panel, true).raycastTarget = false;
  auto& g = *yyy.get<game::gameover>();
  // Time, kills, experience and gold; the weapons' damage, the chart, the recap of a defeat.
  buildResultFigures(w, plate, md, g);
  // The dropped item's own picture, beside the summary: the run end puts the item's icon in and hides it
  // when nothing drops.
  auto& item = element(plate, "item", Vec2(1.0f, 1.0f), Vec2(-150, -100), Vec2(160, 160));
  auto& icon = image(w, item, keys::unknownIcon);
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  g.imzb = item;
  meta::qualityMark(item, item);  // its letter and border, for players who tell the colours apart with them

  eng::Ref<game::loadingsence> back(*loader.get<game::loadingsence>());
  auto goBack = [back] { if (back) back->Dt(); };
  auto& other = element(plate, "buttons", Vec2(0.5f, 0.0f), Vec2(0, 95), Vec2(760, 150));
  button(w, other, "back", "返回", keys::button, Vec2(0.5f), Vec2(0.0f), Vec2(420, 140), goBack, 64);
  auto& defeatRow = element(plate, "revive_row", Vec2(0.5f, 0.0f), Vec2(0, 95), Vec2(760, 150));
  auto& revive = defeatRow.add<game::yyyyydfs>();
  revive.bb = yyy;
  eng::Ref<game::yyyyydfs> rv(revive);
  // Three side by side: revive, give the revive up, back. The free revive comes once a run: it hides its
  // own button when used, and the advert's revive stays.
  revive.offer = button(w, defeatRow, "revive", "复活", keys::buttonGreen, Vec2(0.5f), Vec2(-320, 0), Vec2(290, 140),
                        [rv] { if (rv) rv->ssss(); }, 64).entity();
  button(w, defeatRow, "back", "返回", keys::buttonBlue, Vec2(0.5f), Vec2(320, 0), Vec2(290, 140), goBack, 64);
  // Under the plate: the row's middle is 95 above the plate's bottom, the advert's 160 above the screen's.
  const float adBelow = -(95 + kPlateBottom - 160);
  adButton(w, defeatRow, "ad_revive", "复活", game::ggjiangli::kRevive, Vec2(0.5f), Vec2(0, adBelow), Vec2(520, 120));
  adButton(w, other, "ad_gold", "金币+10", game::ggjiangli::kGold, Vec2(0.5f), Vec2(0, adBelow), Vec2(520, 120));
  // Giving the revive up: the run end checks the standing defeat again (it pays it anew from the
  // start-of-run experience, so nothing is added, and saves), and the plain way back replaces the offer.
  auto& recheck = defeatRow.add<game::wu>();
  recheck.b = yyy;
  eng::Ref<game::wu> wuRef(recheck);
  adStatusLabel(w, aa, Vec2(0.5f, 0.0f), Vec2(0, 60));
  defeatRow.setActive(false);
  auto& rp = aa.add<game::result_panel>();
  rp.md = md;
  rp.defeatRow = defeatRow;
  rp.otherRow = other;
  eng::Ref<game::result_panel> rpRef(rp);
  button(w, defeatRow, "give_up_revive", "放弃复活", keys::buttonRed, Vec2(0.5f), Vec2(0, 0), Vec2(290, 140),
         [wuRef, rpRef] {
           if (wuRef) wuRef->fuguo();
           if (rpRef) rpRef->declined = true;
         },
         50);

  revive.aaa = {aa, anim};
  aa.setActive(false);
  return Built{&aa, &anim};
}

void buildPause(eng::World& w, game::MyData* md) {
  auto& canvas = w.create("PauseCanvas");
  canvas.add<ui::Canvas>().sortingOrder = kPauseOrder;
  // The title, the held weapons' table for the run so far, the two buttons side by side.
  const Vec2 size(1040, 1700);
  auto& panel = popup(w, canvas, "pause", size, "暂停");
  panel.add<game::zhantinv>();
  auto& quit = panel.add<game::JieShu>();
  quit.md = md;
  auto& box = *panel.child("panel");
  eng::Ref<eng::Entity> p(panel);
  eng::Ref<game::zhantinv> z(*panel.get<game::zhantinv>());
  eng::Ref<game::JieShu> j(quit);
  buildPauseTable(w, box, md, 180, 7 * 180);
  button(w, box, "continue", "继续", keys::buttonGreen, Vec2(0.5f, 0.0f), Vec2(-235, 110), Vec2(430, 140), [p, z] {
    if (z) z->anz();
    if (p) p->setActive(false);
  });
  button(w, box, "give_up", "放弃", keys::buttonRed, Vec2(0.5f, 0.0f), Vec2(235, 110), Vec2(430, 140), [p, j] {
    if (j) j->jies();
    if (p) p->setActive(false);
  });

  auto& buttonCanvas = w.create("PauseButtonCanvas");
  buttonCanvas.add<ui::Canvas>().sortingOrder = kPauseButtonOrder;
  auto& stop = buttonCanvas.add<game::Stop>();
  eng::Ref<game::Stop> s(stop);
  auto& b = button(w, buttonCanvas, "pause_button", "", keys::panel, Vec2(1.0f, 1.0f), Vec2(-100, -300),
                   Vec2(130, 130), [s, p] {
                     if (s) s->stop();
                     if (p) p->setActive(true);
                   });
  auto& icon = element(b.entity(), "icon", Vec2(0.5f), Vec2(0, 12), Vec2(76, 76));
  image(w, icon, keys::iconPause).raycastTarget = false;
  auto& word = element(b.entity(), "label", Vec2(0.5f, 0.0f), Vec2(0, 22), Vec2(130, 40));
  label(word, "暂停", 32, kTextLight, 2);
  buttonCanvas.add<game::focus_pause>().panel = panel;
  // Escape (a pad's Start) does what the two buttons do: open the panel while the battle runs, and
  // continue from it. Nothing while time already stands (the cards, the result).
  eng::Ref<ui::Button> pauseRef(b);
  buttonCanvas.add<ui::Screen>().onEscape = [pauseRef] {
    if (pauseRef && pauseRef->entity().activeInHierarchy() && pauseRef->interactable &&
        pauseRef->world().time().timeScale != 0.0f)
      pauseRef->onPointerClick(ui::PointerEvent{});
  };
  eng::Ref<ui::Button> continueRef(*box.child("continue")->get<ui::Button>());
  panel.add<ui::Screen>().onEscape = [continueRef] {
    if (continueRef && continueRef->entity().activeInHierarchy()) continueRef->onPointerClick(ui::PointerEvent{});
  };
}

}  // namespace

void registerRunEndTemplates(eng::World& world) {
  auto& t = world.assets().templates();
  t.add(game::kVictoryBanner, [&world](eng::Entity& root) {
    buildBanner(world, root, keys::bannerVictory, "胜利", kGold);
  });
  t.add(game::kDefeatBanner, [&world](eng::Entity& root) {
    buildBanner(world, root, keys::bannerDefeat, "失败", Color::hex(0xC8CCD8));
  });
}

void buildRunEnd(eng::World& w, int stage) {
  auto& assets = w.assets();
  auto* md = assets.load<game::MyData>(game::records::kRunState);
  auto& loader = w.create("loading");
  loader.add<game::loadingsence>();
  auto& yyy = w.create("yyy");
  auto& g = yyy.add<game::gameover>();
  g.md = md;
  g.lv = assets.load<game::lv>(game::records::kLevelTable);
  const RunEndPay pay = runEndPay(stage);
  g.JYmin = pay.JYmin;
  g.JYmax = pay.JYmax;
  Built b = buildResult(w, md, yyy, loader);
  g.aa = *b.panel;
  g.aaa = *b.anim;
  buildPause(w, md);
}

}  // namespace content
