// huoyan: options, window, main loop.
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "app/keys_and_pad.h"
#include "app/options.h"
#include "engine/ui/ui_system.h"
#include "game/battle/hero/key_steer.h"
#include "game/tools/autoplay.h"
#include "game/tools/debug_console.h"
#include "game/tools/input_recorder.h"
#include "game/tools/input_replay.h"
#include "game/tools/run_stats.h"
#include "game/tools/script_player.h"
#include "game/data/save.h"
#include "content/content.h"
#include "engine/assets/scenes.h"
#include "engine/audio/audio.h"
#include "engine/render/art.h"
#include "engine/io/file.h"
#include "engine/platform/datadir.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/world.h"
#include "engine/ui/sdl_events.h"

namespace {

const auto kStarted = std::chrono::steady_clock::now();

// The time from the start of the program, for the log's start-up line.
long long msSinceStart() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStarted).count();
}

constexpr int kWindowWidth = 540, kWindowHeight = 960;
// Screenshots are drawn at the reference canvas's own size, what a 1080 x 1920 phone shows.
constexpr int kShotWidth = 1080, kShotHeight = 1920;
// A screenshot draws only its last few frames: drawing never changes the game, and a GUI window is laid out
// on the frame before the one that shows it.
constexpr std::uint64_t kShotDrawnFrames = 3;
constexpr float kHeadlessDt = 1.0f / 60.0f;
// Threads painting the art ahead while a window opens (see main).
constexpr unsigned kStartPainters = 2;
// A frame longer than this (a stall, a dragged window) is clamped so that the game does not jump.
constexpr float kMaxFrameDt = 0.1f;
// A script line that cannot be carried out ends the game with this status.
constexpr int kScriptFailed = 3;
// A replay that did not end as its recorded run did ends the game with this status.
constexpr int kReplayDiffered = 4;

// A headless run or a screenshot has no window whose events say "quit": SIGTERM or SIGINT end it as a
// closed window ends a windowed game, after the frame under way, with its summary line, and the exit status
// a shell expects of a program stopped by that signal (128 + its number). The handler stays: the same
// signal often comes twice at once (to the process and to its group, as timeout sends it).
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void onStopSignal(int sig) {
  if (!stopSignal) stopSignal = sig;
}
bool stopAsked() { return stopSignal != 0; }

// A run recorded (--record) or played again (--replay). Both give the world a clock that changes only
// between frames: a recorded run's follows the device (or --now), a replay's the log.
struct Session {
  game::InputRecorder* recorder = nullptr;
  game::InputReplay* replay = nullptr;
  std::unique_ptr<eng::LocalClock> device;
  eng::FixedClock* clock = nullptr;
};
Session session;

// Before every step: the frame's length (a replay's from its log) and what the recorder keeps of it.
float beforeStep(eng::World& world, float dt) {
  const std::uint64_t frame = world.time().frameCount + 1;
  if (session.replay) return session.replay->beforeFrame(frame, *session.clock);
  if (session.recorder) {
    const eng::LocalDateTime now = session.device->now();
    session.clock->set(now);
    session.recorder->beforeFrame(frame, dt, now);
  }
  return dt;
}

bool replayOver(const eng::World& w) { return session.replay && session.replay->finished(w.time().frameCount); }

int usageError(const std::string& why) {
  std::fprintf(stderr, "huoyan: %s\n%s", why.c_str(), app::usage());
  return 2;
}

// "scenes: shell (the first), stage1", for --help and a wrong --scene.
std::string sceneList(eng::World& world) {
  std::string text = "scenes:";
  const auto& names = world.scenes().names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? " " : ", ") + names[i];
    if (i == 0) text += " (the first)";
  }
  return text + "\n";
}

bool scriptFailed(const eng::World& w) {
  auto* s = w.findService<game::ScriptPlayer>();
  return s && s->failed();
}

bool scriptRunning(const eng::World& w) {
  auto* s = w.findService<game::ScriptPlayer>();
  return s && s->running();
}

bool keepRunning(const app::Options& o, const eng::World& w) {
  return !w.quitRequested() && !stopAsked() && !scriptFailed(w) && (!o.frames || w.time().frameCount < *o.frames) && !replayOver(w);
}

int reportScript(const eng::World& w) {
  if (!scriptFailed(w)) return 0;
  std::fprintf(stderr, "huoyan: %s\n", w.findService<game::ScriptPlayer>()->error().c_str());
  return kScriptFailed;
}

// The run's summary line, and with --tally the tally line that the tuning tools read.
void printSummary(eng::World& world, std::uint64_t seed, bool tally) {
  const auto& stats = world.service<game::RunStats>();
  std::printf("%s\n", stats.summary(world, seed).c_str());
  if (tally) std::printf("%s\n", stats.tally(world).c_str());
}

bool scriptDoneOutsideABattle(eng::World& w) {
  auto* s = w.findService<game::ScriptPlayer>();
  return s && s->done() && !game::RunStats::inBattle(w);
}

// Runs until the frames are done or the run is over, then prints the run's summary line. A script plays on
// through a run's end (it may go on to the result screen and back); once it is done the game ends with the
// run, or at once when it left the player outside a battle. A replay runs to the frame its log ends at.
int runHeadless(const app::Options& o, eng::World& world, std::uint64_t seed) {
  auto& stats = world.service<game::RunStats>();
  auto goOn = [&] {
    if (session.replay) return true;
    return (scriptRunning(world) || !stats.runOver(world)) && !scriptDoneOutsideABattle(world);
  };
  while (keepRunning(o, world) && goOn()) world.step(beforeStep(world, kHeadlessDt));
  printSummary(world, seed, o.tally);
  return reportScript(world);
}

// Frame N (--frames N, else the first) drawn offscreen by the software renderer and written to a PNG.
// With --headless it ends with the run's summary line, as every headless run does.
int runScreenshot(const app::Options& o, eng::World& world, std::uint64_t seed) {
  std::string why;
  auto backend = eng::SdlBackend::offscreen(kShotWidth, kShotHeight, world.log(), &why);
  if (!backend) {
    std::fprintf(stderr, "huoyan: %s\n", why.c_str());
    return 1;
  }
  auto& render = world.service<eng::RenderService>();
  render.setBackend(backend.get());
  std::uint64_t target = o.frames.value_or(session.replay ? session.replay->log().frames : 1);
  if (session.replay) target = std::min(target, session.replay->log().frames);
  while (!world.quitRequested() && !stopAsked() && !scriptFailed(world) && world.time().frameCount < target) {
    world.setRenderEnabled(world.time().frameCount + kShotDrawnFrames >= target);
    world.step(beforeStep(world, kHeadlessDt));
  }
  if (stopAsked()) {  // stopped before the frame it was to show: no picture
    render.setBackend(nullptr);
    if (o.headless) printSummary(world, seed, o.tally);
    return 1;
  }
  bool ok = backend->savePng(*o.screenshot, &why);
  if (ok) world.log().info("start: picture written " + std::to_string(msSinceStart()) + " ms after start");
  render.setBackend(nullptr);
  if (o.headless) printSummary(world, seed, o.tally);
  if (!ok) {
    std::fprintf(stderr, "huoyan: %s\n", why.c_str());
    return 1;
  }
  return reportScript(world);
}

int runWindowed(const app::Options& o, eng::World& world) {
  // The sound device opens on a thread of its own while the window opens; the first frame's sound service
  // takes it over once it is there (a machine without a sound card spends a tenth of a second finding out).
  eng::audio::openDeviceAhead(eng::audio::AudioSystem::kMaxVoices);
  // Whatever happens next, no thread is still opening it when SDL shuts down.
  struct SettleSound {
    eng::World& world;
    ~SettleSound() {
      if (auto* a = world.findService<eng::audio::AudioSystem>()) a->finishOpening();
      eng::audio::dropDeviceOpenedAhead();
    }
  } settleSound{world};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "huoyan: cannot open a window: %s (try --headless)\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("huoyan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "huoyan: cannot open a window: %s (try --headless)\n", SDL_GetError());
    return 1;
  }
  std::string why;
  auto backend = eng::SdlBackend::forWindow(window, world.log(), o.software, &why, !o.noVsync);
  if (!backend) {
    std::fprintf(stderr, "huoyan: %s\n", why.c_str());
    SDL_DestroyWindow(window);
    return 1;
  }
  auto& render = world.service<eng::RenderService>();
  render.setBackend(backend.get());
  world.setRenderEnabled(true);
  bool pads = false;
  auto last = std::chrono::steady_clock::now();
  const auto began = last;
  double played = 0.0;  // a replay's seconds so far, which it shows at their own pace
  auto firstShown = last;  // when the first frame was on screen (start-up left out of the frame rate)
  while (keepRunning(o, world)) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) world.requestQuit();
      if (session.replay) continue;  // a replay takes no live input
      // ---- Input: every SDL event is handed to the UI layer here (pointer, touch, keys, text input, and
      // the window's focus, which it reports to the World); movement keys and pads also steer.
      const bool focused = world.focused();
      eng::ui::feedSdlEvent(world, ev);
      app::feedKeysAndPad(world, ev);
      if (session.recorder && world.focused() != focused)
        session.recorder->focusChanged(world.time().frameCount + 1, world.focused());
    }
    auto now = std::chrono::steady_clock::now();
    float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameDt);
    last = now;
    dt = beforeStep(world, dt);
    world.step(dt);  // the render phase draws the frame
    backend->present();
    if (world.time().frameCount == 1) {
      world.log().info("start: first frame drawn " + std::to_string(msSinceStart()) + " ms after start");
      // The rest of the art (painted ahead meanwhile) becomes textures now, not in the middle of a battle.
      eng::art::hurryPaintedAhead();
      backend->prewarmArt();
      firstShown = std::chrono::steady_clock::now();
      // Pads are optional: without the subsystem the keyboard and the mouse still play. One plugged in
      // already is found now, after the first frame, which it would not have been touched in anyway.
      pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
      if (pads) app::openPads();
    }
    if (session.replay) {
      played += dt;
      const double behind = played - std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      if (behind > 0.001) SDL_Delay(static_cast<Uint32>(behind * 1000.0));
    }
  }
  if (const std::uint64_t shown = world.time().frameCount; shown > 1) {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstShown).count();
    char line[96];
    std::snprintf(line, sizeof line, "window: %llu frames after the first in %.2f s, %.1f a second",
                  static_cast<unsigned long long>(shown - 1), s, s > 0 ? (shown - 1) / s : 0.0);
    world.log().info(line);
  }
  if (pads) app::closePads();
  render.setBackend(nullptr);
  backend.reset();
  SDL_DestroyWindow(window);
  return reportScript(world);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) return usageError(parsed.error);
  const app::Options& o = parsed.options;
  if (o.help) {
    eng::World world;
    content::registerAll(world);
    std::fputs(app::usage(), stdout);
    std::fputs(sceneList(world).c_str(), stdout);
    return 0;
  }
  // A picture that cannot be written is said before any frame runs, not after all of them.
  if (o.screenshot) {
    if (std::string why = eng::io::checkWritable(*o.screenshot); !why.empty()) {
      std::fprintf(stderr, "huoyan: --screenshot: %s\n", why.c_str());
      return 1;
    }
  }
  if (o.headless || o.screenshot) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Ours, not SDL's: SDL would turn them into a quit event that nothing here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
  }
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "huoyan: SDL failed to start: %s\n", SDL_GetError());
    return 1;
  }

  eng::World world;
  content::registerAll(world);
  // The sounds, and the art a window shows, are made on the other cores while the window opens. The first
  // frame needs every sound but few pictures: two painters until it is drawn (more take cores and memory
  // traffic from opening the window, most of all on a loaded machine), half the cores after it.
  eng::audio::synthesizeAhead(eng::audio::clipKeys(), eng::audio::kPreferredRate);
  if (!o.headless && !o.screenshot) eng::art::paintAhead(eng::art::keys(), kStartPainters);
  if (o.replay) {
    session.replay = &world.service<game::InputReplay>();
    if (!session.replay->load(*o.replay)) {
      std::fprintf(stderr, "huoyan: --replay %s: %s\n", o.replay->c_str(), session.replay->error().c_str());
      SDL_Quit();
      return 2;
    }
  }
  const game::InputLog* replayed = session.replay ? &session.replay->log() : nullptr;
  std::string scene = replayed ? replayed->scene : o.scene.value_or(world.scenes().first());
  if (replayed && !world.scenes().has(scene)) {
    std::fprintf(stderr, "huoyan: --replay %s: the log begins in scene \"%s\", which this game does not have\n",
                 o.replay->c_str(), scene.c_str());
    return 2;
  }
  if (!world.scenes().has(scene)) {
    std::fprintf(stderr, "huoyan: no scene named \"%s\"\n%s%s", scene.c_str(), sceneList(world).c_str(), app::usage());
    return 2;
  }

  std::string why;
  std::string dataDir = replayed ? session.replay->makeDataDir() : eng::platform::resolveDataDir(o.dataDir, &why);
  if (dataDir.empty()) {
    std::fprintf(stderr, "huoyan: %s\n", replayed ? session.replay->error().c_str() : why.c_str());
    SDL_Quit();
    return 1;
  }
  world.setDataDir(dataDir);
  if (o.now) {
    const app::Options::Now& n = *o.now;
    world.setClock(std::make_unique<eng::FixedClock>(eng::LocalDateTime{n.year, n.month, n.day, n.hour, n.minute, 0}));
  }
  const std::uint64_t seed =
      replayed ? replayed->seed
               : o.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.random().setSeed(seed);
  if (replayed || o.record) {
    auto clock = std::make_unique<eng::FixedClock>();
    session.clock = clock.get();
    if (replayed) {
      clock->set(replayed->clock);
    } else {
      session.device = o.now ? std::make_unique<eng::FixedClock>(world.clock().now())
                             : std::unique_ptr<eng::LocalClock>(std::make_unique<eng::SystemClock>());
      clock->set(session.device->now());
    }
    world.setClock(std::move(clock));
  }
  if (o.record) {
    std::vector<game::InputLog::File> files;
    session.recorder = &world.service<game::InputRecorder>();
    if (!game::InputRecorder::dataFiles(dataDir, files, &why) ||
        !session.recorder->start(*o.record, seed, scene, world.clock().now(), files, &why)) {
      std::fprintf(stderr, "huoyan: --record: %s\n", why.c_str());
      SDL_Quit();
      return 1;
    }
  }
  if (replayed) session.replay->start();

  world.service<eng::RenderService>();
  // Before the UI: its pretended finger is posted after the frame's polled events, so a mouse resting
  // over the window does not steer while a key is held.
  world.service<game::KeySteer>();
  world.service<game::RunStats>();
  if (o.debug) world.service<game::DebugConsole>();
  if (o.autoplay) world.service<game::AutoplayBot>();
  if (o.script) {
    auto& player = world.service<game::ScriptPlayer>();
    if (!player.loadFile(*o.script)) {
      std::fprintf(stderr, "huoyan: %s\n", player.error().c_str());
      SDL_Quit();
      // A file that cannot be read is a wrong option; a line that is no command, a failed script.
      return player.error().rfind("cannot read", 0) == 0 ? 2 : kScriptFailed;
    }
  }
  world.loadScene(scene);
  // A stage opened straight from the command line plays the saved profile, as one entered from the start
  // screen does: the file is read before the stage's first step sums the hero's stats.
  if (scene.rfind("stage", 0) == 0)
    if (eng::Entity* keeper = world.find("save"))
      if (auto* s = keeper->get<game::save>()) s->loadinggame();
  int rc = o.screenshot ? runScreenshot(o, world, seed) : o.headless ? runHeadless(o, world, seed) : runWindowed(o, world);
  const std::string ended = world.service<game::RunStats>().summary(world, seed);
  if (session.recorder && !session.recorder->finish(world.time().frameCount, ended, &why)) {
    std::fprintf(stderr, "huoyan: --record %s: %s\n", o.record->c_str(), why.c_str());
    if (rc == 0) rc = 1;
  }
  // A replay played to its end checks itself against the recorded run's last summary line.
  if (replayed && world.time().frameCount == replayed->frames && !replayed->summary.empty() &&
      ended != replayed->summary) {
    std::fprintf(stderr, "huoyan: --replay %s: the replay ended unlike the recorded run, which ended with \"%s\"\n",
                 o.replay->c_str(), replayed->summary.c_str());
    if (rc == 0) rc = kReplayDiffered;
  }
  SDL_Quit();
  if (stopAsked()) {
    std::fprintf(stderr, "huoyan: stopped by signal %d at frame %llu\n", int(stopSignal),
                 static_cast<unsigned long long>(world.time().frameCount));
    return 128 + stopSignal;
  }
  return rc;
}
