// The three settings toggles, their displays and what they switch.
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "game/battle/hero/YaoGan.h"
#include "game/meta/settings/joystick_setting.h"
#include "game/meta/settings/sound_effects.h"
#include "game/meta/settings/stt_UI.h"
#include "game/meta/settings/sttiing.h"
#include "game/meta/settings/sttiing1.h"
#include "game/meta/settings/sttiing4.h"
#include "game/meta/meta_fixture.h"
#include "game/presentation/sound_keys.h"

namespace {

using Flag = game::stt_UI::flag;

// Checks that the three settings flags in the profile are saved when a toggle changes, and that
// the music, the effects and the joystick obey them. Toggles write through a stt_UI widget, which
// updates the profile and leaves a save file behind. The display components read the flags from
// the same profile, so the later tests set a flag directly and run one frame for the display to
// act on it.
class SettingsTest : public test::MetaTest {
 protected:
  void SetUp() override {
    content::sounds::registerSounds();
    MetaTest::SetUp();
  }
  // A toggle whose change writes one flag, as the settings panel binds it.
  eng::ui::Toggle& toggle(Flag f) {
    auto& e = world.create("toggle");
    e.add<eng::ui::Element>();
    e.add<eng::ui::Image>();
    auto& t = e.add<eng::ui::Toggle>();
    // Set directly as a starting state. The flag changes later through setIsOn, which runs the
    // callback.
    t.isOn = true;
    auto& w = e.add<game::stt_UI>();
    w.zb = p;
    w.shows = f;
    // The callback is stored in the toggle, so it holds a checked reference and does nothing if
    // the widget is gone.
    eng::Ref<game::stt_UI> ref(w);
    t.onValueChanged = [ref, f](bool) {
      if (!ref) return;
      if (f == Flag::音效) ref->音效();
      if (f == Flag::音乐) ref->音乐();
      if (f == Flag::摇杆) ref->摇杆();
    };
    return t;
  }
  // Returns a reference, so the same helper reads a flag and overwrites it.
  bool& flag(game::zb& z, Flag f) { return f == Flag::音效 ? z.音效 : f == Flag::音乐 ? z.背景音乐 : z.摇杆; }
};

TEST_F(SettingsTest, EveryToggleRoundTripsThroughTheSaveFile) {
  for (Flag f : {Flag::音效, Flag::音乐, Flag::摇杆}) {
    SCOPED_TRACE(int(f));
    auto& t = toggle(f);
    frames(1);
    // Ends on false, so the file holds "off" for the reload below.
    for (bool on : {false, true, false}) {
      t.setIsOn(on);
      EXPECT_EQ(flag(*p, f), on);
      auto file = saved();
      ASSERT_TRUE(file) << "a change of setting is kept at once";
      EXPECT_EQ(flag(*file, f), on);
    }
    // Read back over the profile (a restart), a new toggle shows the saved state.
    flag(*p, f) = true;
    // The profile was just forced to true, so the false that follows can come only from the file.
    saveEntity->get<game::save>()->loadinggame();
    EXPECT_FALSE(flag(*p, f));
    // The new toggle starts with isOn true while the saved flag is false. The widget has to turn
    // it off without the callback flipping the flag back.
    auto& again = toggle(f);
    frames(1);
    EXPECT_FALSE(again.isOn);
    EXPECT_FALSE(flag(*p, f)) << "showing the saved state is no change";
  }
}

TEST_F(SettingsTest, TheMusicStopsAndStartsWithItsFlag) {
  auto& music = world.create("music");
  auto& source = music.add<eng::audio::AudioSource>();
  source.clip = game::sounds::kMusicCalm;
  source.loop = true;
  auto& display = world.create("music_display").add<game::sttiing4>();
  display.md = p;
  // The display switches this whole entity on and off, and the source stops and starts with it.
  display.a = music;
  frames(1);
  EXPECT_TRUE(source.isPlaying());
  p->背景音乐 = false;
  frames(1);
  EXPECT_FALSE(music.activeSelf());
  EXPECT_FALSE(source.isPlaying());
  p->背景音乐 = true;
  frames(1);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(SettingsTest, EffectsPlayOnlyWhileTheirFlagIsOn) {
  // playEffect gets only the world and a key, so the source must live on the entity with this
  // name.
  auto& sfx = world.create(game::kEffectsEntity);
  auto& source = sfx.add<eng::audio::AudioSource>();
  // Keeps the source from starting by itself when the entity is switched on again, so the one
  // voice counted below is the button effect.
  source.playOnAwake = false;
  auto& display = world.create("sfx_display").add<game::sttiing>();
  display.md = p;
  display.a = sfx;
  auto& audio = eng::audio::audio(world);
  p->音效 = false;
  frames(1);
  EXPECT_FALSE(sfx.activeSelf());
  game::playEffect(world, "button");
  EXPECT_EQ(audio.backend().voicesPlaying(), 0);
  p->音效 = true;
  frames(1);
  game::playEffect(world, "button");
  EXPECT_EQ(audio.backend().voicesPlaying(), 1);
}

TEST_F(SettingsTest, TheJoystickFlagTintsItsIconAndFixesTheBase) {
  auto& icon = world.create("icon");
  icon.add<eng::ui::Element>();
  auto& img = icon.add<eng::ui::Image>();
  auto& tint = icon.add<game::sttiing1>();
  tint.md = p;
  // Green stands for the flag being on and red for off, so the checks need only one colour channel
  // each.
  tint.c = eng::Color{0, 1, 0, 1};
  tint.noc = eng::Color{1, 0, 0, 1};

  auto& area = world.create("joystick");
  auto& base = world.create("base", &area);
  base.transform().setPosition({540, 360, 0});
  auto& handle = world.create("handle", &base);
  auto& stick = area.add<game::YaoGan>();
  stick.a = handle;
  stick.c = base;
  area.add<game::joystick_setting>().zb = p;

  p->摇杆 = true;
  frames(1);
  EXPECT_EQ(img.color.g, 1.0f);
  stick.beginDrag({200, 300});
  EXPECT_EQ(base.transform().position().x, 200.0f) << "floating: the base jumps under the finger";
  stick.endDrag();

  p->摇杆 = false;
  frames(1);
  EXPECT_EQ(img.color.r, 1.0f);
  EXPECT_EQ(img.color.g, 0.0f);
  // The finger lands away from the base at (540, 360), which would move a floating base.
  stick.beginDrag({200, 300});
  // (200, 360) is level with the base and 340 to its left, so the direction is (-1, 0) and b.x
  // comes out close to -1.
  stick.drag({200, 360});
  EXPECT_EQ(base.transform().position().x, 540.0f) << "fixed: the base stays";
  EXPECT_LT(stick.b.x, -0.99f) << "and the handle still steers";
}

}  // namespace
