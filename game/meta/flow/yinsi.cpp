/*
 * Gates the title scene behind a stored consent. At start the consent file is read, and if it
 * holds the accepted text the title scene loads at once; otherwise the player stays here until Pd
 * finds the toggle on, writes the file and loads the same scene. Reading and writing share one
 * path helper and one text constant, so they must change together.
 */
#include "game/meta/flow/yinsi.h"

#include <filesystem>
#include <system_error>

#include "engine/anim/animator.h"
#include "engine/io/file.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"
#include "game/data/save_file.h"

namespace game {
namespace {
constexpr const char* kConsentName = "/consent.txt";
constexpr const char* kConsentText = "accepted\n";
constexpr const char* kTitleScene = "chushi";
}  // namespace

std::string consentFile(const std::string& dataDir) {
  return dataDir.empty() ? std::string() : dataDir + savefile::kFolder + kConsentName;
}

bool consentGiven(const std::string& dataDir) {
  const std::string file = consentFile(dataDir);
  if (file.empty()) return false;
  const eng::io::ReadResult r = eng::io::readFile(file, 64);
  // The whole content must match, newline included: a file holding the word alone counts as no
  // consent.
  return r.status == eng::io::ReadStatus::ok && r.bytes == kConsentText;
}

bool rememberConsent(const std::string& dataDir, std::string* why) {
  const std::string file = consentFile(dataDir);
  if (file.empty()) {
    if (why) *why = "no data directory";
    return false;
  }
  std::error_code ec;
  // An existing folder is no error here, and the error_code overload reports a failure through ec
  // instead of throwing.
  std::filesystem::create_directories(dataDir + savefile::kFolder, ec);
  if (ec) {
    if (why) *why = "cannot create " + dataDir + savefile::kFolder + ": " + ec.message();
    return false;
  }
  std::string err = eng::io::writeFileAtomic(file, kConsentText);
  if (!err.empty()) {
    if (why) *why = err;
    return false;
  }
  return true;
}

void yinsi::start() {
  if (consentGiven(world().dataDir())) world().loadScene(kTitleScene);
}

void yinsi::Pd() {
  auto* toggle = a ? a->get<eng::ui::Toggle>() : nullptr;
  if (toggle && toggle->isOn) {
    std::string why;
    // Not remembered is not fatal: the player is simply asked again at the next launch.
    if (!rememberConsent(world().dataDir(), &why)) world().log().warning("CONSENT: not remembered: " + why);
    world().loadScene(kTitleScene);
    return;
  }
  if (auto* anim = b ? b->get<eng::Animator>() : nullptr) anim->play("1");
}

}  // namespace game
