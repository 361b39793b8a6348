#pragma once

namespace eng {

class World;

// A World-wide system (physics, particles, animation, rendering, UI, audio...). The World owns one of each
// kind, created on first use, and calls its hooks in the frame's order; the order between services of one
// phase is the order in which they were created.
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
