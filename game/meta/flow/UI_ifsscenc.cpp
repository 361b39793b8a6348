/*
 * Copies the selector's num to the loader's sc, which bu later starts, and shows the matching
 * preview: stage 3 uses scence[2]. A missing loader does not stop the preview from changing.
 */
#include "game/meta/flow/UI_ifsscenc.h"

#include "engine/scene/entity.h"
#include "game/battle/looks.h"
#include "game/meta/flow/ifscene.h"
#include "game/meta/flow/loadingsence.h"

namespace game {

void UI_ifsscenc::ssaa() {
  auto* selector = b ? b->get<ifscene>() : nullptr;
  if (!selector) return;
  const int num = selector->num;
  if (auto* loader = a ? a->get<loadingsence>() : nullptr) loader->sc = num;
  // A stage without a preview keeps the picture shown.
  if (num >= 1 && static_cast<std::size_t>(num) <= scence.size() && scen)
    setShownSprite(scen.get(), scence[static_cast<std::size_t>(num - 1)]);
}

}  // namespace game
