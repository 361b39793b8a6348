#pragma once
// The SDL bridge of the UI's input: turns SDL events into the UI's input events. The one engine/ui header
// that includes SDL.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/screen_draw.h"
#include "engine/ui/events.h"

namespace eng {
class World;
}

namespace eng::ui {

// Which device holds the primary pointer: the left mouse button or the first finger down. Other fingers,
// and mouse events that SDL makes up from touches, are ignored while it is held.
struct SdlPointerState {
  bool mouseHeld = false;
  bool fingerHeld = false;
  SDL_FingerID finger = 0;
  Vec2 lastCanvas{0.0f};
};

// The UI events one SDL event stands for (often none), positions mapped to canvas pixels by the viewport.
std::vector<InputEvent> translateSdlEvent(const SDL_Event& ev, const CanvasViewport& viewport, SdlPointerState& state);

// Hands one SDL event to the world: pointer, wheel, key and text events go to the UI (and through it to
// the GUI), window focus changes go to World::setFocused (a lost focus also ends the press, so a held
// joystick lets go). Call it for every polled event; true when the event was one of these.
bool feedSdlEvent(World& world, const SDL_Event& ev);

}  // namespace eng::ui
