#include "content/content.h"

#include "content/art/art.h"
#include "content/battle/battle_content.h"
#include "content/battle/boss/boss_content.h"
#include "content/battle/hazards/hazard_content.h"
#include "content/meta/rewards/rewarded_video.h"
#include "content/battle/run_end/run_end_content.h"
#include "content/meta/meta_content.h"
#include "content/meta/meta_panels.h"
#include "content/parts.h"
#include "content/records.h"
#include "content/sounds/sounds.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/battle/hero/key_steer.h"
#include "game/meta/gift_codes/gift_codes.h"
#include "game/meta/settings/readability_settings.h"

namespace content {

void registerAll(eng::World& world) {
  // The drawings and sounds first (they are process-wide, so a second World adds nothing), then records and
  // templates before scenes; the first scene registered opens the game.
  art::registerArt();
  sounds::registerSounds();
  registerRecords(world);
  world.service<game::GiftCodes>().loadFile(assetsDir() + "/gift_codes.txt");
  registerRewardedVideo(world);
  registerMonsterTemplates(world);
  registerBossTemplates(world);
  registerHazardTemplates(world);
  registerSkillTemplates(world);
  registerLookTemplates(world);
  registerRunEndTemplates(world);
  sounds::registerSoundCues(world);
  registerConsentScene(world);  // the consent screen opens the game
  registerTitleScene(world);
  registerStartScene(world);
  registerStageScenes(world);
  registerShellScenes(world);
  meta::registerMetaContent(world);
  // Read before each scene is built, so its labels come up at the player's text size.
  world.service<game::ReadabilitySettings>();
  // In a running battle the arrow keys steer the hero; elsewhere they move the highlight between buttons.
  eng::World* w = &world;
  eng::ui::ui(world).arrowsSteer = [w] { return game::KeySteer::steersNow(*w); };
}

}  // namespace content
