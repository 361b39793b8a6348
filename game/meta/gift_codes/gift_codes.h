#pragma once
// The fifteen gift codes are configuration of the build, kept in one data file (assets/gift_codes.txt)
// outside the code, read once at start into this service. The codes are never written to the log.
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/service.h"

namespace game {

class GiftCodes final : public eng::Service {
 public:
  static constexpr eng::ServiceOrder order = eng::ServiceOrder::keepsState;
  // The code fields in the order the gift screen compares them; the last is the restore code.
  static constexpr int kCount = 15;
  static constexpr std::array<std::string_view, kCount> kFields{
      "新手礼包", "经典礼包", "金钱礼包", "装备礼包1", "装备礼包2", "装备礼包3", "装备礼包4", "装备礼包5",
      "装备礼包6", "符文礼包1", "符文礼包2", "符文礼包3", "符文礼包4", "符文礼包5", "还原"};
  // The length each code must have, in the same order.
  static constexpr std::array<int, kCount> kLengths{15, 15, 15, 15, 15, 16, 20, 19, 17, 17, 17, 17, 19, 21, 17};

  explicit GiftCodes(eng::World& world) : world_(world) {}

  // Reads "field = code" lines ('#' starts a comment). Every code is checked for its form (ASCII letters
  // and digits; lower case for the restore code) and length; a bad or missing one is left out (it can never
  // match) and named, without its value, in one "CODES:" line. False when the file cannot be read.
  bool loadFile(const std::string& path);
  bool loadText(std::string_view text);

  // The code of field k; empty when absent (an empty code matches nothing).
  const std::string& code(int k) const { return codes_[static_cast<std::size_t>(k)]; }
  bool matches(int k, std::string_view typed) const {
    const std::string& c = code(k);
    return !c.empty() && typed == c;
  }

 private:
  eng::World& world_;
  std::array<std::string, kCount> codes_{};
};

}  // namespace game
