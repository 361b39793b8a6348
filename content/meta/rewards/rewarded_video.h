#pragma once
#include "engine/core/math.h"
#include "engine/fwd.h"

namespace content {

// The desktop advert overlay's template, and the desktop advert network that shows it.
void registerRewardedVideo(eng::World& world);

// A reward button: it asks for an advert that pays bonus `kind` (the kinds of game::ggjiangli). Its text
// carries the advert mark "广告". Also gives the parent's screen the status label, once.
eng::Entity& adButton(eng::World& w, eng::Entity& parent, const char* name, const char* text, int kind,
                      eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, float textSize = 44.0f);
// The label that says "奖励到达" when a bonus was paid; one per screen, under parent.
eng::Entity& adStatusLabel(eng::World& w, eng::Entity& parent, eng::Vec2 anchor, eng::Vec2 offset);

}  // namespace content
