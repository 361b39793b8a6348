#pragma once
// The run's summary on the result panel: its length and kills (the pay lines beside them are the run end's
// own), the damage dealt per minute as a small line chart, and after a defeat the recap of the last ten
// seconds: the damage the hero took from each source, the most first, as bars.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct MyData;

struct run_summary : eng::ComponentOf<run_summary> {
  static constexpr int kRecapRows = 4;
  struct RecapRow {
    eng::Ref<eng::Entity> root;
    eng::Ref<eng::Entity> name;   // the source, as its content names it
    eng::Ref<eng::Entity> value;  // the damage it did in the ten seconds
    eng::Ref<eng::Entity> bar;    // a filled image: its part of all damage taken in the ten seconds
  };
  MyData* md = nullptr;
  eng::Ref<eng::Entity> time;   // "5:12": the stage clock's minute and second
  eng::Ref<eng::Entity> clock;  // the entity of the stage clock (Timee); looked up in the scene when not set
  eng::Ref<eng::Entity> kills;  // "321"
  eng::Ref<eng::Entity> chart;  // a polyline: damage per minute, scaled to the best minute
  eng::Ref<eng::Entity> peak;   // "最高 4321 / 分"
  std::array<eng::Ref<eng::Entity>, 8> minuteMarks;  // "1", "2", ...: the chart's children, placed under its points
  eng::Ref<eng::Entity> recap;  // the recap's section: shown after a defeat only
  eng::Ref<eng::Entity> recapNone;  // "最后十秒未受伤害" when nothing in the window hurt the hero
  std::array<RecapRow, kRecapRows> recapRows;

  void onEnable() override {
    shownStamp_ = ~0u;
    clockSought_ = false;
  }
  void update() override;

 private:
  void show(bool defeat);
  void showChart();
  void showRecap();
  // The stage clock's reading as minute * 100 + second, or -1 without a clock.
  int clockReading();
  std::uint32_t shownStamp_ = ~0u;
  bool shownDefeat_ = false;
  int shownClock_ = -1;
  bool clockSought_ = false;  // the scene was searched for a clock since the panel showed
};

// "m:ss" of a run's seconds.
std::string runClock(double seconds);
// "m:ss" of a minute and a second.
std::string clockText(int minute, int second);
// What a hurt's source is called on the recap: its own name, or "其他" when the attack names none.
const char* sourceName(const char* from);

}  // namespace game
