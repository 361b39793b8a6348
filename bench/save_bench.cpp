// The save file: the run-end screen saves every frame, so one save must cost well under a millisecond.
// The profile is a heavy one: 300 items in the bag and 300 runes in the rune bag.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/records.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/io/file.h"
#include "engine/io/nrbf.h"
#include "engine/scene/world.h"
#include "game/data/paths.h"
#include "game/data/save.h"
#include "game/data/save_file.h"
#include "game/data/zbk.h"

namespace {

// A World with the records, a "save" entity and a heavy profile, saving into a fresh folder.
struct SaveScene {
  SaveScene() {
    char tmpl[] = "/tmp/huoyan-bench-XXXXXX";
    dir = ::mkdtemp(tmpl);
    world.log().setEcho(false);
    world.setDataDir(dir);
    content::registerRecords(world);
    world.scenes().add("bench", [](eng::World& w) {
      w.create("save").add<game::save>().a = w.assets().load<game::zb>(game::records::kProfile);
    });
    world.loadScene("bench");
    saver = world.find("save")->get<game::save>();
    fill(*saver->a);
  }
  ~SaveScene() { std::filesystem::remove_all(dir); }

  void fill(game::zb& p) {
    const auto& items = world.assets().load<game::zbk>(game::records::kCatalogue)->zb;
    const auto& runes = world.assets().load<game::FWk1>(game::records::kRuneCatalogue)->a;
    for (int i = 0; i < 300; ++i) p.a.push_back(items[(i * 37) % items.size()]);
    for (int i = 0; i < 300; ++i) p.FWFK.push_back(runes[(i * 41) % runes.size()]);
    p.武器 = items[1];
    p.FW1 = runes[5];
    p.FW1.安装 = true;
  }

  std::string dir;
  eng::World world;
  game::save* saver = nullptr;
};

void BM_SaveChanged(benchmark::State& state) {
  SaveScene s;
  for (auto _ : state) {
    s.saver->a->金币 += 1;  // a real change: the whole file is written, flushed and renamed
    s.saver->savegame();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(s.saver->filePath()));
}
BENCHMARK(BM_SaveChanged)->Unit(benchmark::kMicrosecond);

void BM_SaveUnchanged(benchmark::State& state) {
  SaveScene s;
  s.saver->savegame();
  for (auto _ : state) s.saver->savegame();  // the run-end screen's every-frame save
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
  SaveScene s;
  s.saver->savegame();
  for (auto _ : state) s.saver->loadinggame();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_WriteProfileText(benchmark::State& state) {
  SaveScene s;
  std::string text;
  for (auto _ : state) {
    game::savefile::writeText(*s.saver->a, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WriteProfileText)->Unit(benchmark::kMicrosecond);

// The stream around a text already written elsewhere, copied in (a save writes its text straight into the
// stream instead and skips this copy).
void BM_StreamEncode(benchmark::State& state) {
  SaveScene s;
  std::string text, bytes;
  game::savefile::writeText(*s.saver->a, text);
  for (auto _ : state) {
    eng::nrbf::encodeString(text, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_StreamEncode)->Unit(benchmark::kMicrosecond);

void BM_StreamDecode(benchmark::State& state) {
  SaveScene s;
  std::string text;
  game::savefile::writeText(*s.saver->a, text);
  const std::string bytes = eng::nrbf::encodeString(text);
  for (auto _ : state) {
    auto d = eng::nrbf::decodeString(bytes);
    benchmark::DoNotOptimize(d.text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_StreamDecode)->Unit(benchmark::kMicrosecond);

// What a changed save costs before the disk: the profile's text and its stream, together (at most 60 us).
void BM_SaveTextAndStream(benchmark::State& state) {
  SaveScene s;
  std::string bytes;
  for (auto _ : state) {
    game::savefile::encode(*s.saver->a, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveTextAndStream)->Unit(benchmark::kMicrosecond);

// The durable write alone, on the same bytes the save writes: a new file beside the save, written, flushed,
// closed, renamed over it, and the folder flushed. BM_SaveChanged (the whole save) should stay within 1.2 x
// of it.
void BM_DurableWriteSystemCallsAlone(benchmark::State& state) {
  SaveScene s;
  s.saver->savegame();
  const std::string path = s.saver->filePath();
  std::string bytes;
  game::savefile::encode(*s.saver->a, bytes);
  const std::string folder = path.substr(0, path.find_last_of('/'));
  const std::string temp = path + ".tmp-bench";
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
      state.SkipWithError("a system call failed");
      break;
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DurableWriteSystemCallsAlone)->Unit(benchmark::kMicrosecond);

// The game's durable write (engine/io writeFileAtomic) of the same bytes, to read against the system calls
// alone above.
void BM_DurableWriteFileAtomic(benchmark::State& state) {
  SaveScene s;
  s.saver->savegame();
  const std::string path = s.saver->filePath();
  std::string bytes;
  game::savefile::encode(*s.saver->a, bytes);
  for (auto _ : state)
    if (!eng::io::writeFileAtomic(path, bytes).empty()) {
      state.SkipWithError("the write failed");
      break;
    }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DurableWriteFileAtomic)->Unit(benchmark::kMicrosecond);

}  // namespace
