#pragma once
// The quality roll that both chests make: r uniform in 0 to 99, tested from the top.
namespace game {

// 3 for r of 97 and above, 2 from 87, 1 from 50, else 0.
int chestQuality(int r);

}  // namespace game
