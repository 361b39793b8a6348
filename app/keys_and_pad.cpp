/*
 * Turns SDL key, controller and focus events into held steering directions, a stick position and
 * UI key presses. Each polled event enters through feedKeysAndPad, which translates it with the
 * small lookups above it and passes the result to the world's KeySteer, under the Keys or the Pad
 * source. Opened controllers sit in one file-wide list, filled by openPads and plug-in events and
 * emptied by unplugging or closePads.
 */
#include "app/keys_and_pad.h"

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/hero/key_steer.h"

namespace app {

namespace {

// Each open controller is listed once and holds one SDL reference, given back by close or
// closePads.
std::vector<SDL_GameController*> pads;

using game::KeySteer;

// Returns 0 for a key that does not steer; feedKeysAndPad tests for that before casting to a Dir.
int dirOfKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_w:
    case SDLK_UP: return KeySteer::Up;
    case SDLK_s:
    case SDLK_DOWN: return KeySteer::Down;
    case SDLK_a:
    case SDLK_LEFT: return KeySteer::Left;
    case SDLK_d:
    case SDLK_RIGHT: return KeySteer::Right;
    default: return 0;
  }
}

int dirOfButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeySteer::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeySteer::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeySteer::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeySteer::Right;
    default: return 0;
  }
}

eng::ui::Key uiKeyOfButton(Uint8 b) {
  using K = eng::ui::Key;
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return K::Enter;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return K::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return K::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return K::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return K::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return K::Right;
    default: return K::None;
  }
}

// Takes SDL's device index, whereas close takes an instance id. A pad present at start can come
// here twice, from openPads and from SDL's own device-added event.
void open(int index) {
  if (!SDL_IsGameController(index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  if (!pad) return;
  for (SDL_GameController* p : pads)
    if (p == pad) {
      SDL_GameControllerClose(pad);  // already open: SDL counted one more reference
      return;
    }
  pads.push_back(pad);
}

void close(SDL_JoystickID id, KeySteer& steer) {
  for (auto it = pads.begin(); it != pads.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != id) continue;
    SDL_GameControllerClose(*it);
    // The erase invalidates the iterator, so the loop must be left before it advances.
    pads.erase(it);
    steer.releaseAll(KeySteer::Pad);
    return;
  }
}

// A Sint16 reaches one step further below zero than above it, so each side has its own divisor:
// -32768 gives exactly -1 and 32767 exactly 1.
float axis(Sint16 v) { return v < 0 ? v / 32768.0f : v / 32767.0f; }

// Reads both axes afresh because an axis event carries only one of them, while setStick takes the
// pair. A pad that is not open counts as a centred stick.
eng::Vec2 stickOf(SDL_JoystickID id) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  if (!pad) return eng::Vec2(0.0f);
  // The stick's y grows downward; the joystick's grows upward.
  return eng::Vec2(axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)),
                   -axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)));
}

}  // namespace

void openPads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void closePads() {
  for (SDL_GameController* p : pads) SDL_GameControllerClose(p);
  pads.clear();
}

bool feedKeysAndPad(eng::World& world, const SDL_Event& ev) {
  auto& steer = world.service<KeySteer>();
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (ev.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;
      int d = dirOfKey(ev.key.keysym.sym);
      if (!d) return false;
      steer.setHeld(KeySteer::Keys, static_cast<KeySteer::Dir>(d), ev.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_WINDOWEVENT:
      // Only the Keys source is let go. The result stays false, since a window event is neither
      // key nor pad.
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) steer.releaseAll(KeySteer::Keys);
      return false;
    case SDL_CONTROLLERDEVICEADDED: open(ev.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(ev.cdevice.which, steer); return true;
    case SDL_CONTROLLERAXISMOTION:
      if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        steer.setStick(stickOf(ev.caxis.which));
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      // A d-pad press does both jobs: it steers here and then moves through the UI below. Steering
      // needs the press and the release, the UI key only the press.
      if (int d = dirOfButton(ev.cbutton.button)) steer.setHeld(KeySteer::Pad, static_cast<KeySteer::Dir>(d), down);
      eng::ui::Key k = uiKeyOfButton(ev.cbutton.button);
      if (down && k != eng::ui::Key::None) eng::ui::ui(world).pressKey(k);
      return true;
    }
    default: return false;
  }
}

}  // namespace app
