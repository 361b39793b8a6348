#pragma once
// Counts heap allocations made while counting is on, by replacing the global allocator of the test program
// that includes this header. Include it from exactly one source file of a test program.
//
// With HUOYAN_ALLOC_TRACE set in the environment, the first counted allocations print their call stacks to
// stderr (run the program under `c++filt` to read them), so a failing count says where the heap was touched.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

namespace test::alloc {
inline std::atomic<long> allocations{0};
inline std::atomic<bool> counting{false};

namespace detail {
inline bool traceWanted() {
  static const bool wanted = std::getenv("HUOYAN_ALLOC_TRACE") != nullptr;
  return wanted;
}
inline void trace() {
  static thread_local bool inside = false;
  static std::atomic<int> printed{0};
  if (inside || printed.fetch_add(1) >= 400) return;
  inside = true;  // backtrace() may allocate the first time it runs
  void* frames[24];
  int n = backtrace(frames, 24);
  static const char kRule[] = "---- allocation\n";
  [[maybe_unused]] auto w = write(2, kRule, sizeof kRule - 1);
  backtrace_symbols_fd(frames, n, 2);
  inside = false;
}
}  // namespace detail
}  // namespace test::alloc

// The replacement pair below is matched; GCC cannot see that through the inlined library calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (test::alloc::counting.load(std::memory_order_relaxed)) {
    test::alloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (test::alloc::detail::traceWanted()) test::alloc::detail::trace();
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace test::alloc {
// The counter really sees this program's allocations (so a count of zero means something).
inline bool countingWorks() {
  long before = allocations.load();
  counting = true;
  int* volatile p = new int(1);
  counting = false;
  delete p;
  bool seen = allocations.load() > before;
  allocations = before;
  return seen;
}

// The heap allocations made while fn runs (fn's own setup belongs before the call). Fails the test at once
// when the counter cannot see this program's allocations, since a zero would then prove nothing.
template <class F>
long countedDuring(F&& fn) {
  EXPECT_TRUE(countingWorks()) << "the counting allocator is not in use in this program";
  allocations = 0;
  counting = true;
  fn();
  counting = false;
  return allocations.load();
}
}  // namespace test::alloc
