/*
 * Connects one button to the shared readability settings. press() changes a copy and hands it to
 * the service, and lateUpdate() reads the service again each frame, so a button also follows
 * changes made by the others.
 */
#include "game/meta/settings/readability_option.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/battle/shown_text.h"
#include "game/meta/settings/readability_settings.h"

namespace game {

namespace {

// Anything but flashAndShake yields qualityMarks, so callers must pass only the two on/off
// settings.
bool& flag(Readability& r, readability_option::setting which) {
  return which == readability_option::setting::flashAndShake ? r.flashAndShake : r.qualityMarks;
}

}  // namespace

bool readability_option::chosen() {
  Readability r = readability(world());
  switch (which) {
    case setting::textSize: return int(r.textSize) == value;
    case setting::damageNumbers: return int(r.damageNumbers) == value;
    case setting::flashAndShake:
    case setting::qualityMarks: return flag(r, which);
  }
  return false;
}

void readability_option::press() {
  auto& settings = world().service<ReadabilitySettings>();
  // A copy is needed because set() compares it with the stored values; pressing a choice that
  // already holds changes nothing and writes no file.
  Readability r = settings.get();
  switch (which) {
    case setting::textSize: r.textSize = Readability::TextSize(value); break;
    case setting::damageNumbers: r.damageNumbers = Readability::DamageNumbers(value); break;
    case setting::flashAndShake:
    case setting::qualityMarks: flag(r, which) = !flag(r, which); break;
  }
  settings.set(r);
}

void readability_option::lateUpdate() {
  const bool on = chosen();
  if (auto* img = entity().get<eng::ui::Image>()) {
    eng::SpriteRef look = on ? chosenLook : idleLook;
    // A missing picture leaves the image's current sprite in place.
    if (look) img->sprite = look;
  }
  if (isSwitch && word) setShownText(*word, on ? "开" : "关");
}

}  // namespace game
