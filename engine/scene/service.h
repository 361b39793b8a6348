#pragma once
#include <cstdint>

namespace eng {

class World;

// The order of the World's services: every phase of World::step calls the services it has from the top row
// down, whatever order they were made in, and sceneUnloaded goes the same way. A service names its row with
// `static constexpr ServiceOrder order = ServiceOrder::...;`, one service to a row (but for keepsState). The
// phase a service acts in is fixed by the hooks it overrides; the row matters where services share a phase,
// so a new one goes below those whose results it reads and above those that read its own.
enum class ServiceOrder : std::uint8_t {
  // phase 1, input
  keySteer,     // held keys and a pad's stick steer through a pretended finger on the joystick, posted after
                // the frame's polled events and before the UI hands them on, so a resting mouse does not steer
  ui,           // hands the pointer and key events queued since the last frame to the canvases and the GUI
  inputDriver,  // a stand-in for the player's finger: it looks at the scene after the UI has acted on its last
                // events and queues the next ones, as a finger would between two frames
  inputScript,  // plays a file of input the same way, one command a line
  ads,          // delivers the advert network's reports, once the frame's taps have been handled
  // phase 3, physics
  physics,      // moves the bodies, then sends begin and stay contacts
  // phase 5, particles
  particles,    // advances the particle systems and sends their hits
  // phase 6, animation
  animation,    // advances the animators and fires their events
  // phase 8, render
  render,       // draws the world, then its overlays: the UI canvases, then the GUI pass
  // phase 9, end of frame (after destruction)
  audio,        // starts the sounds that the frame asked for
  frameStats,   // counters of what the frame left, read once the destroyed are gone
  // scene loads only
  devTools,     // puts the developer's tools into each new scene, after the UI has let go of the old one
  readability,  // reads the player's text size and the other readability settings before a scene is built
  // no hooks: services that only keep state for whoever asks (settings, locks, the GUI's backend, the SDL
  // pointer). Any number may share this row, since nothing calls them in a phase.
  keepsState,
};

// A World-wide system (physics, particles, animation, rendering, UI, audio...). The World owns one of each
// kind, created on first use, and calls its hooks in the frame's phases, in the order of ServiceOrder.
class Service {
 public:
  virtual ~Service() = default;
  virtual void input(World&) {}                      // phase 1
  virtual void fixedStep(World&, float /*step*/) {}  // phase 3, zero or more times a frame
  virtual void particles(World&, float /*dt*/) {}    // phase 5
  virtual void animation(World&, float /*dt*/) {}    // phase 6
  virtual void render(World&) {}                     // phase 8, only when rendering is on
  virtual void endFrame(World&) {}                   // phase 9, after destruction
  virtual void sceneUnloaded(World&) {}              // the old scene is gone, the new one not yet built
};

}  // namespace eng
