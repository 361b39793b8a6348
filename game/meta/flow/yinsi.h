#pragma once
// The privacy consent: with the toggle on, the title screen opens; with it off, the toggle's hint plays.
// A given consent is remembered in a small file beside the save file, so later launches go straight on.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct yinsi : eng::ComponentOf<yinsi> {
  eng::Ref<eng::Entity> a;  // carries the consent toggle
  eng::Ref<eng::Entity> b;  // carries the hint's state machine

  // A consent given at an earlier launch opens the title screen at once.
  void start() override;
  void Pd();
};

// The consent file of a data directory: DIR + "/gamesave/consent.txt"; empty without a directory.
std::string consentFile(const std::string& dataDir);
bool consentGiven(const std::string& dataDir);
// Writes the file; false (with the reason in why) when it cannot be written.
bool rememberConsent(const std::string& dataDir, std::string* why);

}  // namespace game
