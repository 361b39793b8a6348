// The save component in a headless World: where the file goes, what is logged, what a failure keeps.
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "data_fixture.h"
#include "engine/io/file.h"
#include "engine/io/nrbf.h"
#include "game/data/save.h"
#include "game/data/save_file.h"
#include "game/data/world_refs.h"

namespace {

namespace fs = std::filesystem;
using game::zb;

class SaveTest : public test::DataTest {
 protected:
  void SetUp() override {
    scene("s", [](eng::World& w) {
      auto& e = w.create("save");
      e.add<game::save>().a = w.assets().load<zb>(game::records::kProfile);
    });
    saver = world.find("save")->get<game::save>();
    ASSERT_NE(saver, nullptr);
    ASSERT_NE(saver->a, nullptr);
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

}  // namespace
