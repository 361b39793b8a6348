#pragma once
#include <string>

namespace game {

struct MyData;

// The upgrade words in the order a picked card compares them, with the entry each raises; -1 for none.
int entryOfCardWord(const std::string& word);
// The maxed rule, after every pick: every flag off, then on where the level is above 4.
void recomputeMaxed(MyData& md);

}  // namespace game
