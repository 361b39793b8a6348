#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/random.h"

namespace {

TEST(Random, IntegerRangeCoversItsBoundsExactly) {
  struct Case {
    int a, b, lo, hi;
  };
  // (a, b) gives a to b - 1; with a > b it gives b + 1 to a; equal bounds give that bound.
  const Case cases[] = {{0, 3, 0, 2}, {5, 6, 5, 5}, {3, 0, 1, 3}, {-2, 2, -2, 1}, {4, 4, 4, 4}, {0, 1, 0, 0}};
  eng::Random r(42);
  for (auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.range(c.a, c.b));
    EXPECT_EQ(*seen.begin(), c.lo) << c.a << "," << c.b;
    EXPECT_EQ(*seen.rbegin(), c.hi) << c.a << "," << c.b;
    EXPECT_EQ(int(seen.size()), c.hi - c.lo + 1) << c.a << "," << c.b;
  }
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
  eng::Random r(7);
  struct Case {
    float a, b;
  };
  const Case cases[] = {{0.0f, 1.0f}, {-3.0f, 3.0f}, {5.0f, 2.0f}, {1.5f, 1.5f}};
  for (auto& c : cases) {
    float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b), min = hi, max = lo;
    for (int i = 0; i < 20000; ++i) {
      float v = r.range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      min = std::min(min, v);
      max = std::max(max, v);
    }
    EXPECT_LT(min - lo, (hi - lo) * 0.01f + 1e-6f);
    EXPECT_LT(hi - max, (hi - lo) * 0.01f + 1e-6f);
  }
}

TEST(Random, SameSeedSameSequence) {
  eng::Random a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs = differs || x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Log, SubscribersGetLinesOnTheMainThreadWithTraces) {
  eng::Log log;
  log.setEcho(false);
  std::vector<eng::LogEntry> got;
  std::thread::id main = std::this_thread::get_id();
  bool allOnMain = true;
  int token = log.subscribe([&](const eng::LogEntry& e) {
    got.push_back(e);
    allOnMain = allOnMain && std::this_thread::get_id() == main;
  });
  log.info("loading");
  log.error("SAVE: broken");
  std::thread([&] { log.warning("from a worker"); }).join();
  EXPECT_EQ(got.size(), 2u);  // the worker's line waits for the pump
  log.pump();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(got[0].kind, eng::LogKind::Info);
  EXPECT_TRUE(got[0].stackTrace.empty());
  EXPECT_EQ(got[1].kind, eng::LogKind::Error);
  EXPECT_FALSE(got[1].stackTrace.empty());
  EXPECT_EQ(got[2].message, "from a worker");
  log.unsubscribe(token);
  log.info("after");
  EXPECT_EQ(got.size(), 3u);
}

TEST(LocalClock, FixedClockSaysWhatItIsTold) {
  eng::FixedClock clock({2026, 2, 28, 23, 59, 0});
  EXPECT_EQ(clock.now().day, 28);
  clock.set({2026, 3, 1, 0, 0, 0});
  EXPECT_EQ(clock.now().month, 3);
  eng::LocalDateTime t = eng::SystemClock().now();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.hour >= 0 && t.hour <= 23);
}

}  // namespace

namespace {

// Every index runs exactly once, whatever the number of threads; a job's exception reaches the caller.
TEST(Parallel, EveryJobRunsOnceAndFailuresReachTheCaller) {
  for (unsigned threads : {0u, 1u, 3u, 64u}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(200);
    eng::parallelFor(runs.size(), [&](std::size_t i) { runs[i].fetch_add(1); }, threads);
    for (auto& r : runs) EXPECT_EQ(r.load(), 1);
  }
  eng::parallelFor(0, [](std::size_t) { FAIL() << "no job to run"; });
  EXPECT_THROW(eng::parallelFor(50, [](std::size_t i) { if (i == 7) throw std::runtime_error("seven"); }, 4),
               std::runtime_error);
}

// Results taken in any order are each job's own, handed out once; a job that throws throws from take().
TEST(Parallel, AheadHandsEachResultOutOnce) {
  eng::Ahead<std::string> jobs(40, [](std::size_t i) {
    if (i == 13) throw std::runtime_error("thirteen");
    return std::to_string(i * i);
  }, 3);
  for (std::size_t i : {39u, 0u, 20u, 5u}) EXPECT_EQ(jobs.take(i), std::to_string(i * i));
  EXPECT_EQ(jobs.take(20), std::nullopt);  // taken already
  EXPECT_EQ(jobs.take(40), std::nullopt);  // no such job
  EXPECT_THROW(jobs.take(13), std::runtime_error);
  for (std::size_t i = 0; i < 40; ++i) {
    if (i == 13 || i == 39 || i == 0 || i == 20 || i == 5) continue;
    EXPECT_EQ(jobs.take(i), std::to_string(i * i));
  }
}

// Workers added later take the jobs no thread has started, while the first ones are still busy; none is
// run twice, and adding workers when nothing is left to start adds none.
TEST(Parallel, AheadTakesMoreWorkersForTheJobsNotStarted) {
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::atomic<bool> secondStarted{false};
  std::vector<std::atomic<int>> runs(6);
  eng::Ahead<std::thread::id> jobs(6, [&](std::size_t i) {
    ++runs[i];
    if (i == 0) {  // holds the only worker
      std::unique_lock<std::mutex> lock(m);
      cv.wait(lock, [&] { return release; });
    }
    if (i == 1) secondStarted = true;
    return std::this_thread::get_id();
  }, 1);
  jobs.addWorkers(1);
  for (int spins = 0; !secondStarted && spins < 20000; ++spins) std::this_thread::sleep_for(std::chrono::microseconds(250));
  EXPECT_TRUE(secondStarted.load()) << "no worker took job 1 while job 0 ran";
  const std::optional<std::thread::id> by = jobs.take(1);
  ASSERT_TRUE(by);
  EXPECT_NE(*by, std::this_thread::get_id());
  {
    std::lock_guard<std::mutex> lock(m);
    release = true;
  }
  cv.notify_all();
  for (std::size_t i : {0u, 2u, 3u, 4u, 5u}) EXPECT_TRUE(jobs.take(i)) << i;
  jobs.addWorkers(4);  // nothing left: no thread
  for (auto& r : runs) EXPECT_EQ(r.load(), 1);
}

// Without a single thread to run them (or destroyed early), jobs still run when asked, or not at all.
TEST(Parallel, AheadWithNoWorkersRunsJobsWhenTaken) {
  std::atomic<int> ran{0};
  {
    eng::Ahead<int> jobs(5, [&](std::size_t i) { ++ran; return static_cast<int>(i) + 1; }, 1);
    EXPECT_EQ(jobs.take(4), 5);
  }  // destroying it waits for the worker's running job and starts no more
  EXPECT_GE(ran.load(), 1);
  EXPECT_LE(ran.load(), 5);
}

}  // namespace
