#pragma once
// Gems, the experience bar, the level-up panel and its cards, the held-weapons bar, the particle cooldown.
#include "game/battle/DIBU.h"
#include "game/battle/JingYan.h"
#include "game/battle/LengQUe.h"
#include "game/battle/UI_jingyan.h"
#include "game/battle/card_words.h"
#include "game/battle/ifskill.h"
#include "game/battle/skill_images.h"
#include "game/battle/stader_skill.h"
