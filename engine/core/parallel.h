#pragma once
// Work spread across the machine's cores: for start-up jobs that are many and independent (painting the
// art, synthesising the sounds).
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace eng {

// Runs job(i) for every i in [0, count) on up to `threads` threads (0: one per core), the calling thread
// among them. Jobs must not touch shared state without their own locking. An exception in a job is
// rethrown here once every thread has stopped.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job, unsigned threads = 0);

// The number of threads parallelFor and Ahead use when asked for 0: one per core.
unsigned coreCount();

// Jobs 0..count-1 started at once on background threads, their results taken later, each once, in any
// order: take(i) waits for a job that is running, and runs one that no thread has started yet itself, so it
// never waits for jobs it does not need. Destroying it lets running jobs finish and starts no more.
template <class T>
class Ahead {
 public:
  Ahead(std::size_t count, std::function<T(std::size_t)> job, unsigned threads = 0)
      : job_(std::move(job)), slots_(count) {
    if (threads == 0) threads = coreCount();
    addWorkers(threads);
  }
  ~Ahead() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    for (auto& w : workers_) w.join();
  }
  Ahead(const Ahead&) = delete;
  Ahead& operator=(const Ahead&) = delete;

  std::size_t size() const { return slots_.size(); }

  // Up to `threads` more threads take the jobs not started yet (no more than there are such jobs).
  void addWorkers(unsigned threads) {
    std::size_t left = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) return;
      for (std::size_t i = next_; i < slots_.size(); ++i) left += slots_[i].state == State::pending;
    }
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, left));
    try {
      for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // No (more) threads to be had: the workers there are, and take(), run the rest.
    }
  }

  // The result of job i; empty when it was taken before (or i is out of range). Rethrows the job's exception.
  std::optional<T> take(std::size_t i) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (i >= slots_.size()) return std::nullopt;
    Slot& s = slots_[i];
    if (s.state == State::pending) {
      s.state = State::running;
      lock.unlock();
      run(i);
      lock.lock();
    }
    done_.wait(lock, [&s] { return s.state == State::done || s.state == State::taken; });
    if (s.state == State::taken) return std::nullopt;
    s.state = State::taken;
    if (s.failure) std::rethrow_exception(s.failure);
    std::optional<T> out = std::move(s.value);
    s.value.reset();
    return out;
  }

 private:
  enum class State { pending, running, done, taken };
  struct Slot {
    State state = State::pending;
    std::optional<T> value;
    std::exception_ptr failure;
  };

  void run(std::size_t i) {
    std::optional<T> value;
    std::exception_ptr failure;
    try {
      value = job_(i);
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[i].value = std::move(value);
    slots_[i].failure = failure;
    slots_[i].state = State::done;
    done_.notify_all();
  }

  void work() {
    for (;;) {
      std::size_t i = 0;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        while (next_ < slots_.size() && slots_[next_].state != State::pending) ++next_;
        if (stopping_ || next_ >= slots_.size()) return;
        i = next_++;
        slots_[i].state = State::running;
      }
      run(i);
    }
  }

  std::function<T(std::size_t)> job_;
  std::vector<Slot> slots_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::size_t next_ = 0;
  bool stopping_ = false;
};

}  // namespace eng
