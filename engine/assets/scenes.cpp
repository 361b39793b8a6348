/*
 * Maps scene names to builders; registering a name again replaces its builder but keeps its place
 * in the order, and building an unknown name does nothing.
 */
#include "engine/assets/scenes.h"

namespace eng {

void SceneRegistry::add(std::string name, Builder builder) {
  if (!builders_.count(name)) order_.push_back(name);
  builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::has(std::string_view name) const { return builders_.count(std::string(name)) != 0; }

void SceneRegistry::build(std::string_view name, World& world) const {
  auto it = builders_.find(std::string(name));
  if (it != builders_.end()) it->second(world);
}

}  // namespace eng
