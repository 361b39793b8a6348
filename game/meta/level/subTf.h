#pragma once
// A marker on the talent panel's parts; it does nothing.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

struct subTf : eng::ComponentOf<subTf> {
  eng::Ref<eng::Entity> a;
};

}  // namespace game
