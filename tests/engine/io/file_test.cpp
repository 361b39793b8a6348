#include "engine/io/file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/huoyan-file-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return dir_ + "/" + name; }
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void put(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::string dir_;
};

TEST_F(FileTest, AtomicWriteCreatesAndReplaces) {
  const std::string p = path("save.bin");
  EXPECT_EQ(eng::io::writeFileAtomic(p, "first"), "");
  EXPECT_EQ(contents(p), "first");
  EXPECT_EQ(eng::io::writeFileAtomic(p, std::string(100000, 'x')), "");
  EXPECT_EQ(contents(p).size(), 100000u);
  EXPECT_EQ(eng::io::writeFileAtomic(p, ""), "");
  EXPECT_EQ(contents(p), "");
  EXPECT_FALSE(fs::exists(p + ".tmp")) << "no temporary file is left behind";
}

TEST_F(FileTest, AtomicWriteReusesATemporaryFileLeftByACrash) {
  const std::string p = path("save.bin");
  put(p, "old");
  put(p + ".tmp", "half-written garbage from a crash");
  EXPECT_EQ(eng::io::writeFileAtomic(p, "new"), "");
  EXPECT_EQ(contents(p), "new");
  EXPECT_FALSE(fs::exists(p + ".tmp"));
}

TEST_F(FileTest, FailedWritesLeaveTheOldFile) {
  const std::string p = path("save.bin");
  put(p, "precious");
  struct Case {
    const char* what;
    std::string target;
    std::function<void()> arrange;
  };
  // Each failure is one that root cannot override, so the test holds in CI too.
  const Case cases[] = {
      {"folder missing", path("nofolder/save.bin"), [] {}},
      {"folder is a file", p + "/save.bin", [] {}},
      {"temporary name taken by a folder", p, [&] { fs::create_directory(p + ".tmp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    const std::string err = eng::io::writeFileAtomic(c.target, "replacement");
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(err.find('\n'), std::string::npos);
    EXPECT_EQ(contents(p), "precious");
  }
}

TEST_F(FileTest, AWriteCutShortByTheDiskLeavesTheOldFile) {
  const std::string p = path("save.bin");
  put(p, "precious");
  // A file-size limit makes write() fail part-way, as a full disk would, even for root.
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string err = eng::io::writeFileAtomic(p, std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
  EXPECT_EQ(contents(p), "precious");
  EXPECT_FALSE(fs::exists(p + ".tmp"));
}

TEST_F(FileTest, ReadFileReportsMissingTooLargeAndFolders) {
  const std::string p = path("f.bin");
  EXPECT_EQ(eng::io::readFile(p, 100).status, eng::io::ReadStatus::missing);
  put(p, std::string(101, 'a'));
  EXPECT_EQ(eng::io::readFile(p, 100).status, eng::io::ReadStatus::tooLarge);
  const auto ok = eng::io::readFile(p, 101);
  ASSERT_EQ(ok.status, eng::io::ReadStatus::ok);
  EXPECT_EQ(ok.bytes.size(), 101u);
  const auto folder = eng::io::readFile(dir_, 100);
  EXPECT_EQ(folder.status, eng::io::ReadStatus::failed);
  EXPECT_FALSE(folder.error.empty());
}

TEST_F(FileTest, StampChangesWithEveryRewrite) {
  const std::string p = path("f.bin");
  EXPECT_FALSE(eng::io::stamp(p).exists);
  ASSERT_EQ(eng::io::writeFileAtomic(p, "same"), "");
  const auto a = eng::io::stamp(p);
  EXPECT_TRUE(a.exists);
  EXPECT_EQ(a, eng::io::stamp(p));
  ASSERT_EQ(eng::io::writeFileAtomic(p, "same"), "");
  EXPECT_NE(a, eng::io::stamp(p)) << "same bytes, but a new file";
  const auto b = eng::io::stamp(p);
  put(p, "othr");  // same size, written in place by someone else
  EXPECT_NE(b, eng::io::stamp(p));
}

}  // namespace
