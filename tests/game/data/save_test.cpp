// The save component in a headless World: where the file goes, what is logged, what a failure keeps.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "data_fixture.h"
#include "engine/io/file.h"
#include "engine/io/nrbf.h"
#include "game/data/save.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"
#include "content/records.h"

namespace {

namespace fs = std::filesystem;
using game::zb;

void buildSaveScene(eng::World& w) {
  auto& e = w.create("save");
  e.add<game::save>().a = w.assets().load<zb>(game::records::kProfile);
}

// A second game on the same data folder, in this process: its own World, records and save entity.
struct OtherGame {
  explicit OtherGame(const std::string& dataDir) {
    world.log().setEcho(false);
    content::registerRecords(world);
    world.setDataDir(dataDir);
    world.scenes().add("s", buildSaveScene);
    world.loadScene("s");
    saver = world.find("save")->get<game::save>();
  }
  int errors() {
    int n = 0;
    for (const auto& e : world.log().recent()) n += e.kind == eng::LogKind::Error;
    return n;
  }
  eng::World world;
  game::save* saver = nullptr;
};

class SaveTest : public test::DataTest {
 protected:
  void SetUp() override {
    scene("s", buildSaveScene);
    saver = world.find("save")->get<game::save>();
    ASSERT_NE(saver, nullptr);
    ASSERT_NE(saver->a, nullptr);
  }

  // The files moved aside so far, by name.
  std::set<std::string> asideFiles() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path() / "gamesave")) {
      const std::string name = e.path().filename().string();
      if (name.rfind("inventory.txt.bad-", 0) == 0) names.insert(name);
    }
    return names;
  }
  std::string fileBytes(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Does the file at the save path load, as the game would load it?
  std::string refusal() {
    game::SaveRefs refs(world);
    return game::savefile::refusal(file(), *saver->a, refs);
  }

  std::string file() const { return dir.str() + "/gamesave/inventory.txt"; }
  std::string contents() const {
    std::ifstream in(file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void putFile(const std::string& bytes) {
    fs::create_directories(dir.path() / "gamesave");
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  void addBagItems(int n) {
    for (int i = 0; i < n; ++i)
      saver->a->a.push_back(item("精良铁剑", zb::s::武器, zb::品质::紫, i % 50, "item/weapon2_purple"));
  }

  game::save* saver = nullptr;
};

TEST_F(SaveTest, NoFileNoFolder_LoadChangesNothingSilently_SaveCreatesBoth) {
  const zb before = *saver->a;
  world.log().clearRecent();
  saver->loadinggame();
  EXPECT_EQ(*saver->a, before);
  EXPECT_TRUE(world.log().recent().empty()) << "a missing file is not even worth a line";
  EXPECT_FALSE(fs::exists(dir.path() / "gamesave"));

  saver->savegame();
  EXPECT_TRUE(fs::is_regular_file(file()));
  EXPECT_TRUE(world.log().contains(dir.str())) << "each save logs the data directory";
  EXPECT_EQ(errorCount(), 0) << lastError();
}

TEST_F(SaveTest, FolderWithoutFileLoadsNothing) {
  fs::create_directories(dir.path() / "gamesave");
  const zb before = *saver->a;
  saver->loadinggame();
  EXPECT_EQ(*saver->a, before);
  EXPECT_FALSE(world.log().contains("loading"));
}

TEST_F(SaveTest, LoadReadsOverTheSharedRecordInPlace) {
  addBagItems(3);
  saver->a->金币 = 777;
  saver->a->摇杆 = false;
  saver->savegame();
  const zb saved = *saver->a;
  zb* shared = world.assets().load<zb>(game::records::kProfile);
  *shared = *world.assets().load<zb>(game::records::kDefaultProfile);  // as if the process had just started
  ASSERT_NE(*shared, saved);
  world.log().clearRecent();
  saver->loadinggame();
  EXPECT_TRUE(world.log().contains("loading"));
  EXPECT_EQ(shared, saver->a) << "the same record, updated in place";
  EXPECT_EQ(*shared, saved);
  EXPECT_EQ(errorCount(), 0) << lastError();
}

TEST_F(SaveTest, TheFileIsTheStreamOfTheProfileText) {
  saver->savegame();
  std::string text;
  game::savefile::writeText(*saver->a, text);
  EXPECT_EQ(contents(), eng::nrbf::encodeString(text));
}

TEST_F(SaveTest, AnUnchangedSaveDoesNotRewriteTheFile) {
  saver->savegame();
  const auto first = eng::io::stamp(file());
  for (int i = 0; i < 3; ++i) saver->savegame();
  EXPECT_EQ(eng::io::stamp(file()), first) << "the same bytes to an untouched file: nothing written";
  EXPECT_TRUE(world.log().contains(dir.str())) << "the data directory is still logged";

  saver->a->金币 += 1;
  saver->savegame();
  EXPECT_NE(eng::io::stamp(file()), first) << "a changed profile is written";
}

TEST_F(SaveTest, AFileChangedBehindOurBackIsWrittenAgain) {
  saver->savegame();
  const std::string mine = contents();
  struct Case {
    const char* what;
    std::function<void()> meddle;
  };
  const Case cases[] = {
      {"replaced by other bytes", [&] { putFile("junk"); }},
      {"same size, other bytes", [&] { putFile(std::string(mine.size(), 'x')); }},
      {"deleted", [&] { fs::remove(file()); }},
      {"folder deleted", [&] { fs::remove_all(dir.path() / "gamesave"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.meddle();
    saver->savegame();
    EXPECT_EQ(contents(), mine);
  }
}

TEST_F(SaveTest, AFailedSaveKeepsThePreviousFile) {
  addBagItems(40);  // well past the limit set below
  saver->savegame();
  const std::string previous = contents();
  ASSERT_GT(previous.size(), 8192u);
  saver->a->金币 += 100;

  // The disk "fills up" part-way through the write: a file-size limit fails write() even for root.
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  world.log().clearRecent();
  saver->savegame();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(contents(), previous);
  EXPECT_EQ(errorCount(), 1);
  EXPECT_NE(lastError().find("SAVE:"), std::string::npos) << lastError();
  EXPECT_FALSE(fs::exists(file() + ".tmp"));

  saver->savegame();  // the disk has room again: the next save goes through
  EXPECT_NE(contents(), previous);
}

TEST_F(SaveTest, AnUnusableFolderIsReportedAndChangesNothing) {
  // "gamesave" taken by a plain file: the folder cannot be made (root cannot override this either).
  std::ofstream(dir.path() / "gamesave") << "not a folder";
  world.log().clearRecent();
  saver->savegame();
  EXPECT_EQ(errorCount(), 1);
  EXPECT_NE(lastError().find("gamesave"), std::string::npos) << lastError();
  const zb before = *saver->a;
  saver->loadinggame();
  EXPECT_EQ(*saver->a, before);
}

TEST_F(SaveTest, ABadFileIsLoggedOnceAndChangesNoField) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"garbage", "this is not a save"},
      {"truncated", eng::nrbf::encodeString("{\"金币\":5}").substr(0, 20)},
      {"wrong member type", eng::nrbf::encodeString("{\"金币\":5,\"lv\":\"high\"}")},
  };
  const zb before = *saver->a;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putFile(c.bytes);
    world.log().clearRecent();
    saver->loadinggame();
    EXPECT_EQ(*saver->a, before);
    EXPECT_EQ(errorCount(), 1);
    EXPECT_NE(lastError().find("SAVE: cannot load"), std::string::npos) << lastError();
  }
}

TEST_F(SaveTest, AnOversizedFileIsRefusedUnread) {
  putFile(std::string(game::savefile::kMaxFileBytes + 1, 'x'));
  const zb before = *saver->a;
  saver->loadinggame();
  EXPECT_EQ(*saver->a, before);
  EXPECT_NE(lastError().find("too large"), std::string::npos) << lastError();
}

TEST_F(SaveTest, NoProfileOrNoDataDirectoryIsAnErrorNotACrash) {
  zb* profile = saver->a;
  saver->a = nullptr;
  saver->savegame();
  saver->loadinggame();
  EXPECT_EQ(errorCount(), 1);
  saver->a = profile;
  world.setDataDir("");
  saver->savegame();
  saver->loadinggame();
  EXPECT_EQ(errorCount(), 2);
}

// Every kind of file the loader refuses is still there, moved aside, after the load and the save
// that follow: the save never replaces the only copy of a profile that might be mended by hand.
TEST_F(SaveTest, RefusedFilesSurviveAsideAfterALoadAndASave) {
  addBagItems(3);
  saver->a->金币 = 4321;
  std::string good;
  game::savefile::encode(*saver->a, good);
  const std::string outside = dir.str() + "/elsewhere.txt";
  std::ofstream(outside, std::ios::binary) << good;
  struct Case {
    const char* what;
    std::function<void()> arrange;  // puts the bad entry at the save path
    bool loadFirst;                 // the start screen's load runs before the save
    const char* kind;               // for the entries that are not plain files: "fifo", "link"
  };
  auto bytes = [&](std::string b) { return [&, b] { putFile(b); }; };
  std::string badUtf8 = good;
  badUtf8[good.size() / 2] = '\xff';
  const Case cases[] = {
      {"truncated: the end byte missing", bytes(good.substr(0, good.size() - 1)), true, ""},
      {"empty", bytes(""), true, ""},
      {"garbage", bytes("this is not a save at all"), true, ""},
      {"bad UTF-8", bytes(badUtf8), true, ""},
      {"root of the wrong type", bytes(eng::nrbf::encodeString("[1,2,3]")), true, ""},
      {"member of the wrong type", bytes(eng::nrbf::encodeString("{\"lv\":\"high\"}")), true, ""},
      {"too large", bytes(good + std::string(game::savefile::kMaxFileBytes, ' ')), true, ""},
      {"garbage that came after our own save", bytes("scribbled over by hand"), false, ""},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0); }, true, "fifo"},
      {"a link to a save elsewhere", [&] { fs::create_symlink(outside, file()); }, true, "link"},
  };
  ASSERT_TRUE(saver->savegame());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file());
    c.arrange();
    const std::string original = std::string(c.kind).empty() ? contents() : std::string();
    const auto asideBefore = asideFiles();
    const zb before = *saver->a;
    world.log().clearRecent();
    if (c.loadFirst) {
      saver->loadinggame();
      EXPECT_EQ(*saver->a, before) << "a refused file changes nothing";
      EXPECT_EQ(errorCount(), 1) << lastError();
    }
    EXPECT_TRUE(saver->savegame()) << lastError();
    EXPECT_TRUE(world.log().contains("moved to"));
    EXPECT_EQ(refusal(), "") << "the new file loads";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));

    auto aside = asideFiles();
    for (const auto& n : asideBefore) aside.erase(n);
    ASSERT_EQ(aside.size(), 1u) << "one new file aside, none overwritten";
    const fs::path moved = dir.path() / "gamesave" / *aside.begin();
    if (std::string(c.kind) == "fifo") {
      EXPECT_TRUE(fs::is_fifo(fs::symlink_status(moved)));
    } else if (std::string(c.kind) == "link") {
      EXPECT_EQ(fs::read_symlink(moved), outside);
      EXPECT_EQ(fileBytes(outside), good) << "what the link pointed to is untouched";
    } else {
      EXPECT_EQ(fileBytes(moved), original) << "moved aside byte for byte";
    }
    saver->a->金币 += 1;
    EXPECT_TRUE(saver->savegame());
    EXPECT_EQ(asideFiles().size(), asideBefore.size() + 1) << "a good file is replaced, not moved aside";
  }
  EXPECT_EQ(asideFiles().size(), std::size(cases)) << "refused files of the same second all kept";
}

TEST_F(SaveTest, AFolderAtTheSavePathIsMovedAsideWithWhatItHolds) {
  fs::create_directories(file() + "/inner");
  std::ofstream(file() + "/inner/keep") << "keep";
  saver->loadinggame();
  world.log().clearRecent();
  EXPECT_TRUE(saver->savegame()) << lastError();
  EXPECT_EQ(refusal(), "");
  const auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(fileBytes(dir.path() / "gamesave" / *aside.begin() / "inner" / "keep"), "keep");
}

// The file the game writes is one it reads back: up to the loader's limit a profile is saved and
// loads; one byte more and the save is refused, the previous file kept, and the caller told.
TEST_F(SaveTest, WritingKeepsToTheSizeTheLoaderReads) {
  ASSERT_TRUE(saver->savegame());
  const std::size_t limit = game::savefile::kMaxFileBytes;
  zb big = *saver->a;
  big.a.push_back(item("精良铁剑", zb::s::武器, zb::品质::紫, 1, "item/weapon2_purple"));
  std::string bytes;
  for (int i = 0; i < 4; ++i) {
    game::savefile::encode(big, bytes);
    if (bytes.size() == limit) break;
    big.a.back().词条.resize(big.a.back().词条.size() + (limit - bytes.size()), 'x');
  }
  ASSERT_EQ(bytes.size(), limit);

  *saver->a = big;
  world.log().clearRecent();
  EXPECT_TRUE(saver->savegame()) << lastError();
  EXPECT_EQ(contents().size(), limit);
  *saver->a = *world.assets().load<zb>(game::records::kDefaultProfile);
  saver->loadinggame();
  EXPECT_EQ(*saver->a, big) << "a file at the limit loads";
  EXPECT_EQ(errorCount(), 0) << lastError();

  const std::string atLimit = contents();
  saver->a->a.back().词条 += 'x';
  EXPECT_FALSE(saver->savegame()) << "one byte over the limit";
  EXPECT_EQ(contents(), atLimit) << "the previous file is kept";
  EXPECT_EQ(errorCount(), 1);
  EXPECT_NE(lastError().find("more than"), std::string::npos) << lastError();
  EXPECT_EQ(refusal(), "");
}

// Two games on one data folder: the one that came first keeps saving; the second says so and does
// not save over it, and a program that writes save files (huoyan-save pack) leaves it alone too.
TEST_F(SaveTest, ASecondGameOnTheSameFolderDoesNotSaveOverTheFirst) {
  saver->loadinggame();  // no file yet: nothing to lock
  saver->a->金币 = 111;
  ASSERT_TRUE(saver->savegame());  // the first game takes the folder's lock with its first save
  const std::string firsts = contents();

  {
    OtherGame second(dir.str());
    second.saver->loadinggame();
    EXPECT_EQ(second.saver->a->金币, 111) << "the second game still reads the file";
    EXPECT_EQ(second.errors(), 1);
    EXPECT_TRUE(second.world.log().contains("another game is using")) << "and says why it will not save";
    second.saver->a->金币 = 222;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(second.saver->savegame());
    EXPECT_EQ(contents(), firsts) << "the first game's file is untouched";
    EXPECT_EQ(second.errors(), 2) << "its refusal is logged once";

    saver->a->金币 = 112;
    EXPECT_TRUE(saver->savegame()) << lastError();
  }
  // The second game has gone: the first saves as before.
  saver->a->金币 = 113;
  EXPECT_TRUE(saver->savegame());

  // The save tool, run while this game holds the folder.
  const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "huoyan-save";
  if (fs::exists(tool)) {
    const std::string json = dir.str() + "/p.json";
    std::ofstream(json) << R"({"金币":999})";
    const std::string before = contents();
    const std::string cmd = tool.string() + " pack " + json + " " + file() + " >/dev/null 2>" + dir.str() + "/err.txt";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(fileBytes(dir.path() / "err.txt").find("a game is using"), std::string::npos);
    EXPECT_EQ(contents(), before);
  }
}

// A second game kept out stays out until it loads the file again, even after the first has quit:
// until then its profile is older than what the first one left.
TEST_F(SaveTest, AGameKeptOutSavesAgainOnlyAfterLoadingAgain) {
  auto first = std::make_unique<OtherGame>(dir.str());
  first->saver->a->金币 = 500;
  ASSERT_TRUE(first->saver->savegame());
  saver->loadinggame();
  saver->a->金币 = 1;
  EXPECT_FALSE(saver->savegame());
  first->saver->a->金币 = 600;
  ASSERT_TRUE(first->saver->savegame());
  first.reset();  // the first game quits
  EXPECT_FALSE(saver->savegame()) << "would overwrite the 600 with an old profile";
  saver->loadinggame();
  EXPECT_EQ(saver->a->金币, 600);
  saver->a->金币 = 601;
  EXPECT_TRUE(saver->savegame());
}

// The result screen saves every frame: a failure that keeps happening is one line, a new failure is
// another, and the first save that goes through says so.
TEST_F(SaveTest, ARepeatedFailureIsLoggedOnceUntilItChangesOrASaveGoesThrough) {
  std::ofstream(dir.path() / "gamesave") << "a file where the folder should be";
  world.log().clearRecent();
  for (int i = 0; i < 60; ++i) {
    saver->a->金币 = i;
    EXPECT_FALSE(saver->savegame());
  }
  EXPECT_EQ(errorCount(), 1);

  world.setDataDir("");  // a different failure
  EXPECT_FALSE(saver->savegame());
  EXPECT_FALSE(saver->savegame());
  EXPECT_EQ(errorCount(), 2);

  world.setDataDir(dir.str());
  fs::remove(dir.path() / "gamesave");
  EXPECT_TRUE(saver->savegame());
  EXPECT_TRUE(world.log().contains("again"));
  EXPECT_EQ(errorCount(), 2);

  fs::remove_all(dir.path() / "gamesave");
  std::ofstream(dir.path() / "gamesave") << "again a file";
  saver->a->金币 = 1000;
  EXPECT_FALSE(saver->savegame());
  EXPECT_EQ(errorCount(), 3) << "the old failure, after a success, is news again";
}

TEST_F(SaveTest, TemporaryFilesLeftByACrashAreClearedOnceTheFolderIsOurs) {
  const fs::path folder = dir.path() / "gamesave";
  fs::create_directories(folder);
  const std::string outside = dir.str() + "/outside.txt";
  std::ofstream(outside) << "not the game's";
  std::ofstream(folder / "inventory.txt.tmp-a1b2c3d4e5") << "half a save";
  fs::create_symlink(outside, folder / "inventory.txt.tmp");  // the fixed name of older builds
  std::ofstream(folder / "inventory.txt.bad-20260101-000000") << "kept";
  fs::create_directory(folder / "inventory.txt.tmp-folder");
  ASSERT_TRUE(saver->savegame());
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "inventory.txt.tmp")));
  EXPECT_FALSE(fs::exists(folder / "inventory.txt.tmp-a1b2c3d4e5"));
  EXPECT_EQ(fileBytes(outside), "not the game's");
  EXPECT_EQ(fileBytes(folder / "inventory.txt.bad-20260101-000000"), "kept");
  EXPECT_TRUE(fs::is_directory(folder / "inventory.txt.tmp-folder")) << "only files and links go";
  EXPECT_EQ(refusal(), "");
}

}  // namespace
