// Keys and a pad in the real stage: held directions steer through the joystick's own pointer events, and
// the level-up cards are picked with 1/2/3 or a highlight moved with the arrows and pressed with Enter.
#include <cmath>
#include <cstdio>

#include "content/content.h"
#include "engine/ui/element.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/battle/experience/card_keys.h"
#include "game/battle/experience/card_line.h"
#include "game/battle/experience/experience.h"
#include "game/battle/experience/ifskill.h"
#include "game/battle/hero/YaoGan.h"
#include "game/battle/hero/key_steer.h"
#include "game/battle/paths.h"
#include "game/battle/shown_text.h"
#include "game/data/MyData.h"
#include "game/tools/script_player.h"
#include "support/fixture.h"

namespace {

using game::KeySteer;

class KeysTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    steer = &world.service<KeySteer>();
    eng::ui::ui(world);
    start();
  }
  void start() {
    world.random().setSeed(11);
    world.loadScene("stage1");
    frames(2);
    md = world.assets().load<game::MyData>(game::records::kRunState);
    ASSERT_NE(md, nullptr);
  }
  eng::Vec3 hero() { return world.find(game::names::kHero)->transform().position(); }
  game::YaoGan& stick() { return *world.find("Canvas")->child("joystick")->get<game::YaoGan>(); }
  eng::Vec3 base() { return world.find("Canvas")->child("joystick/base")->transform().position(); }

  // How far the hero walks in `n` frames while `steerFor` holds the input.
  eng::Vec3 walked(int n, const std::function<void(int)>& steerFor) {
    eng::Vec3 from = hero();
    for (int i = 0; i < n; ++i) {
      steerFor(i);
      frames(1);
    }
    return hero() - from;
  }

  KeySteer* steer = nullptr;
  game::MyData* md = nullptr;
};

// The same walk as a finger dragging the same way: a drag starts anywhere in the touch area, the held
// keys start at the joystick's resting place; both put the handle at full reach.
TEST_F(KeysTest, HeldKeysWalkTheHeroAsADragDoes) {
  struct Case {
    const char* name;
    std::uint8_t held;
    eng::Vec2 drag;  // the finger's direction on the screen
  };
  const Case cases[] = {
      {"right", KeySteer::Right, {1, 0}},
      {"up", KeySteer::Up, {0, 1}},
      {"down and left", KeySteer::Down | KeySteer::Left, glm::normalize(eng::Vec2(-1, -1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    auto& ui = eng::ui::ui(world);
    const eng::Vec2 press{700, 420};
    eng::Vec3 byDrag = walked(40, [&](int i) {
      if (i == 0) ui.pointerDown(press);
      else if (i == 1) ui.pointerMove(press + eng::Vec2(ui.dragThreshold + 2, 0));
      else ui.pointerMove(press + eng::Vec2(ui.dragThreshold + 2, 0) + c.drag * 120.0f);
    });
    ui.pointerUp(press);
    frames(2);

    start();
    eng::Vec3 rest = base();
    for (auto d : {KeySteer::Up, KeySteer::Down, KeySteer::Left, KeySteer::Right})
      steer->setHeld(KeySteer::Keys, d, (c.held & d) != 0);
    // The drag above walks from its third frame (the press, then the first move past the threshold);
    // the held keys from their second (the pretended press and its first move go together). The same
    // number of walking frames, then:
    eng::Vec3 byKeys = walked(39, [](int) {});
    EXPECT_TRUE(steer->steering());
    EXPECT_NEAR(glm::length(byKeys), glm::length(byDrag), 0.02f) << "keys walked " << byKeys.x << "," << byKeys.y;
    EXPECT_GT(glm::length(byKeys), 1.0f);
    EXPECT_NEAR(byKeys.x, byDrag.x, 0.02f);
    EXPECT_NEAR(byKeys.y, byDrag.y, 0.02f);
    // The joystick shows in its resting place, the handle pushed the held way.
    EXPECT_NEAR(base().x, rest.x, 0.01f);
    EXPECT_NEAR(base().y, rest.y, 0.01f);
    EXPECT_NEAR(stick().b.x, c.drag.x, 1e-4f);
    EXPECT_NEAR(stick().b.y, c.drag.y, 1e-4f);

    steer->releaseAll(KeySteer::Keys);
    frames(1);
    EXPECT_FALSE(steer->steering());
    EXPECT_FALSE(ui.pointerHeld());
    EXPECT_EQ(stick().b, eng::Vec3(0.0f));
  }
}

TEST_F(KeysTest, PadStickPastTheDeadZoneSteersAndLettingGoStops) {
  steer->setStick({0.1f, -0.1f});  // resting on its springs: nothing
  frames(3);
  EXPECT_FALSE(eng::ui::ui(world).pointerHeld());
  steer->setStick({0.0f, -0.9f});
  frames(3);
  EXPECT_NEAR(stick().b.y, -1.0f, 1e-4f);
  // The d-pad and the keys are separate: letting go of a key does not stop the d-pad.
  steer->setStick({0.0f, 0.0f});
  steer->setHeld(KeySteer::Pad, KeySteer::Left, true);
  steer->setHeld(KeySteer::Keys, KeySteer::Left, false);
  frames(2);
  EXPECT_NEAR(stick().b.x, -1.0f, 1e-4f);
  steer->releaseAll(KeySteer::Pad);
  frames(1);
  EXPECT_EQ(stick().b, eng::Vec3(0.0f));
}

TEST_F(KeysTest, AFingerOnTheJoystickKeepsItWhileKeysAreHeld) {
  auto& ui = eng::ui::ui(world);
  ui.pointerDown({600, 400});
  frames(1);
  ui.pointerMove({612, 400});
  frames(1);
  ui.pointerMove({612, 520});  // the finger drags up
  steer->setHeld(KeySteer::Keys, KeySteer::Right, true);
  frames(3);
  EXPECT_FALSE(steer->steering());
  EXPECT_NEAR(stick().b.y, 1.0f, 1e-4f);
}

class CardKeysTest : public KeysTest {
 protected:
  void levelUp() {
    ASSERT_EQ(world.find("levelup"), nullptr);
    auto* bar = world.find("Canvas")->get<game::UI_jingyan>();
    for (int i = 0; i < 12; ++i) bar->jy();  // enough for any level: what lies past the full bar is lost
    // The bar fills in one frame, the panel shows in the next and takes the keys from the one after.
    frames(3);
    ASSERT_EQ(world.time().timeScale, 0.0f);
    // Keys, like taps, pick nothing until the cards have been open long enough to read.
    frames(static_cast<int>(game::ifskill::kReadTime * 60) + 2);
  }
  eng::Entity* card(int i) { return world.find("levelup")->child("card" + std::to_string(i + 1)); }
  int entryOn(int i) { return game::entryOfCardWord(game::getShownText(card(i)->child("text"))); }
  bool lit(int i) {
    auto c = card(i)->get<eng::ui::Button>()->normalColor;
    return c.r == game::card_keys::kLit.r && c.g == game::card_keys::kLit.g && c.b == game::card_keys::kLit.b;
  }
};

// A held key does not walk the hero while the cards are shown, and the finger it pretended is lifted.
TEST_F(CardKeysTest, TheCardsStopTheSteering) {
  steer->setHeld(KeySteer::Keys, KeySteer::Right, true);
  frames(3);
  ASSERT_TRUE(steer->steering());
  levelUp();
  EXPECT_FALSE(steer->steering());
  EXPECT_FALSE(eng::ui::ui(world).pointerHeld());
  eng::Vec3 at = hero();
  frames(10);
  EXPECT_EQ(hero(), at);
}

// A digit pressed the moment the panel opens was not meant for a card nobody has read yet.
TEST_F(CardKeysTest, AKeyBeforeTheCardsCanBeReadPicksNothing) {
  auto* bar = world.find("Canvas")->get<game::UI_jingyan>();
  for (int i = 0; i < 12; ++i) bar->jy();
  frames(3);
  ASSERT_EQ(world.time().timeScale, 0.0f);
  eng::ui::ui(world).pressKey(eng::ui::Key::Digit1);
  frames(1);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  ASSERT_NE(world.find("levelup"), nullptr);
  EXPECT_TRUE(world.find("levelup")->activeInHierarchy());
}

TEST_F(CardKeysTest, DigitKeysPickTheirCard) {
  for (auto [key, index] : {std::pair{eng::ui::Key::Digit2, 1}, {eng::ui::Key::Digit3, 2}, {eng::ui::Key::Digit1, 0}}) {
    levelUp();
    int entry = entryOn(index);
    ASSERT_GE(entry, 0);
    int before = md->cccc[entry].lv;
    eng::ui::ui(world).pressKey(key);
    frames(1);
    EXPECT_EQ(md->cccc[entry].lv, before + 1) << "card " << index + 1;
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(world.find("levelup"));
  }
}

TEST_F(CardKeysTest, ArrowsMoveTheHighlightAndEnterPicksIt) {
  levelUp();
  EXPECT_TRUE(lit(0));
  auto& ui = eng::ui::ui(world);
  ui.pressKey(eng::ui::Key::Right);
  ui.pressKey(eng::ui::Key::Right);
  frames(1);
  EXPECT_TRUE(lit(2));
  EXPECT_FALSE(lit(0));
  ui.pressKey(eng::ui::Key::Right);  // round to the first
  ui.pressKey(eng::ui::Key::Left);   // and back to the last
  ui.pressKey(eng::ui::Key::Left);
  frames(1);
  EXPECT_TRUE(lit(1));
  int entry = entryOn(1);
  int before = md->cccc[entry].lv;
  int total = 0;
  for (auto& e : md->cccc) total += e.lv;
  ui.pressKey(eng::ui::Key::Enter);
  frames(1);
  int after = 0;
  for (auto& e : md->cccc) after += e.lv;
  EXPECT_EQ(md->cccc[entry].lv, before + 1);
  EXPECT_EQ(after, total + 1);
  // The next panel opens with the first card lit again.
  levelUp();
  EXPECT_TRUE(lit(0));
}

// Escape (a pad's Start) opens the pause panel while the battle runs and continues from it; it does
// nothing while the cards are shown.
TEST_F(CardKeysTest, EscapeOpensThePausePanelAndContinues) {
  auto& ui = eng::ui::ui(world);
  ui.pressKey(eng::ui::Key::Escape);
  frames(2);
  ASSERT_NE(world.find("pause"), nullptr);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  ui.pressKey(eng::ui::Key::Escape);
  frames(2);
  EXPECT_EQ(world.find("pause"), nullptr);
  EXPECT_EQ(world.time().timeScale, 1.0f);

  levelUp();
  ui.pressKey(eng::ui::Key::Escape);
  frames(2);
  EXPECT_EQ(world.find("pause"), nullptr);
  EXPECT_NE(world.find("levelup"), nullptr);
}

// The script's held keys and pushed stick walk the hero as the live ones do.
TEST_F(KeysTest, ScriptHoldsKeysAndPushesTheStick) {
  auto& script = world.service<game::ScriptPlayer>();
  ASSERT_TRUE(script.load("hold D 40\nwait 5\npad lefty 1 40\n")) << script.error();
  eng::Vec3 from = hero();
  float lowest = from.y;
  for (int i = 0; i < 200 && script.running(); ++i) {
    frames(1);
    lowest = std::min(lowest, hero().y);
  }
  EXPECT_TRUE(script.done()) << script.error();
  EXPECT_GT(hero().x - from.x, 1.5f);   // right while D was held
  EXPECT_LT(lowest - from.y, -1.5f);    // down while the stick was pushed down
  EXPECT_FALSE(steer->steering());
  EXPECT_EQ(stick().b, eng::Vec3(0.0f));

  struct Bad {
    const char* line;
    const char* says;
  };
  for (auto [line, says] : {Bad{"hold Q 10", "movement key"}, Bad{"hold D 0", "at least 1"},
                            Bad{"pad leftx 2 10", "from -1 to 1"}, Bad{"pad rightx 1 10", "leftx or lefty"}}) {
    EXPECT_FALSE(script.load(line)) << line;
    EXPECT_NE(script.error().find(says), std::string::npos) << script.error();
  }
}

// Each card says what its pick does, and the hero's label shows its life and the run's level.
TEST_F(CardKeysTest, CardsSayWhatTheyDoAndTheLabelShowsLifeAndLevel) {
  auto label = [&] { return game::getShownText(world.find(game::names::kHero)->child("lifelabel")); };
  char want[32];
  std::snprintf(want, sizeof want, "%d  Lv 1", int(std::ceil(md->生命)));
  EXPECT_EQ(label(), want);
  levelUp();
  frames(1);
  for (int i = 0; i < 3; ++i) {
    if (!card(i)->activeInHierarchy()) continue;
    std::string word = game::getShownText(card(i)->child("text"));
    int entry = entryOn(i);
    std::string line = game::getShownText(card(i)->child("line"));
    EXPECT_FALSE(line.empty()) << word;
    EXPECT_EQ(line, game::cardLine(word, md->cccc[entry].lv)) << word;
  }
  eng::ui::ui(world).pressKey(eng::ui::Key::Digit1);
  frames(2);
  EXPECT_NE(label().find("Lv 2"), std::string::npos) << label();

  // The words of the lines: a weapon not held, a weapon's next level, each stat.
  EXPECT_EQ(game::cardLine("飞标", 0), "新武器：自动攻击");
  EXPECT_EQ(game::cardLine("飞标", 2), "升到 3 级，更强");
  EXPECT_EQ(game::cardLine("移动速度", 4), "移动速度 +0.5");
  EXPECT_EQ(game::cardLine("no such word", 0), "");
}

}  // namespace
