// The SDL bridge: SDL events become pointer, key and text events at canvas positions.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/ui/sdl_events.h"

namespace {

using eng::CanvasViewport;
using eng::Vec2;
using eng::ui::InputEvent;
using eng::ui::Key;
using eng::ui::SdlPointerState;
using eng::ui::translateSdlEvent;
using Kind = InputEvent::Kind;

// Builds raw SDL events by hand, passes them to the translator and checks the input events that
// come back, with no window or running UI. The viewport converts window positions, whose y grows
// downward, to canvas positions, whose y grows upward. A pointer state goes through successive
// calls and remembers what is held and where the pointer last was, so the order of calls within a
// test matters, even where a result is ignored. An empty result means the event was dropped.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e;
  // SDL_Event is a union, so clearing all its bytes first keeps fields that are not set below from
  // holding garbage.
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

// SDL gives touch positions as fractions of the window from its top-left corner, not as window
// units like the mouse. On a 1080 x 1920 window, (0.5, 0.25) is 540 across and 480 down, which is
// canvas (540, 1440).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero repeat marks an event the keyboard generates while a key stays down, which the
// translator treats differently from key to key.
SDL_Event keyDown(SDL_Keycode k, Uint16 mod = 0, Uint8 repeat = 0) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

struct ViewportCase {
  const char* name;
  // Output size is in pixels and window size in window units; the two differ on high-DPI screens.
  int outW, outH, winW, winH;
  Vec2 window;  // where the mouse is, in window units
  Vec2 canvas;  // where that is on the canvas
};

// Window positions map onto the 1080 x 1920 canvas however the window is shaped.
TEST(SdlEvents, MousePositionsMapOntoTheCanvas) {
  // In the wide window the canvas is scaled by 1080 / 1920 = 0.5625 to a width of 607.5, leaving a
  // bar of (1920 - 607.5) / 2 = 656.25 on each side. In the high-DPI case a window unit is two
  // canvas units, so (135, 240) becomes x = 270 and y = 1920 - 480 = 1440.
  const ViewportCase cases[] = {
      {"half-size portrait window", 540, 960, 540, 960, {270, 480}, {540, 960}},
      {"its top-left corner", 540, 960, 540, 960, {0, 0}, {0, 1920}},
      {"its bottom-right corner", 540, 960, 540, 960, {540, 960}, {1080, 0}},
      {"wide window, canvas centred between bars", 1920, 1080, 1920, 1080, {960, 540}, {540, 960}},
      {"wide window, left edge of the canvas", 1920, 1080, 1920, 1080, {656.25f, 1080}, {0, 0}},
      {"high-DPI: twice the pixels of the window units", 1080, 1920, 540, 960, {135, 240}, {270, 1440}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = CanvasViewport::fit(c.outW, c.outH, c.winW, c.winH);
    // A fresh state for each case keeps the press of one case from still being held in the next.
    SdlPointerState s;
    auto out = translateSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, int(c.window.x), int(c.window.y)), v, s);
    // True just for the 656.25 case, where the cast to int would move the position.
    if (c.window.x != float(int(c.window.x))) {
      // Mouse events carry whole window units; check the mapping itself for the fractional case.
      Vec2 got = v.windowToCanvas(c.window);
      EXPECT_NEAR(got.x, c.canvas.x, 0.01f);
      EXPECT_NEAR(got.y, c.canvas.y, 0.01f);
      continue;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::PointerDown);
    EXPECT_NEAR(out[0].position.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(out[0].position.y, c.canvas.y, 0.01f);
  }
}

TEST(SdlEvents, MouseAndFirstFingerAreOnePrimaryPointer) {
  // Output, window and canvas have the same size, so x is unchanged and y becomes 1920 - y.
  auto v = CanvasViewport::fit(1080, 1920, 1080, 1920);
  SdlPointerState s;
  // Other buttons and mouse events made up from touches are not the pointer.
  EXPECT_TRUE(translateSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), v, s).empty());
  // SDL can send a mouse event alongside a touch, marked with this id. Accepting it would report
  // one touch as two presses.
  EXPECT_TRUE(translateSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), v, s).empty());

  auto down = translateSdlEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), v, s);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].kind, Kind::PointerDown);
  EXPECT_EQ(down[0].position, Vec2(540, 1440));
  // A second finger changes nothing while the first is down.
  EXPECT_TRUE(translateSdlEvent(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), v, s).empty());
  // The state keeps the id of the finger that went down first, so motion from finger 8 is dropped
  // while finger 7 is held.
  EXPECT_TRUE(translateSdlEvent(finger(SDL_FINGERMOTION, 8, 0.2f, 0.1f), v, s).empty());
  auto move = translateSdlEvent(finger(SDL_FINGERMOTION, 7, 0.75f, 0.25f), v, s);
  ASSERT_EQ(move.size(), 1u);
  EXPECT_EQ(move[0].position, Vec2(810, 1440));
  auto up = translateSdlEvent(finger(SDL_FINGERUP, 7, 0.75f, 0.25f), v, s);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].kind, Kind::PointerUp);
  EXPECT_FALSE(s.fingerHeld);
}

TEST(SdlEvents, LosingFocusCancelsAHeldPress) {
  auto v = CanvasViewport::fit(1080, 1920, 1080, 1920);
  SdlPointerState s;
  // The result is ignored, but the call is needed: it records the held press in s, and the cancel
  // below depends on that.
  translateSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), v, s);
  SDL_Event lost;
  std::memset(&lost, 0, sizeof lost);
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  auto out = translateSdlEvent(lost, v, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::PointerCancel);
  EXPECT_TRUE(translateSdlEvent(lost, v, s).empty());  // nothing held any more
}

TEST(SdlEvents, KeysAndText) {
  auto v = CanvasViewport::fit(1080, 1920, 1080, 1920);
  SdlPointerState s;
  // SDL reports Android's back button as SDLK_AC_BACK, so it acts as Escape, and the keypad's
  // Enter acts as the main one.
  const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Escape},     {SDLK_AC_BACK, Key::Escape},
                                              {SDLK_RETURN, Key::Enter},      {SDLK_KP_ENTER, Key::Enter},
                                              {SDLK_BACKSPACE, Key::Backspace}};
  for (auto [sdl, key] : keys) {
    auto out = translateSdlEvent(keyDown(sdl), v, s);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, key);
  }
  EXPECT_TRUE(translateSdlEvent(keyDown(SDLK_a), v, s).empty());  // letters come as text
  EXPECT_TRUE(translateSdlEvent(keyDown(SDLK_RETURN, 0, 1), v, s).empty());  // a held Enter confirms once
  EXPECT_EQ(translateSdlEvent(keyDown(SDLK_BACKSPACE, 0, 1), v, s).size(), 1u);  // a held Backspace repeats

  SDL_Event text;
  std::memset(&text, 0, sizeof text);
  text.type = SDL_TEXTINPUT;
  // SDL text is UTF-8 in a fixed array inside the event; this character takes three bytes plus the
  // terminator, so it fits.
  std::strcpy(text.text.text, "礼");
  auto out = translateSdlEvent(text, v, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::Text);
  EXPECT_EQ(out[0].text, "礼");
}

TEST(SdlEvents, WheelTurnsAtTheLastPointerPosition) {
  auto v = CanvasViewport::fit(1080, 1920, 1080, 1920);
  SdlPointerState s;
  SDL_Event m;
  std::memset(&m, 0, sizeof m);
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 100;
  m.motion.y = 1820;
  // Run for its effect on s: it stores the pointer at window (100, 1820), which is canvas (100,
  // 1920 - 1820) = (100, 100). The wheel event below is given no position, so its result must come
  // from here.
  translateSdlEvent(m, v, s);
  SDL_Event w;
  std::memset(&w, 0, sizeof w);
  w.type = SDL_MOUSEWHEEL;
  w.wheel.preciseY = 1.0f;
  // Flipped means the system has reversed the scroll direction, so the sign is turned back and +1
  // comes out as -1. The whole-number wheel.y stays 0, so the amount has to come from preciseY.
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  auto out = translateSdlEvent(w, v, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::Wheel);
  EXPECT_EQ(out[0].position, Vec2(100, 100));
  EXPECT_EQ(out[0].wheel, Vec2(0, -1));
}

}  // namespace
