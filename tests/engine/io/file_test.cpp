/*
 * Runs the file functions against a real temporary folder: writes that replace a file whole, reads
 * limited by size and kind of file, moves aside, folder locks, writability checks and stamps. The
 * fixture makes a new folder before each test and deletes it afterwards, so tests share no files.
 * Results are checked through plain streams and the filesystem library, independently of the
 * functions tested. Failures come back as values, mostly a text that is empty on success, so tests
 * look at both the text and what is left on disk. Some tests fork children or change process-wide
 * limits and signals, and these undo the change before they check the outcome.
 */
#include "engine/io/file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and not
    // a pointer to a literal.
    char tmpl[] = "/tmp/huoyan-file-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return dir_ + "/" + name; }
  // A file that cannot be opened also gives "", so an empty result alone does not tell an empty
  // file from a missing one.
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes in place: an existing file is truncated and stays the same file, unlike with an atomic
  // write. The unnamed stream closes at the end of the statement, so the bytes are there for the
  // next line.
  static void put(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::string dir_;
};

TEST_F(FileTest, AtomicWriteCreatesAndReplaces) {
  const std::string p = path("save.bin");
  EXPECT_EQ(eng::io::writeFileAtomic(p, "first"), "");
  EXPECT_EQ(contents(p), "first");
  // Grows the file from 5 bytes to 100000 and then shrinks it to none, so bytes kept from a longer
  // old version would show. Empty content is a valid write, not an error.
  EXPECT_EQ(eng::io::writeFileAtomic(p, std::string(100000, 'x')), "");
  EXPECT_EQ(contents(p).size(), 100000u);
  EXPECT_EQ(eng::io::writeFileAtomic(p, ""), "");
  EXPECT_EQ(contents(p), "");
  EXPECT_FALSE(fs::exists(p + ".tmp")) << "no temporary file is left behind";
}

TEST_F(FileTest, AtomicWriteNeverWritesThroughALinkPlantedBesideTheFile) {
  const std::string p = path("save.bin");
  const std::string outside = path("outside.txt");
  put(p, "old");
  put(outside, "not the game's");
  // A link at the names a careless writer would use for its temporary file.
  fs::create_symlink(outside, p + ".tmp");
  fs::create_symlink(outside, p + ".part");
  EXPECT_EQ(eng::io::writeFileAtomic(p, "new"), "");
  EXPECT_EQ(contents(p), "new");
  EXPECT_FALSE(fs::is_symlink(p));
  EXPECT_EQ(contents(outside), "not the game's");
  // Searches for ".tmp-" with the dash, because the planted save.bin.tmp would match the shorter
  // ".tmp".
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "left behind: " << e.path();
}

TEST_F(FileTest, FailedWritesLeaveTheOldFile) {
  const std::string p = path("save.bin");
  put(p, "precious");
  struct Case {
    const char* what;
    std::string target;
    // Runs just before its own case's write, so the setup of a later case cannot affect an earlier
    // one.
    std::function<void()> arrange;
  };
  // Each failure is one that root cannot override, so the test holds in CI too.
  const Case cases[] = {
      {"folder missing", path("nofolder/save.bin"), [] {}},
      {"folder is a file", p + "/save.bin", [] {}},
      {"target is a folder", path("sub"), [&] { fs::create_directories(path("sub") + "/inner"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    const std::string err = eng::io::writeFileAtomic(c.target, "replacement");
    EXPECT_FALSE(err.empty());
    // An error has to fit on one line.
    EXPECT_EQ(err.find('\n'), std::string::npos);
    EXPECT_EQ(contents(p), "precious");
  }
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "left behind: " << e.path();
}

// Two programs saving the same file at once: every version anyone can read is one writer's whole file.
TEST_F(FileTest, TwoWritersAtOnceNeverPublishAMix) {
  const std::string p = path("save.bin");
  // Different letters and lengths make any mix visible: 200000 b's followed by 100000 a's has the
  // length of one version but equals neither.
  const std::string a(300000, 'a'), b(200000, 'b');
  // The child never returns from this lambda. It leaves through _exit, which skips the exit
  // handlers and buffered output inherited from the test program, and reports a failed write as
  // status 3.
  auto writer = [&](const std::string& bytes) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (int i = 0; i < 150; ++i)
        if (!eng::io::writeFileAtomic(p, bytes).empty()) ::_exit(3);
      ::_exit(0);
    }
    return pid;
  };
  // Puts a whole version in place before the fork, so the reader has something valid to find from
  // the start.
  ASSERT_EQ(eng::io::writeFileAtomic(p, a), "");
  const pid_t first = writer(a), second = writer(b);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  int reads = 0, mixed = 0;
  // Reads for as long as the first writer runs. WNOHANG makes waitpid return at once while the
  // child is alive; when it has ended, the second writer is waited for without further reads.
  for (;;) {
    int status = 0;
    if (::waitpid(first, &status, WNOHANG) == first) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first writer failed a write";
      ::waitpid(second, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second writer failed a write";
      break;
    }
    // The limit of 1048576 bytes is well above the longer version's 300000, so neither whole
    // version is refused for its size.
    const eng::io::ReadResult r = eng::io::readFile(p, 1 << 20);
    if (r.status != eng::io::ReadStatus::ok) continue;
    ++reads;
    if (r.bytes != a && r.bytes != b) ++mixed;
  }
  const std::string last = contents(p);
  EXPECT_TRUE(last == a || last == b) << "the file at the end is " << last.size() << " bytes of neither writer";
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
}

TEST_F(FileTest, MoveAsideNeverReplacesAnything) {
  const std::string p = path("save.bin");
  put(p, "first");
  put(p + ".bad", "already there");
  std::string why;
  // The plain suffix is taken, so numbering starts at 2; the next move finds both names in use and
  // gets 3.
  EXPECT_EQ(eng::io::moveAside(p, ".bad", &why), p + ".bad-2") << why;
  EXPECT_EQ(contents(p + ".bad"), "already there");
  EXPECT_EQ(contents(p + ".bad-2"), "first");
  EXPECT_FALSE(fs::exists(p));
  put(p, "second");
  EXPECT_EQ(eng::io::moveAside(p, ".bad", &why), p + ".bad-3") << why;
  EXPECT_EQ(contents(p + ".bad-3"), "second");
  // An empty name means nothing was moved, and the reason names the file.
  EXPECT_EQ(eng::io::moveAside(path("none"), ".bad", &why), "");
  EXPECT_NE(why.find("none"), std::string::npos) << why;
}

TEST_F(FileTest, AFolderLockIsHeldByOneHolderAtATime) {
  const std::string folder = path("gamesave");
  fs::create_directory(folder);
  using R = eng::io::FolderLock::Result;
  eng::io::FolderLock first, second;
  EXPECT_EQ(first.take(folder), R::taken);
  EXPECT_TRUE(first.holds(folder));
  EXPECT_EQ(second.take(folder), R::busy) << "another holder, even in the same process";
  EXPECT_FALSE(second.held());
  // Another process sees it too.
  const pid_t pid = ::fork();
  // The child reports through its exit status, 0 for busy. Leaving by _exit means its inherited
  // copies of the two locks are not destroyed there.
  if (pid == 0) {
    eng::io::FolderLock other;
    ::_exit(other.take(folder) == R::busy ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process took a held lock";
  first.release();
  EXPECT_EQ(second.take(folder), R::taken);
  // A folder removed and made again is another folder: the old lock does not hold it.
  fs::remove_all(folder);
  fs::create_directory(folder);
  // The path is the same and second was never released, yet holds() must say no, and first can
  // then lock the new folder.
  EXPECT_FALSE(second.holds(folder));
  EXPECT_EQ(first.take(folder), R::taken);
  std::string why;
  EXPECT_EQ(first.take(path("missing"), &why), R::failed);
  EXPECT_FALSE(why.empty());
}

TEST_F(FileTest, CheckWritableSaysWhyBeforeAnythingIsWritten) {
  put(path("file"), "x");
  fs::create_directory(path("folder"));
  struct Case {
    std::string target;
    // A part of the expected message, not the whole.
    const char* reason;  // "" when writable
  };
  const Case cases[] = {
      {path("new.png"), ""},
      {path("file"), ""},
      {path("missing/new.png"), "missing"},
      {path("file") + "/new.png", "not a folder"},
      {path("folder"), "a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string why = eng::io::checkWritable(c.target);
    if (*c.reason == 0) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
  }
  EXPECT_EQ(contents(path("file")), "x") << "checked, not truncated";
  EXPECT_FALSE(fs::exists(path("new.png")));
  // The two entries are "file" and "folder", both made above.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2) << "nothing left behind";
}

TEST_F(FileTest, AWriteCutShortByTheDiskLeavesTheOldFile) {
  const std::string p = path("save.bin");
  put(p, "precious");
  // A file-size limit makes write() fail part-way, as a full disk would, even for root.
  struct rlimit old;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets write() return an error that the code
  // can report.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Lowers only the soft limit; the hard one stays, so the old value can be put back. 4096 bytes
  // lets the write of 100000 begin but not finish.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Only this call runs under the limit, which covers every file the process writes, including
  // test output sent to a file. The checks come after it is restored.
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
  // The limit is inclusive: 101 bytes are too large for 100 but fit 101.
  put(p, std::string(101, 'a'));
  EXPECT_EQ(eng::io::readFile(p, 100).status, eng::io::ReadStatus::tooLarge);
  const auto ok = eng::io::readFile(p, 101);
  ASSERT_EQ(ok.status, eng::io::ReadStatus::ok);
  EXPECT_EQ(ok.bytes.size(), 101u);
  const auto folder = eng::io::readFile(dir_, 100);
  EXPECT_EQ(folder.status, eng::io::ReadStatus::failed);
  EXPECT_FALSE(folder.error.empty());
}

// Nothing but a regular file is read, and looking never blocks: a pipe with no writer would hold an
// ordinary open forever, a link could lead anywhere, a device could be anything.
TEST_F(FileTest, ReadFileRefusesEverythingButARegularFile) {
  put(path("real"), "bytes");
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
  fs::create_symlink(path("real"), path("link"));
  fs::create_symlink(path("nowhere"), path("dangling"));
  fs::create_directory(path("folder"));
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sockPath = path("sock");
  // sun_path is a fixed array, and the strcpy below needs room for the terminating zero as well.
  ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
  std::strcpy(addr.sun_path, sockPath.c_str());
  // Binding is enough to create the socket's entry in the folder; nothing has to listen.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  struct Case {
    std::string target;
    const char* kind;
  };
  const Case cases[] = {
      {path("pipe"), "named pipe"},   {path("link"), "symbolic link"}, {path("dangling"), "symbolic link"},
      {path("folder"), "folder"},     {sockPath, "socket"},            {"/dev/null", "character device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Reads on another thread so that a blocked read becomes a failure after 5 seconds instead of
    // hanging the test.
    auto pending = std::async(std::launch::async, [&] { return eng::io::readFile(c.target, 100); });
    if (pending.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the read blocked";
      // Let a read stuck on the pipe go, so that the test can end.
      const int w = ::open(c.target.c_str(), O_WRONLY | O_NONBLOCK);
      // A writer opening the pipe releases a reader blocked in open, and closing it gives that
      // reader end of file.
      if (w >= 0) ::close(w);
      // The thread uses c by reference, and a future from std::async waits in its destructor
      // anyway, so the read has to end before the loop goes on.
      pending.wait();
      continue;
    }
    const eng::io::ReadResult r = pending.get();
    EXPECT_EQ(r.status, eng::io::ReadStatus::failed);
    EXPECT_NE(r.error.find(c.kind), std::string::npos) << r.error;
    EXPECT_TRUE(r.bytes.empty());
  }
  ::close(sock);
  EXPECT_EQ(eng::io::readFile(path("real"), 100).bytes, "bytes");
  // The files the game ships may be links; a link to a pipe is still refused.
  EXPECT_EQ(eng::io::readFile(path("link"), 100, eng::io::Links::follow).bytes, "bytes");
  fs::create_symlink(path("pipe"), path("pipelink"));
  // With links followed, it is the target's kind that decides.
  EXPECT_NE(eng::io::readFile(path("pipelink"), 100, eng::io::Links::follow).error.find("named pipe"), std::string::npos);
}

TEST_F(FileTest, StampChangesWithEveryRewrite) {
  const std::string p = path("f.bin");
  EXPECT_FALSE(eng::io::stamp(p).exists);
  ASSERT_EQ(eng::io::writeFileAtomic(p, "same"), "");
  const auto a = eng::io::stamp(p);
  EXPECT_TRUE(a.exists);
  // Without a write in between, two stamps are equal, so a difference below means a change.
  EXPECT_EQ(a, eng::io::stamp(p));
  ASSERT_EQ(eng::io::writeFileAtomic(p, "same"), "");
  EXPECT_NE(a, eng::io::stamp(p)) << "same bytes, but a new file";
  const auto b = eng::io::stamp(p);
  // "othr" has the 4 bytes of "same" and goes into the same file, so neither size nor file
  // identity gives the change away; something else in the stamp must differ.
  put(p, "othr");  // same size, written in place by someone else
  EXPECT_NE(b, eng::io::stamp(p));
}

}  // namespace
