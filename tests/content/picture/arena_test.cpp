// The game's art drawn through the software renderer as a battle looks: it must look like a game.
#include <set>

#include "content/art/art.h"
#include "content/art/sprite_keys.h"
#include "engine/render/art.h"
#include "support/render_fixture.h"

namespace {

using eng::Color;
using eng::Material;
using eng::ShaderKind;
using eng::Vec2;
using test::Rgb;
namespace keys = content::keys;

// Composes one still battle frame, draws it once, saves the picture and samples its pixels. The
// field is placed in world units and layered by sorting order, from the floor at -100 up to the
// damage number at 30. The bars and text panel come from an overlay that works in screen pixels
// and must be added before the draw. The constructor registers the art, which the sprite lookups
// in the test depend on.
class ArenaPicture : public test::RenderTest {
 protected:
  ArenaPicture() { content::art::registerArt(); }
};

// A battle-like frame: floor, walls, hero and monsters, weapon effects, a beam, bars, a damage number and a
// panel of Chinese text over it all. It must look like a game; HUOYAN_RENDER_PNG_DIR keeps the picture.
TEST_F(ArenaPicture, ArenaSceneIsDrawnInFull) {
  camera();
  auto& floor = sprite(keys::floorMeadow, {0, 0}, {9, 16}, -100);
  floor.tile = {2, 2};
  for (float y : {-7.0f, 7.0f}) sprite(keys::edgeMeadow, {0, y}, {9, 0.6f}, -90).tile = {2, 0.6f};
  for (float x : {-4.2f, 4.2f}) {
    auto& wall = sprite(keys::edgeMeadow, {x, 0}, {16, 0.6f}, -90);
    wall.tile = {2, 0.6f};
    // Each wall is a strip 16 long and 0.6 thick, turned upright. The opposite angles make the two
    // mirror each other, with the same long edge facing the field.
    wall.transform().setLocalRotation(eng::quatFromZDegrees(x < 0 ? -90.0f : 90.0f));
  }
  struct Placed {
    const char* key;
    Vec2 at;
    bool left;
  };
  const Placed actors[] = {{keys::slime, {-2.2f, 1.0f}, false},   {keys::bat, {2.0f, 2.4f}, true},
                           {keys::skeleton, {2.4f, -0.6f}, true}, {keys::elite, {-2.4f, -3.2f}, false},
                           {keys::caster, {2.6f, -3.6f}, true},   {keys::bossBrute, {0.0f, 4.6f}, false},
                           {keys::hero, {0.0f, -1.2f}, false}};
  for (auto& a : actors) {
    Vec2 natural = eng::art::naturalSize(world.assets().sprite(a.key));
    // The shadow scales with its actor: for a natural size of 1 by 1 it is 0.8 by 0.3 and sits
    // 0.42 below the centre.
    sprite(keys::shadow, {a.at.x, a.at.y - natural.y * 0.42f}, {natural.x * 0.8f, natural.x * 0.3f}, -10);
    auto& r = sprite(a.key, a.at);
    // A negative x scale mirrors the actor; its shadow is a separate sprite and is not affected.
    if (a.left) r.transform().setLocalScale({-1, 1, 1});
  }
  Material additive(ShaderKind::Additive);
  for (auto [key, at] : {std::pair{keys::flame, Vec2(0.9f, -0.9f)}, std::pair{keys::wheel, Vec2(-1.2f, -0.4f)},
                         std::pair{keys::dart, Vec2(1.3f, 0.6f)}, std::pair{keys::explosion, Vec2(2.2f, 2.6f)},
                         std::pair{keys::spark, Vec2(-2.0f, 1.3f)}}) {
    auto& fx = sprite(key, at, {}, 10);
    fx.material = additive;
    // The angle comes from the position, so the picture is the same each run: x = 0.9 gives 18
    // degrees, x = -1.2 gives -24.
    fx.transform().setLocalRotation(eng::quatFromZDegrees(at.x * 20.0f));  // spinning weapons caught mid-turn
  }
  sprite(keys::poisonPool, {-1.5f, -2.0f}, {}, -5);
  for (Vec2 g : {Vec2(0.6f, -2.6f), Vec2(1.0f, -2.9f), Vec2(-0.4f, 0.6f)}) sprite(keys::gemSmall, g);
  auto& beamE = world.create("beam");
  auto& beam = beamE.add<eng::LineRenderer>();
  // Runs from beside the hero to the skeleton.
  beam.positions[0] = {0.3f, -1.0f, 0};
  beam.positions[1] = {2.4f, -0.5f, 0};
  beam.width = 0.45f;
  beam.sprite = world.assets().sprite(keys::lightning);
  beam.material = additive;
  beam.sortingOrder = 10;
  sprite(keys::barBack, {0, -2.1f}, {1.2f, 0.2f}, 20);
  // Same place and size as the back, one order higher, so the back shows wherever this bar is cut
  // away.
  auto& life = sprite(keys::barLife, {0, -2.1f}, {1.2f, 0.2f}, 21);
  life.material = Material(ShaderKind::Cull);
  // The bar spans x from -0.6 to 0.6, so 0.7 of its width ends at 0.24. The samples at 0 and 0.48
  // fall on either side of that.
  life.material.setFloat("_cull", 0.7f);
  auto& dmgE = world.create("damage");
  dmgE.transform().setPosition({2.4f, 0.4f, 0});
  auto& dmg = dmgE.add<eng::TextRenderer>();
  dmg.text = "128";
  dmg.style.size = 0.5f;
  dmg.style.color = Color::hex(0xFFE14A);
  dmg.sortingOrder = 30;

  // The callback runs during draw, not here, so it captures only the fixture and builds its styles
  // inside.
  world.service<eng::RenderService>().addOverlay(eng::RenderService::kCanvasOrder, [this](eng::ScreenDraw& d) {
    d.nineSlice(world.assets().sprite(keys::barBack), {90, 1780, 900, 48}, 24);
    eng::ImageStyle fill;
    fill.fill = eng::FillMethod::Horizontal;
    // 0.45 of 900 pixels is 405, so the fill ends near x = 495.
    fill.fillAmount = 0.45f;
    d.nineSlice(world.assets().sprite(keys::barExp), {90, 1780, 900, 48}, 24, fill);
    eng::TextStyle small;
    small.size = 40;
    small.outline = 3;
    d.text("等级 7", {90, 1720, 300, 50}, small);
    // The panel covers y from 180 to 560; the title, body, icon and button rectangles below all
    // lie within it.
    d.nineSlice(world.assets().sprite(keys::panel), {140, 180, 800, 380}, 40);
    eng::TextStyle title;
    title.size = 64;
    title.color = Color::hex(0xFFD86A);
    title.outline = 4;
    d.text("火焰 升级！", {140, 440, 800, 90}, title);
    eng::TextStyle body;
    body.size = 40;
    d.text("攻击力 +20%  射程更远", {140, 360, 800, 60}, body);
    d.image(world.assets().sprite(keys::skillIcons[0]), {190, 230, 110, 110});
    d.nineSlice(world.assets().sprite(keys::button), {380, 220, 460, 120}, 40);
    eng::TextStyle label;
    label.size = 52;
    label.outline = 3;
    d.text("开始游戏", {380, 230, 460, 110}, label);
  });
  draw();
  save("arena.png");

  // Not blank: many colours, the floor's green dominant far from everything else.
  std::set<int> colours;
  for (int y = 0; y < height(); y += 7)
    for (int x = 0; x < width(); x += 7) {
      Rgb c = at(x, y);
      // Each channel is reduced to 16 levels and packed into one number, so near shades count as
      // one: (255, 128, 10) becomes 15 * 256 + 8 * 16 + 0 = 3968.
      colours.insert(c.r / 16 * 256 + c.g / 16 * 16 + c.b / 16);
    }
  EXPECT_GT(colours.size(), 150u);
  // A patch of bare floor, inside the walls and away from the actors.
  Rgb grass = atWorld({-3.2f, 5.6f});
  EXPECT_GT(grass.g, grass.r);
  EXPECT_GT(grass.g, grass.b);
  // The life bar is cut at 70 %: red at 50 % of its width, dark groove at 90 %.
  Rgb bar50 = atWorld({0.0f, -2.1f}), bar90 = atWorld({0.48f, -2.1f});
  EXPECT_GT(bar50.r, 150);
  EXPECT_LT(bar90.r, 60);
}

}  // namespace
