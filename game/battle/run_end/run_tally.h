#pragma once
// What the run did, counted as it happens, for the result panel and the pause panel: the damage each weapon
// dealt, the damage dealt in each minute, the kills, and the hurts the hero took with what dealt them. Every
// counter has a fixed size, so counting in the frame allocates nothing.
#include <array>
#include <cstdint>

#include "engine/scene/service.h"
#include "game/battle/hero/hit.h"

namespace game {

class RunTally final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  static constexpr int kWeapons = 7;
  static constexpr int kMinutes = 30;       // a run longer than this counts its later damage in the last minute
  static constexpr int kRecentHurts = 64;   // the hero is hurt at most four times a second: 40 in ten seconds
  static constexpr int kSources = 16;       // the most sources a recap names
  static constexpr double kRecapSeconds = 10.0;

  struct Source {
    const char* name = nullptr;  // null: an attack that names no source
    HurtKind kind = HurtKind::monster;
    float amount = 0;
  };
  using Recap = std::array<Source, kSources>;

  explicit RunTally(eng::World&) {}

  // A stage begins: every counter is cleared and the run's clock starts at `now` (scaled seconds).
  void startRun(double now);
  // A hit of `damage` from weapon `weapon` (0 to 6; any other counts in the total only).
  void dealt(int weapon, int damage, double now);
  // The hero lost `amount` of life to `from`.
  void hurt(const char* from, HurtKind kind, float amount, double now);
  void killed() { ++kills_; ++stamp_; }

  std::int64_t dealtBy(int weapon) const { return weapon >= 0 && weapon < kWeapons ? byWeapon_[weapon] : 0; }
  std::int64_t dealtTotal() const { return total_; }
  std::int64_t dealtInMinute(int minute) const { return minute >= 0 && minute < kMinutes ? byMinute_[minute] : 0; }
  // Minutes the run has reached (at least 1 once it started), for the per-minute chart.
  int minutes(double now) const;
  int kills() const { return kills_; }
  double seconds(double now) const { return now > start_ ? now - start_ : 0.0; }
  // The sources that hurt the hero in the ten seconds up to `now`, the most damage first; returns how many.
  int recap(double now, Recap& out) const;
  // Changes with every count: a panel redraws only when it moved.
  std::uint32_t stamp() const { return stamp_; }

 private:
  int minuteAt(double now) const;

  struct Hurt {
    double at = -1e9;
    const char* from = nullptr;
    HurtKind kind = HurtKind::monster;
    float amount = 0;
  };
  double start_ = 0;
  std::array<std::int64_t, kWeapons> byWeapon_{};
  std::array<std::int64_t, kMinutes> byMinute_{};
  std::int64_t total_ = 0;
  int kills_ = 0;
  int lastMinute_ = 0;
  std::array<Hurt, kRecentHurts> hurts_{};
  int nextHurt_ = 0;
  std::uint32_t stamp_ = 0;
};

}  // namespace game
