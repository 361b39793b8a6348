/*
 * Turns SDL events into the UI's input events and posts them to UiSystem, where they wait for its
 * next input pass. feedSdlEvent is the entry: it installs the text input hook, passes window focus
 * on to the world and calls translateSdlEvent with the pointer state kept in the SdlInput service.
 * That state lets one device at a time hold the pointer, so a press, its moves and its release
 * come from the same mouse or finger.
 */
#include "engine/ui/sdl_events.h"

#include "engine/render/render_service.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

namespace {

Key keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_1:
    case SDLK_KP_1: return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3: return Key::Digit3;
    default: return Key::None;
  }
}

bool isPaste(const SDL_KeyboardEvent& k) {
  return (k.keysym.sym == SDLK_v && (k.keysym.mod & KMOD_CTRL)) ||
         (k.keysym.sym == SDLK_INSERT && (k.keysym.mod & KMOD_SHIFT)) || k.keysym.sym == SDLK_PASTE;
}

// SDL hands over a copy of the clipboard that the caller must release with SDL_free, so the text
// is copied into a string first.
std::string clipboardText() {
  if (!SDL_HasClipboardText()) return {};
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  SDL_free(raw);
  return text;
}

// A touch at (0.5, 0.5) in a 1920 by 1080 window is window point (960, 540) before the viewport
// maps it.
Vec2 fingerToCanvas(const SDL_TouchFingerEvent& f, const CanvasViewport& v) {
  // Fingers come as fractions of the window.
  return v.windowToCanvas(Vec2(f.x * v.windowWidth, f.y * v.windowHeight));
}

void pointerEvents(const SDL_Event& ev, const CanvasViewport& v, SdlPointerState& s, std::vector<InputEvent>& out) {
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event; those are skipped here, since the finger
      // events below already bring the touch.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || s.fingerHeld) return;
      s.mouseHeld = true;
      s.lastCanvas = v.windowToCanvas(Vec2(ev.button.x, ev.button.y));
      out.push_back(InputEvent::down(s.lastCanvas));
      return;
    case SDL_MOUSEBUTTONUP:
      // Without mouseHeld the matching press was ignored or already cancelled, so its release must
      // not reach the UI either.
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !s.mouseHeld) return;
      s.mouseHeld = false;
      s.lastCanvas = v.windowToCanvas(Vec2(ev.button.x, ev.button.y));
      out.push_back(InputEvent::up(s.lastCanvas));
      return;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID || s.fingerHeld) return;
      s.lastCanvas = v.windowToCanvas(Vec2(ev.motion.x, ev.motion.y));
      out.push_back(InputEvent::move(s.lastCanvas));
      return;
    case SDL_MOUSEWHEEL: {
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) return;
      // A flipped wheel reports its amounts with the sign reversed; multiplying by -1 gives both
      // settings the same direction. The event is placed at the last pointer position.
      float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.push_back(InputEvent::scroll(s.lastCanvas, Vec2(ev.wheel.preciseX, ev.wheel.preciseY) * flip));
      return;
    }
    case SDL_FINGERDOWN:
      // The first finger down becomes the pointer and its id is kept. Motion and release of other
      // fingers fail the id check below, so a second finger cannot move or end the press.
      if (s.fingerHeld || s.mouseHeld) return;
      s.fingerHeld = true;
      s.finger = ev.tfinger.fingerId;
      s.lastCanvas = fingerToCanvas(ev.tfinger, v);
      out.push_back(InputEvent::down(s.lastCanvas));
      return;
    case SDL_FINGERMOTION:
      if (!s.fingerHeld || ev.tfinger.fingerId != s.finger) return;
      s.lastCanvas = fingerToCanvas(ev.tfinger, v);
      out.push_back(InputEvent::move(s.lastCanvas));
      return;
    case SDL_FINGERUP:
      if (!s.fingerHeld || ev.tfinger.fingerId != s.finger) return;
      s.fingerHeld = false;
      s.lastCanvas = fingerToCanvas(ev.tfinger, v);
      out.push_back(InputEvent::up(s.lastCanvas));
      return;
    default: return;
  }
}

// Keeps the pointer state of the world's SDL input between events.
struct SdlInput final : Service {
  static constexpr ServiceOrder order = ServiceOrder::keepsState;
  explicit SdlInput(World&) {}
  SdlPointerState state;
};

}  // namespace

std::vector<InputEvent> translateSdlEvent(const SDL_Event& ev, const CanvasViewport& v, SdlPointerState& s) {
  std::vector<InputEvent> out;
  switch (ev.type) {
    case SDL_KEYDOWN: {
      // Tested before keyOf, so a paste arrives as typed text and takes the same path as
      // SDL_TEXTINPUT.
      if (isPaste(ev.key)) {
        out.push_back(InputEvent::typed(clipboardText()));
        break;
      }
      Key k = keyOf(ev.key.keysym.sym);
      // Held keys repeat for deleting, not for confirming or leaving.
      bool repeatable = k == Key::Backspace || k == Key::Delete || k == Key::Left || k == Key::Right;
      if (k != Key::None && (!ev.key.repeat || repeatable)) out.push_back(InputEvent::keyDown(k));
      break;
    }
    case SDL_TEXTINPUT: out.push_back(InputEvent::typed(ev.text.text)); break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED ||
          ev.window.event == SDL_WINDOWEVENT_HIDDEN) {
        // The release may never arrive once the window has lost focus, so the press is cancelled
        // now. Clearing both flags makes a late release do nothing.
        if (s.mouseHeld || s.fingerHeld) out.push_back(InputEvent::cancel());
        s.mouseHeld = s.fingerHeld = false;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: pointerEvents(ev, v, s, out); break;
    default: break;
  }
  return out;
}

bool feedSdlEvent(World& world, const SDL_Event& ev) {
  UiSystem& sys = ui(world);
  // Installed with the first event, and only if no hook is set, so one set earlier stays in use.
  if (!sys.textInputHook) {
    sys.textInputHook = [](bool on) {
      if (on)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    };
  }
  if (ev.type == SDL_WINDOWEVENT) {
    auto e = ev.window.event;
    if (e == SDL_WINDOWEVENT_FOCUS_LOST || e == SDL_WINDOWEVENT_MINIMIZED || e == SDL_WINDOWEVENT_HIDDEN)
      world.setFocused(false);
    if (e == SDL_WINDOWEVENT_FOCUS_GAINED || e == SDL_WINDOWEVENT_RESTORED)
      world.setFocused(true);
  }
  // Read anew for each event, so positions follow the viewport as it is now.
  CanvasViewport viewport = world.service<RenderService>().viewport();
  std::vector<InputEvent> events = translateSdlEvent(ev, viewport, world.service<SdlInput>().state);
  for (auto& e : events) sys.post(std::move(e));
  // Window events count as handled even when they give the UI nothing.
  return !events.empty() || ev.type == SDL_WINDOWEVENT;
}

}  // namespace eng::ui
