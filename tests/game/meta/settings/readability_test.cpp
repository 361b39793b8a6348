// The readability settings: their file beside the save file (round trip, damaged files, the save file left
// alone), and the settings screen's buttons that change them.
#include <filesystem>
#include <fstream>

#include "content/content.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_system.h"
#include "game/battle/damage_numbers.h"
#include "game/meta/settings/readability_option.h"
#include "game/meta/settings/readability_settings.h"
#include "support/fixture.h"

namespace {

using game::Readability;
using game::ReadabilitySettings;
using TS = Readability::TextSize;
using DN = Readability::DamageNumbers;

// Checks that the readability settings survive in settings.txt, that a damaged file yields the
// defaults, and that the settings screen writes each change. Changes go in through the
// ReadabilitySettings service of the test's world, or through taps on the screen's buttons, and
// are read back by a second World on the same data folder, so the answer comes from the file and
// not from memory. The data folder has to be set on such a World before its service is first used.
// A separate test feeds HitScale a run of hits, since the damage number setting depends on which
// ones count as large.
class ReadabilityTest : public test::WorldTest {
 protected:
  std::string folder() const { return dir.str() + "/gamesave"; }
  std::string file() const { return folder() + "/settings.txt"; }
  std::string saveFile() const { return folder() + "/inventory.txt"; }
  void writeFile(const std::string& bytes) {
    // An ofstream does not create missing folders, and without this the write would fail silently.
    std::filesystem::create_directories(folder());
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // The settings as a game started on the same folder reads them.
  Readability reread() {
    eng::World other;
    other.setDataDir(dir.str());
    return other.service<ReadabilitySettings>().get();
  }
  bool logged(const std::string& part) {
    // Matches a part of the message, so callers need not know the whole line.
    for (const auto& e : world.log().recent())
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ReadabilityTest, EveryValueRoundTripsThroughTheFileAndTheSaveFileStaysAsItWas) {
  std::filesystem::create_directories(folder());
  std::ofstream(saveFile(), std::ios::binary) << "the save file's bytes";
  // The temporary stream above is destroyed at the end of its statement, so the bytes are flushed
  // before the time is read.
  const auto saveStamp = std::filesystem::last_write_time(saveFile());
  auto& s = world.service<ReadabilitySettings>();
  EXPECT_EQ(s.get(), Readability{}) << "no file: the defaults";
  // The fields are text size, damage numbers, flash and shake, quality marks. The final {} goes
  // back to the defaults, which must replace the values saved just before it.
  const Readability cases[] = {
      {TS::large, DN::all, true, false},     {TS::normal, DN::largeHits, true, false},
      {TS::normal, DN::off, false, false},   {TS::large, DN::largeHits, false, true},
      {TS::normal, DN::all, true, true},     {},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(s.set(c));
    EXPECT_EQ(s.get(), c);
    EXPECT_EQ(reread(), c) << readFile(file());
  }
  EXPECT_EQ(readFile(saveFile()), "the save file's bytes");
  // Equal bytes alone would not reveal a rewrite with the same content; the time stamp does.
  EXPECT_EQ(std::filesystem::last_write_time(saveFile()), saveStamp);
  // What a player finds in the folder.
  ASSERT_TRUE(s.set({TS::large, DN::largeHits, false, true}));
  EXPECT_EQ(readFile(file()),
            "huoyan settings 1\ntext_size large\ndamage_numbers large_hits\nflash_and_shake off\nquality_marks on\n");
  // Nothing is left beside it by the atomic write.
  int entries = 0;
  // Each name other than inventory.txt adds 1, so a leftover temporary file would make the sum 2.
  for (auto& e : std::filesystem::directory_iterator(folder())) entries += e.path().filename() != "inventory.txt";
  EXPECT_EQ(entries, 1);
}

TEST_F(ReadabilityTest, ADamagedFileGivesTheDefaultsWithALogLineAndIsRewrittenAtTheNextChange) {
  // Damage numbers, flash and marks all differ from the defaults here, so a file that was only
  // partly taken over would show up in the comparison.
  const std::string good = "huoyan settings 1\ntext_size large\ndamage_numbers off\nflash_and_shake off\nquality_marks on\n";
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each entry breaks one thing, and a single fault must discard the whole file. "cut short" drops
  // the last 4 characters, " on" and the line end, so the final setting has a name but no value.
  // "binary noise" passes its length of 9 because the leading zero byte would otherwise end the
  // string at once.
  const Case cases[] = {
      {"empty", ""},
      {"another version", "huoyan settings 2\ntext_size large\ndamage_numbers off\nflash_and_shake off\nquality_marks on\n"},
      {"an unknown value", "huoyan settings 1\ntext_size huge\ndamage_numbers off\nflash_and_shake off\nquality_marks on\n"},
      {"an unknown setting", good + "colour_scheme dark\n"},
      {"a setting twice", good + "text_size normal\n"},
      {"a setting missing", "huoyan settings 1\ntext_size large\ndamage_numbers off\nflash_and_shake off\n"},
      {"cut short", good.substr(0, good.size() - 4)},
      {"binary noise", std::string("\x00\xff\x13huoyan", 9)},
      {"too large", good + std::string(5000, '#')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(c.bytes);
    // A new World for each case starts with its own log and settings, so a line logged for an
    // earlier case cannot satisfy the check.
    eng::World w;
    w.setDataDir(dir.str());
    auto& s = w.service<ReadabilitySettings>();
    EXPECT_EQ(s.get(), Readability{});
    bool said = false;
    // rfind with position 0 tests for a prefix: the message must begin with "SETTINGS: " and also
    // name the file.
    for (const auto& e : w.log().recent())
      said = said || (e.message.rfind("SETTINGS: ", 0) == 0 && e.message.find(file()) != std::string::npos);
    EXPECT_TRUE(said) << "the damage is logged";
    // The damaged bytes must stay on disk until a setting is changed.
    EXPECT_EQ(readFile(file()), c.bytes) << "reading changes nothing";
    // The next change writes a sound file.
    Readability r;
    r.qualityMarks = true;
    ASSERT_TRUE(s.set(r));
    EXPECT_EQ(reread(), r);
  }
  // A good file is read without a word.
  writeFile(good);
  eng::World w;
  w.setDataDir(dir.str());
  EXPECT_EQ(w.service<ReadabilitySettings>().get(), (Readability{TS::large, DN::off, false, true}));
  for (const auto& e : w.log().recent()) EXPECT_EQ(e.message.find("SETTINGS"), std::string::npos) << e.message;
}

TEST_F(ReadabilityTest, AFolderWhereTheFileShouldBeIsDamageToo) {
  // Makes a folder with the name of the settings file, so that both reading and writing it fail.
  std::filesystem::create_directories(file());
  auto& s = world.service<ReadabilitySettings>();
  EXPECT_EQ(s.get(), Readability{});
  EXPECT_TRUE(logged("SETTINGS: cannot read " + file()));
  // The change holds in the game even though it cannot be written; the failure is said.
  Readability r;
  r.textSize = TS::large;
  // set() reports the failed write, yet the new value stays in force for this run.
  EXPECT_FALSE(s.set(r));
  EXPECT_EQ(s.get(), r);
  EXPECT_TRUE(logged("SETTINGS: not saved"));
  // The larger text reaches the UI even though the save failed.
  EXPECT_FLOAT_EQ(eng::ui::ui(world).textScale, Readability::kLargeText);
}

TEST(HitScale, AHitIsLargeAtOneAndAHalfTimesTheRunningMean) {
  eng::World w;
  auto& scale = w.service<game::HitScale>();
  EXPECT_TRUE(scale.count(10)) << "the first hit";
  // Twenty-one equal hits keep the mean at 10, which puts the limit for a large hit at 15.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(scale.count(10)) << "hits like the others";
  EXPECT_FALSE(scale.count(14.9f));
  // 15.5 is large while the mean is no higher than about 10.33 (15.5 / 1.5), which leaves room for
  // the 14.9 just counted.
  EXPECT_TRUE(scale.count(15.5f));
  EXPECT_TRUE(scale.count(40));
  // The mean follows: the same big hit over and over stops standing out.
  int large = 0;
  // Each true adds 1. Once the mean passes about 26.7 (40 / 1.5), a hit of 40 is no longer large,
  // so only the early ones count.
  for (int i = 0; i < 100; ++i) large += scale.count(40);
  EXPECT_LT(large, 20);
  Readability r;
  r.damageNumbers = DN::largeHits;
  // The argument says whether the hit was large; with largeHits it decides, while off and all
  // ignore it.
  EXPECT_TRUE(r.showsNumber(true));
  EXPECT_FALSE(r.showsNumber(false));
  r.damageNumbers = DN::off;
  EXPECT_FALSE(r.showsNumber(true));
  r.damageNumbers = DN::all;
  EXPECT_TRUE(r.showsNumber(false));
}

// The settings screen's buttons, pressed as a finger would, with what the file then holds.
class SettingsScreenTest : public test::WorldTest {
 protected:
  void SetUp() override {
    content::registerAll(world);
    world.loadScene("meta_settings");
    frames(3);
  }
  void tap(const std::string& name) {
    eng::Entity* e = world.find(name);
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_NE(e, nullptr) << name;
    auto r = e->get<eng::ui::Element>()->screenRect();
    eng::Vec2 at(r.x + r.w / 2, r.y + r.h / 2);
    auto& ui = eng::ui::ui(world);
    ui.pointerDown(at);
    // A frame passes between press and release, so the UI sees them as two separate moments, as
    // with a real finger.
    frames(1);
    ui.pointerUp(at);
    frames(2);
  }
  Readability onDisk() {
    // readability(world) answers from the running game; a fresh World has to load the file.
    eng::World other;
    other.setDataDir(dir.str());
    return other.service<ReadabilitySettings>().get();
  }
};

TEST_F(SettingsScreenTest, EachButtonChangesItsSettingAndTheFileAtOnce) {
  struct Step {
    const char* button;
    Readability after;
  };
  // The steps build on each other: each expected value is the one before it with a single field
  // changed, so their order matters. 品质标记 is tapped twice to show that the switch goes on and off
  // again.
  const Step steps[] = {
      {"文字大小:大", {TS::large, DN::all, true, false}},
      {"伤害数字:仅大伤害", {TS::large, DN::largeHits, true, false}},
      {"伤害数字:不显示", {TS::large, DN::off, true, false}},
      {"闪屏与震动", {TS::large, DN::off, false, false}},
      {"品质标记", {TS::large, DN::off, false, true}},
      {"品质标记", {TS::large, DN::off, false, false}},
      {"文字大小:标准", {TS::normal, DN::off, false, false}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.button);
    tap(s.button);
    EXPECT_EQ(game::readability(world), s.after);
    EXPECT_EQ(onDisk(), s.after);
  }
  // The chosen button shows green, the switch its word.
  frames(1);
  auto chosen = [this](const char* n) { return world.find(n)->get<game::readability_option>()->chosen(); };
  EXPECT_TRUE(chosen("文字大小:标准"));
  EXPECT_FALSE(chosen("文字大小:大"));
  EXPECT_TRUE(chosen("伤害数字:不显示"));
  // The steps above left flash and shake off, so the switch reads 关.
  EXPECT_EQ(world.find("闪屏与震动")->child("text")->get<eng::ui::Text>()->text, "关");
}

}  // namespace
