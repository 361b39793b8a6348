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
#include "game/meta/gift_codes/gift_codes.h"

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
}

}  // namespace content
