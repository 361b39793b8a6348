// huoyan-save, run as a player or support would run it. The tool is built beside this test program.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data_fixture.h"
#include "engine/io/nrbf.h"

namespace {

namespace fs = std::filesystem;

// Runs the huoyan-save executable through the shell and judges it by exit status, standard output
// and standard error. Each test puts its input files in a temporary directory, names them in the
// arguments to run, and gets the captured text back as a ToolRun. Where commands build on one
// another, as in pack, check, dump and pack again, the result of one run reaches the next through
// files in that directory.
struct ToolRun {
  int code = -1;
  std::string out, err;
};

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The link leads to the running test program, so the tool is found whatever the working
    // directory is.
    tool_ = fs::read_symlink("/proc/self/exe").parent_path() / "huoyan-save";
    if (!fs::exists(tool_)) GTEST_SKIP() << "huoyan-save is not built beside the tests";
  }

  // The shell splits args at spaces, so a path passed in it must hold no spaces or shell
  // characters. Each run overwrites out.txt and err.txt, but the ToolRun holds copies, so earlier
  // results stay usable.
  ToolRun run(const std::string& args) {
    const std::string out = dir.str() + "/out.txt", err = dir.str() + "/err.txt";
    const std::string cmd = tool_.string() + " " + args + " >" + out + " 2>" + err;
    const int status = std::system(cmd.c_str());
    ToolRun r;
    // std::system returns a wait status, not the exit code itself. A child that did not exit
    // normally gives -1, which matches none of the codes the tests expect.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read(out);
    r.err = read(err);
    return r;
  }
  // A file that cannot be opened reads as an empty string, so check the exit code before comparing
  // contents.
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The unnamed stream closes at the end of its statement, so the bytes are in the file before a
  // run reads it.
  std::string put(const char* name, const std::string& bytes) {
    const std::string p = dir.str() + "/" + name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  test::TempDir dir;
  fs::path tool_;
};

TEST_F(SaveToolTest, WrongUsageExitsWithTwo) {
  // In turn: no command, an unknown command, a missing file, one argument too many, and a pack
  // without its output path. Code 2 is kept apart from 1, which means the command was understood
  // but its input was refused.
  for (const char* args : {"", "frob x", "dump", "check a b", "pack onlyone"}) {
    SCOPED_TRACE(args);
    const ToolRun r = run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
  }
}

TEST_F(SaveToolTest, BadInputGivesOneLineAndExitsWithOne) {
  const std::string garbage = put("garbage.txt", "not a save");
  // This is valid JSON with a string where lv needs a number, so it gets past the parser and fails
  // on the member. The next one breaks off early and fails in the parser itself.
  const std::string badJson = put("bad.json", "{\"lv\":\"x\"}");
  const std::string notJson = put("notjson.json", "{\"lv\":");
  const std::string wrongRoot = put("wrongroot.txt", eng::nrbf::encodeString("[1]"));
  struct Case {
    std::string args;
    const char* reason;
  };
  const Case cases[] = {
      {"dump " + dir.str() + "/missing.txt", "no such file"},
      {"dump " + garbage, "not a serialization stream"},
      {"check " + garbage, "not a serialization stream"},
      {"check " + wrongRoot, "not a JSON object"},
      {"pack " + badJson + " " + dir.str() + "/out.sav", "member \"lv\""},
      {"pack " + notJson + " " + dir.str() + "/out.sav", "not valid JSON"},
      {"pack " + dir.str() + "/none.json " + dir.str() + "/out.sav", "file not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const ToolRun r = run(c.args);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // The three pack cases share this output path, so one check after the loop covers them all.
  EXPECT_FALSE(fs::exists(dir.path() / "out.sav")) << "a refused pack writes nothing";
}

TEST_F(SaveToolTest, PackCheckDumpAndPackAgainRoundTrip) {
  const std::string json = put("p.json", R"({"金币":99,"lv":3,"a":[{"name":"木剑","tex":"item/weapon1_blue","s":1}]})");
  const std::string save = dir.str() + "/inventory.txt";
  ToolRun r = run("pack " + json + " " + save);
  ASSERT_EQ(r.code, 0) << r.err;
  r = run("check " + save);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("level 3, gold 99"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("bag items 1"), std::string::npos) << r.out;
  r = run("dump " + save);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\n  \"金币\": 99,"), std::string::npos) << "indented, raw UTF-8";
  const std::string dumped = put("dumped.json", r.out);
  const std::string again = dir.str() + "/again.txt";
  ASSERT_EQ(run("pack " + dumped + " " + again).code, 0);
  // The two save files are compared, not the JSON texts, because dump lays its text out
  // differently from the compact input.
  EXPECT_EQ(read(again), read(save)) << "dump then pack gives back the same file";
}

// JSON nested far deeper than any profile, under a member the loader ignores: the game loads such a
// file, so the tool must neither crash on it nor print gigabytes of indentation.
TEST_F(SaveToolTest, DumpRefusesNestingTooDeepToPrintAndCheckStillLoadsIt) {
  // At two spaces a level, the indentation of the opening brackets alone would come to about 58000
  // x 58000, or 3.4 billion, characters.
  const std::size_t deep = 58000;
  const std::string text = "{\"金币\":7,\"zzz\":" + std::string(deep, '[') + std::string(deep, ']') + "}";
  const std::string save = put("deep.txt", eng::nrbf::encodeString(text));
  ToolRun r = run("dump " + save);
  EXPECT_EQ(r.code, 1) << "exit status " << r.code << " (a crash reads as -1)";
  EXPECT_NE(r.err.find("too deep to print"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  r = run("check " + save);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("gold 7"), std::string::npos) << r.out;

  // Nesting a little deeper than a profile's still prints.
  const std::string some = "{\"金币\":7,\"zzz\":" + std::string(20, '[') + std::string(20, ']') + "}";
  r = run("dump " + put("some.txt", eng::nrbf::encodeString(some)));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"zzz\""), std::string::npos);
}

TEST_F(SaveToolTest, PackWritesOnlyWhatTheGameReadsBackAndNeverLosesARefusedFile) {
  const std::string save = dir.str() + "/inventory.txt";
  // Too big to be read back: refused, nothing written.
  const std::string huge = put("huge.json", "{\"a\":[{\"name\":\"" + std::string(5u << 20, 'x') + "\"}]}");
  ToolRun r = run("pack " + huge + " " + save);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("more than"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(save));

  // Packing over a file the game would refuse moves that file aside first.
  put("inventory.txt", "a damaged save");
  const std::string json = put("p.json", R"({"金币":5})");
  r = run("pack " + json + " " + save);
  ASSERT_EQ(r.code, 0) << r.err;
  // The notice goes to standard error although the exit code is 0, so text there does not by
  // itself mean failure.
  EXPECT_NE(r.err.find("moved to"), std::string::npos) << r.err;
  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind("inventory.txt.bad-", 0) == 0) aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read(aside[0].string()), "a damaged save");
  EXPECT_EQ(run("check " + save).code, 0);
  // A good file is simply replaced.
  ASSERT_EQ(run("pack " + json + " " + save).code, 0);
  std::size_t count = 0;
  for (const auto& e : fs::directory_iterator(dir.path()))
    count += e.path().filename().string().rfind("inventory.txt.bad-", 0) == 0;
  // The one counted is still the damaged save from the first pack; replacing a good file added
  // none.
  EXPECT_EQ(count, 1u);
}

}  // namespace
