#pragma once
// Plays a text file of input through the same pointer, key and text events a person makes, one command a
// line, while the game runs. It never writes game state: every effect goes through the UI.
//
//   # a comment (only a line that begins with '#')
//   wait 30                    let 30 frames pass
//   wait scene star            let frames pass until scene "star" is loaded
//   wait text 返回              let frames pass until an active UI element shows that text
//   tap 开始                    press and release on the active element named so, or showing that text
//   tap 540 1600               press and release at screen pixels of the 1080 x 1920 reference, from the top
//   drag 540 1500 540 1200 20  press, move over 20 frames, release
//   key Escape                 press a key (its SDL name)
//   type 礼包码123              text into the focused input field
//   hold D 60                  hold a movement key (W A S D Up Down Left Right) down for 60 frames
//   pad leftx 1.0 60           push a pad's left stick (leftx, lefty; -1..1, lefty down) for 60 frames
//
// A wait gives up after an hour of frame time. A line that cannot be carried out stops the script with
// failure() naming the line and why.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/service.h"
#include "engine/ui/events.h"

namespace game {

class ScriptPlayer final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::inputScript;
  explicit ScriptPlayer(eng::World&) {}

  struct Command {
    enum class Kind { WaitFrames, WaitScene, WaitText, TapName, TapAt, Drag, Key, Type, Hold, Pad };
    Kind kind = Kind::WaitFrames;
    int line = 0;
    std::string text;      // scene, text, name or typed text
    eng::Vec2 from{0.0f};  // canvas pixels, y up
    eng::Vec2 to{0.0f};
    int frames = 0;
    eng::ui::Key key = eng::ui::Key::None;
    int dir = 0;         // hold: the steering direction; pad: 0 for leftx, 1 for lefty
    float value = 0.0f;  // pad: the axis value
  };

  // Parses the script; false with error() set ("script line 3: ...") when a line is not a command.
  bool load(const std::string& text);
  bool loadFile(const std::string& path);
  const std::string& error() const { return error_; }

  bool running() const { return !failed() && next_ < commands_.size(); }
  bool done() const { return !failed() && next_ >= commands_.size(); }
  bool failed() const { return !error_.empty(); }
  const std::vector<Command>& commands() const { return commands_; }

  // How long a wait may last, in seconds of unscaled frame time.
  double waitLimit = 3600.0;

  void input(eng::World& world) override;
  // A scene's components start in its first frame: the script acts from the frame after that.
  void sceneUnloaded(eng::World&) override { freshScene_ = true; }
  void endFrame(eng::World&) override { freshScene_ = false; }

  // The centre of the active, reachable UI element named name or showing that text (canvas pixels), for
  // the script and its tests. False when there is none.
  static bool findTarget(eng::World& world, const std::string& name, eng::Vec2& at);
  static bool textShown(eng::World& world, const std::string& text);

 private:
  // One frame of the current command; true when it is finished.
  bool step(eng::World& world, const Command& c);
  static bool settled(int framesSinceInput);
  void fail(const Command& c, const std::string& why);

  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int phase_ = 0;          // frames spent in the current command
  double waited_ = 0.0;    // seconds spent in the current wait
  eng::Vec2 target_{0.0f};
  std::string error_;
  bool freshScene_ = true;
};

// Screen pixels of the 1080 x 1920 reference, counted from the top-left, to canvas pixels (y up).
eng::Vec2 screenToCanvas(float x, float y);

}  // namespace game
