#pragma once
// Gems, the experience bar, the level-up panel and its cards, the held-weapons bar, the particle cooldown.
#include "game/battle/experience/DIBU.h"
#include "game/battle/experience/JingYan.h"
#include "game/battle/experience/LengQUe.h"
#include "game/battle/experience/UI_jingyan.h"
#include "game/battle/experience/card_words.h"
#include "game/battle/experience/ifskill.h"
#include "game/battle/experience/ifskill_card.h"
#include "game/battle/experience/skill_images.h"
#include "game/battle/experience/stader_skill.h"
