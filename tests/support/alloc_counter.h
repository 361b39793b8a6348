#pragma once
// Counts heap allocations made while counting is on, by replacing the global allocator of the test program
// that includes this header. Include it from exactly one source file of a test program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace test::alloc {
inline std::atomic<long> allocations{0};
inline std::atomic<bool> counting{false};
}  // namespace test::alloc

// The replacement pair below is matched; GCC cannot see that through the inlined library calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (test::alloc::counting.load(std::memory_order_relaxed))
    test::alloc::allocations.fetch_add(1, std::memory_order_relaxed);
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
}  // namespace test::alloc
