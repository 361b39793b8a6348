#pragma once
// The asset paths of the shared records. Loading a path again gives the same instance.
namespace game::records {

inline constexpr const char* kProfile = "ins/zb";             // the live profile zb
inline constexpr const char* kRunState = "ins/SKill";         // MyData
inline constexpr const char* kLevelTable = "ins/LV";          // lv
inline constexpr const char* kCatalogue = "ins/z装备库/zbk";  // zbk, the equipment catalogue
inline constexpr const char* kRuneCatalogue = "ins/FWk1";     // FWk1
inline constexpr const char* kTalents = "ins/TIanFuData";     // TIanFuData
inline constexpr const char* kDefaultProfile = "ins/zb1";     // a second zb: the reset copies from it

}  // namespace game::records
