#pragma once
#include <memory>

namespace eng {

// A local calendar date and time of the device.
struct LocalDateTime {
  int year = 2000, month = 1, day = 1;   // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;  // 0..23, 0..59, 0..59
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalDateTime now() const = 0;
};

// The device's clock in its local time zone.
class SystemClock final : public LocalClock {
 public:
  LocalDateTime now() const override;
};

// A clock that says what it is told: for tests and reproducible runs.
class FixedClock final : public LocalClock {
 public:
  explicit FixedClock(LocalDateTime t = {}) : t_(t) {}
  LocalDateTime now() const override { return t_; }
  void set(LocalDateTime t) { t_ = t; }

 private:
  LocalDateTime t_;
};

}  // namespace eng
