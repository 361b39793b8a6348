#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"

namespace eng {
namespace {
// A frame that took very long (a stall, a debugger) must not make physics run hundreds of steps at once.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

void World::Index::add(const std::string& key, Entity* e) {
  auto& list = map[key];
  // Kept in creation order, so the first active one is the first created.
  auto at = std::upper_bound(list.begin(), list.end(), e,
                             [](Entity* a, Entity* b) { return a->serial() < b->serial(); });
  list.insert(at, e);
}

void World::Index::remove(const std::string& key, Entity* e) {
  auto it = map.find(key);
  if (it == map.end()) return;
  std::erase(it->second, e);
  if (it->second.empty()) map.erase(it);
}

World::World()
    : assets_(std::make_unique<Assets>(*this)),
      scenes_(std::make_unique<SceneRegistry>()),
      clock_(std::make_unique<SystemClock>()) {}

World::~World() {
  // Components see a normal end: onDestroy, then the services go.
  unloadScene();
  services_.clear();
}

// ---------------------------------------------------------------- the frame

void World::step(float unscaledDt) {
  inFrame_ = true;
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.unscaledTime += unscaledDt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  log_.pump();

  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->input(*this);   // 1
  runStarts();                                                                        // 2
  runPhysics(time_.deltaTime);                                                        // 3
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {                      // 4
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->update();
  }
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->particles(*this, time_.deltaTime);  // 5
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->animation(*this, time_.deltaTime);  // 6
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {                      // 7
    Component* c = components_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
  }
  if (renderEnabled_)                                                                  // 8
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->render(*this);
  flushDestroyed();                                                                    // 9
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->endFrame(*this);
  inFrame_ = false;
  applyPendingScene();
}

void World::runStarts() {
  // A start may create entities; theirs run in this same phase, before any of them updates.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_) continue;
      // A component of an inactive entity waits until the entity becomes active (activeChanged re-queues it).
      if (!c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->wasActive_ = true;
      c->start();
    }
  }
}

void World::runPhysics(float dt) {
  physicsAccumulator_ += dt;
  int steps = 0;
  while (physicsAccumulator_ >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->fixedStep(*this, Time::fixedDeltaTime);
  }
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0f;
}

// ---------------------------------------------------------------- entities

Entity& World::create(std::string name, Entity* parent) { return createWithId(std::move(name), parent, {}); }

Entity& World::createWithId(std::string name, Entity* parent, ObjectId reserved) {
  auto owned = std::make_unique<Entity>(*this, std::move(name), nextSerial_++, reserved);
  Entity& e = *owned;
  entities_[e.id().key()] = std::move(owned);
  ++liveEntities_;
  names_.add(e.name(), &e);
  tags_.add(e.tag(), &e);
  if (parent) e.transform().setParent(&parent->transform(), false);
  return e;
}

void World::componentAdded(Component& c) {
  c.worldSlot_ = components_.size();
  components_.push_back(&c);
  pendingStart_.emplace_back(&c);
}

void World::nameChanged(Entity& e, const std::string& oldName) {
  names_.remove(oldName, &e);
  names_.add(e.name(), &e);
}

void World::tagChanged(Entity& e, const std::string& oldTag) {
  tags_.remove(oldTag, &e);
  tags_.add(e.tag(), &e);
}

void World::activeChanged(Entity& e) {
  // Called for each entity whose active-in-hierarchy or a component's enabled flag changed.
  for (auto& up : e.components_) {
    Component& c = *up;
    bool active = c.isActiveAndEnabled();
    if (!c.started_) {
      if (active) pendingStart_.emplace_back(&c);
      continue;
    }
    if (active == c.wasActive_) continue;
    c.wasActive_ = active;
    if (active)
      c.onEnable();
    else
      c.onDisable();
  }
}

void World::setFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  forEachActiveComponent([focused](Component& c) { c.onFocusChanged(focused); });
}

Entity* World::find(std::string_view name) const {
  auto it = names_.map.find(name);
  if (it == names_.map.end()) return nullptr;
  for (Entity* e : it->second)
    if (e->activeInHierarchy()) return e;
  return nullptr;
}

std::vector<Entity*> World::findWithTag(std::string_view tag) const {
  std::vector<Entity*> out;
  findWithTag(tag, out);
  return out;
}

void World::findWithTag(std::string_view tag, std::vector<Entity*>& out) const {
  out.clear();
  auto it = tags_.map.find(tag);
  if (it == tags_.map.end()) return;
  for (Entity* e : it->second)
    if (e->activeInHierarchy()) out.push_back(e);
}

Entity* World::findFirstWithTag(std::string_view tag) const {
  auto it = tags_.map.find(tag);
  if (it == tags_.map.end()) return nullptr;
  for (Entity* e : it->second)
    if (e->activeInHierarchy()) return e;
  return nullptr;
}

// ---------------------------------------------------------------- instantiation

namespace {
void collectTree(const Entity& e, std::vector<const Entity*>& out) {
  out.push_back(&e);
  for (auto* ch : e.transform().children()) collectTree(ch->entity(), out);
}
}  // namespace

Entity* World::cloneTree(const Entity& source, Entity* parent) {
  std::vector<const Entity*> originals;
  collectTree(source, originals);

  detail::CloneScope scope;
  for (const Entity* o : originals) {
    scope.reserveFor(o->id());
    for (auto& c : o->components()) scope.reserveFor(c->id());
  }

  // Entities first, so every Ref copied with a component below can already be remapped.
  std::unordered_map<const Entity*, Entity*> copies;
  for (const Entity* o : originals) {
    Entity* copyParent = o == &source ? parent : copies.at(o->parent());
    Entity& e = createWithId(o->name(), nullptr, scope.mapped(o->id()));
    e.setTag(o->tag());
    if (copyParent) e.transform().setParent(&copyParent->transform(), false);
    e.transform().setLocalPosition(o->transform().localPosition());
    e.transform().setLocalRotation(o->transform().localRotation());
    e.transform().setLocalScale(o->transform().localScale());
    e.activeSelf_ = o->activeSelf();
    e.refreshActiveInHierarchy();
    copies[o] = &e;
  }
  for (const Entity* o : originals) {
    Entity* e = copies[o];
    for (auto& c : o->components()) e->attach(c->clone());
  }
  return copies[&source];
}

Entity* World::instantiate(const Entity* source) {
  if (!source) {
    log_.error("SCENE: instantiate called with an empty template");
    return nullptr;
  }
  Entity* root = cloneTree(*source, nullptr);
  if (source->world() == this && source->parent()) {
    // A plain copy of a scene entity keeps the source's place in the world.
    root->transform().setPosition(source->transform().position());
    root->transform().setRotation(source->transform().rotation());
  }
  root->setName(source->name() + "(Clone)");
  return root;
}

Entity* World::instantiate(const Entity* source, Vec3 position, Quat rotation) {
  Entity* root = instantiate(source);
  if (!root) return nullptr;
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  return root;
}

Entity* World::instantiate(const Entity* source, Entity& parent) {
  if (!source) {
    log_.error("SCENE: instantiate called with an empty template");
    return nullptr;
  }
  Entity* root = cloneTree(*source, &parent);
  root->setName(source->name() + "(Clone)");
  return root;
}

// ---------------------------------------------------------------- destruction

void World::destroy(Entity& entity) {
  if (entity.world() != this || entity.destroyPending_) return;
  entity.destroyPending_ = true;
  pendingDestroy_.emplace_back(&entity);
  for (auto* ch : entity.transform().children()) destroy(ch->entity());
}

void World::destroy(Component& component) {
  if (component.worldPtr() != this) return;
  pendingComponentDestroy_.emplace_back(&component);
}

void World::destroyNow(Entity& e) {
  // Children go first, so a parent's onDestroy still sees a consistent tree above it.
  while (!e.transform().children().empty()) destroyNow(e.transform().children().back()->entity());
  for (auto& c : e.components_) {
    if (c->started_) c->onDestroy();
    components_[c->worldSlot_] = nullptr;
  }
  componentsHaveHoles_ = componentsHaveHoles_ || !e.components_.empty();
  names_.remove(e.name(), &e);
  tags_.remove(e.tag(), &e);
  if (Transform* p = e.transform().parent()) std::erase(p->children_, &e.transform());
  e.transform().parent_ = nullptr;
  --liveEntities_;
  entities_.erase(e.id().key());  // frees the ids: every Ref to it or its components reads null now
}

void World::flushDestroyed() {
  // onDestroy may mark more; keep going until nothing is left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      Entity& owner = c->entity();
      if (c->started_) c->onDestroy();
      components_[c->worldSlot_] = nullptr;
      componentsHaveHoles_ = true;
      std::erase_if(owner.components_, [c](auto& up) { return up.get() == c; });
    }
    auto list = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : list)
      if (Entity* e = ref.get()) destroyNow(*e);
  }
  if (componentsHaveHoles_) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->worldSlot_ = i;
    componentsHaveHoles_ = false;
  }
}

// ---------------------------------------------------------------- scenes

void World::loadScene(std::string_view name) {
  if (!scenes_->has(name)) {
    log_.error("SCENE: no scene named \"" + std::string(name) + "\"");
    return;
  }
  pendingScene_ = std::string(name);
  if (!inFrame_) applyPendingScene();
}

void World::unloadScene() {
  std::vector<Entity*> all;
  all.reserve(entities_.size());
  for (auto& [k, e] : entities_) all.push_back(e.get());
  std::sort(all.begin(), all.end(), [](Entity* a, Entity* b) { return a->serial() < b->serial(); });
  for (Entity* e : all)
    if (!e->parent()) destroy(*e);
  flushDestroyed();
  pendingStart_.clear();
  physicsAccumulator_ = 0.0f;
}

void World::applyPendingScene() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  unloadScene();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->sceneUnloaded(*this);
  sceneName_ = name;
  log_.info("scene: " + name);
  // The builder runs with no frame in progress; the new scene's starts all run at the next frame's start phase.
  scenes_->build(name, *this);
}

}  // namespace eng
