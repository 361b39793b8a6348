#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <typeinfo>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"

namespace eng {
namespace {
// A frame that took very long (a stall, a debugger) must not make physics run hundreds of steps at once.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

World::Index::List* World::Index::listOf(const std::string& key, void* hint) {
  auto* known = static_cast<List*>(hint);
  if (known && *known->key == key) return known;
  auto [it, made] = map.try_emplace(key);
  it->second.key = &it->first;
  return &it->second;
}

World::Index::List* World::Index::add(const std::string& key, Entity* e, void* hint) {
  List& list = *listOf(key, hint);
  // Kept in creation order, so the first active one is the first created. A new entity is the newest: at
  // the end.
  auto at = std::upper_bound(list.slots.begin(), list.slots.end(), e->serial(),
                             [](std::uint64_t s, const Slot& slot) { return s < slot.serial; });
  list.slots.insert(at, Slot{e->serial(), e});
  return &list;
}

void World::Index::remove(const std::string& key, Entity* e, void* hint) {
  auto* known = static_cast<List*>(hint);
  if (!known || *known->key != key) {
    auto it = map.find(key);
    if (it == map.end()) return;
    known = &it->second;
  }
  // The list is in creation order: the entity is found by its serial, not by a walk. An emptied list stays:
  // the next entity of that name or tag (a monster, a shot) reuses it.
  List& list = *known;
  auto at = std::lower_bound(list.slots.begin(), list.slots.end(), e->serial(),
                             [](const Slot& slot, std::uint64_t s) { return slot.serial < s; });
  if (at == list.slots.end() || at->entity != e) return;
  at->entity = nullptr;
  if (++list.gaps * 2 < list.slots.size()) return;
  std::erase_if(list.slots, [](const Slot& slot) { return slot.entity == nullptr; });
  list.gaps = 0;
}

World::World()
    : assets_(std::make_unique<Assets>(*this)),
      scenes_(std::make_unique<SceneRegistry>()),
      clock_(std::make_unique<SystemClock>()) {}

World::~World() {
  // Components see a normal end: onDestroy, then the services go.
  unloadScene();
  // In the order they were made; each, while it goes, still finds itself, and those after it no longer
  // find it.
  for (std::size_t i = 0; i < services_.size(); ++i) {
    services_[i].reset();
    serviceByKey_[serviceKeys_[i]] = nullptr;
  }
  services_.clear();
}

// ---------------------------------------------------------------- services

std::size_t detail::nextServiceKey() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void World::addService(std::unique_ptr<Service> s, std::size_t key, ServiceOrder order) {
  ServiceRow row{order, s.get()};
  if (serviceByKey_.size() <= key) serviceByKey_.resize(key + 1, nullptr);
  serviceByKey_[key] = s.get();
  services_.push_back(std::move(s));
  serviceKeys_.push_back(key);
  joining_.push_back(row);
  // While a phase walks the list, the list stays as it is; the newcomer joins when the phase is done.
  if (callingServices_ == 0) joinNewServices();
}

void World::joinNewServices() {
  for (const ServiceRow& row : joining_) {
    auto at = std::upper_bound(serviceOrder_.begin(), serviceOrder_.end(), row,
                               [](const ServiceRow& a, const ServiceRow& b) { return a.order < b.order; });
    assert((row.order == ServiceOrder::keepsState || at == serviceOrder_.begin() ||
            std::prev(at)->order != row.order) &&
           "two services name the same row of ServiceOrder");
    serviceOrder_.insert(at, row);
  }
  joining_.clear();
}

template <class Hook>
void World::eachService(Hook&& hook) {
  ++callingServices_;
  for (const ServiceRow& row : serviceOrder_) hook(*row.service);
  if (--callingServices_ == 0 && !joining_.empty()) joinNewServices();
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

  eachService([this](Service& s) { s.input(*this); });                                 // 1
  runStarts();                                                                        // 2
  runPhysics(time_.deltaTime);                                                        // 3
  for (std::size_t i = 0, n = updaters_.size(); i < n; ++i) {                        // 4
    Component* c = updaters_[i];
    // Only types with an update of their own are listed (and the check is isActiveAndEnabled, inline).
    if (c && c->started_ && c->enabled_ && c->entity_ && c->entity_->activeInHierarchy()) c->update();
  }
  eachService([this](Service& s) { s.particles(*this, time_.deltaTime); });           // 5
  eachService([this](Service& s) { s.animation(*this, time_.deltaTime); });           // 6
  for (std::size_t i = 0, n = lateUpdaters_.size(); i < n; ++i) {                    // 7
    Component* c = lateUpdaters_[i];
    if (c && c->started_ && c->enabled_ && c->entity_ && c->entity_->activeInHierarchy()) c->lateUpdate();
  }
  if (renderEnabled_) eachService([this](Service& s) { s.render(*this); });            // 8
  flushDestroyed();                                                                    // 9
  eachService([this](Service& s) { s.endFrame(*this); });
  inFrame_ = false;
  applyPendingScene();
}

void World::runStarts() {
  // A start may create entities; theirs run in this same phase, before any of them updates.
  while (!pendingStart_.empty()) {
    startBatch_.swap(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : startBatch_) {
      Component* c = ref.get();
      if (!c || c->started_) continue;
      // A component of an inactive entity waits until the entity becomes active (activeChanged re-queues it).
      if (!c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->wasActive_ = true;
      c->start();
    }
    startBatch_.clear();
  }
}

void World::runPhysics(float dt) {
  physicsAccumulator_ += dt;
  int steps = 0;
  while (physicsAccumulator_ >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
    eachService([this](Service& s) { s.fixedStep(*this, Time::fixedDeltaTime); });
  }
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0f;
}

// ---------------------------------------------------------------- entities

Entity& World::create(std::string name, Entity* parent) { return createWithId(std::move(name), parent, {}); }

Entity& World::createWithId(std::string name, Entity* parent, ObjectId reserved) {
  auto owned = std::make_unique<Entity>(*this, std::move(name), nextSerial_++, reserved);
  Entity& e = *owned;
  addEntity(std::move(owned));
  e.nameList_ = names_.add(e.name(), &e, nullptr);
  e.tagList_ = tags_.add(e.tag(), &e, nullptr);
  if (parent) e.transform().setParent(&parent->transform(), false);
  return e;
}

void World::addEntity(std::unique_ptr<Entity> owned) {
  owned->worldIndex_ = entities_.size();
  entities_.push_back(std::move(owned));
  ++liveEntities_;
}

std::unique_ptr<Entity> World::takeEntity(Entity& e) {
  std::size_t at = e.worldIndex_;
  assert(at < entities_.size() && entities_[at].get() == &e && "the entity belongs to this world");
  std::unique_ptr<Entity> owned = std::move(entities_[at]);
  if (at + 1 != entities_.size()) {
    entities_[at] = std::move(entities_.back());
    entities_[at]->worldIndex_ = at;
  }
  entities_.pop_back();
  --liveEntities_;
  return owned;
}

void World::componentAdded(Component& c) {
  c.worldSlot_ = components_.size();
  components_.push_back(&c);
  const std::uint8_t hooks = c.hooks();
  if (hooks & Component::kUpdateHook) {
    c.updateSlot_ = updaters_.size();
    updaters_.push_back(&c);
  }
  if (hooks & Component::kLateUpdateHook) {
    c.lateUpdateSlot_ = lateUpdaters_.size();
    lateUpdaters_.push_back(&c);
  }
  pendingStart_.emplace_back(&c);
}

void World::unlist(Component& c) {
  components_[c.worldSlot_] = nullptr;
  const std::uint8_t hooks = c.hooks();
  if (hooks & Component::kUpdateHook) updaters_[c.updateSlot_] = nullptr;
  if (hooks & Component::kLateUpdateHook) lateUpdaters_[c.lateUpdateSlot_] = nullptr;
  ++componentHoles_;
}

void World::nameChanged(Entity& e, const std::string& oldName) {
  names_.remove(oldName, &e, e.nameList_);
  e.nameList_ = names_.add(e.name(), &e, e.nameList_);
}

void World::tagChanged(Entity& e, const std::string& oldTag) {
  tags_.remove(oldTag, &e, e.tagList_);
  e.tagList_ = tags_.add(e.tag(), &e, e.tagList_);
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
  for (const Index::Slot& s : it->second.slots)
    if (s.entity && s.entity->activeInHierarchy()) return s.entity;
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
  for (const Index::Slot& s : it->second.slots)
    if (s.entity && s.entity->activeInHierarchy()) out.push_back(s.entity);
}

std::size_t World::tagCount(std::string_view tag) const {
  auto it = tags_.map.find(tag);
  return it == tags_.map.end() ? 0 : it->second.slots.size() - it->second.gaps;
}

Entity* World::findFirstWithTag(std::string_view tag) const {
  auto it = tags_.map.find(tag);
  if (it == tags_.map.end()) return nullptr;
  for (const Index::Slot& s : it->second.slots)
    if (s.entity && s.entity->activeInHierarchy()) return s.entity;
  return nullptr;
}

// ---------------------------------------------------------------- instantiation

namespace {
void collectTree(const Entity& e, std::ptrdiff_t parent, std::vector<const Entity*>& out,
                 std::vector<std::ptrdiff_t>& parents) {
  std::ptrdiff_t self = std::ptrdiff_t(out.size());
  out.push_back(&e);
  parents.push_back(parent);
  for (auto* ch : e.transform().children()) collectTree(ch->entity(), self, out, parents);
}

// The same component types in the same order: a kept copy of a template's entity can be made its copy
// again in place.
bool sameComponents(const Entity& a, const Entity& b) {
  const auto& ac = a.components();
  const auto& bc = b.components();
  if (ac.size() != bc.size()) return false;
  for (std::size_t i = 0; i < ac.size(); ++i)
    if (typeid(*ac[i]) != typeid(*bc[i])) return false;
  return true;
}
}  // namespace

Entity* World::takeKept(const Entity& original) {
  auto it = pools_.find(&original);
  if (it == pools_.end() || it->second.empty()) return nullptr;
  auto& kept = it->second;
  if (!sameComponents(*kept.back(), original)) {
    kept.clear();  // the template has changed since these were kept
    return nullptr;
  }
  Entity& e = *kept.back();
  addEntity(std::move(kept.back()));
  kept.pop_back();
  return &e;
}

void World::renew(Entity& e, const Entity& original, Entity* parent, ObjectId reserved, std::string_view suffix) {
  e.renewId(reserved);
  e.serial_ = nextSerial_++;
  e.destroyPending_ = false;
  // Built in the name's own storage: a kept copy's name already has the room.
  e.name_.assign(original.name_);
  e.name_.append(suffix);
  e.tag_ = original.tag_;
  e.nameList_ = names_.add(e.name_, &e, e.nameList_);
  e.tagList_ = tags_.add(e.tag_, &e, e.tagList_);
  Transform& t = e.transform();
  t.localPosition_ = original.transform().localPosition_;
  t.localRotation_ = original.transform().localRotation_;
  t.localScale_ = original.transform().localScale_;
  ++t.version_;
  // Linked by hand: its components are still the old ones and must not hear of the change.
  if (parent) {
    t.parent_ = &parent->transform();
    parent->transform().children_.push_back(&t);
  }
  e.activeSelf_ = original.activeSelf_;
  e.activeInHierarchy_ = e.activeSelf_ && (!parent || parent->activeInHierarchy_);
}

Entity* World::cloneTree(const Entity& source, Entity* parent) {
  auto& originals = cloneOriginals_;
  auto& parents = cloneParents_;
  auto& copies = cloneCopies_;
  auto& reused = cloneReused_;
  originals.clear();
  parents.clear();
  copies.clear();
  reused.clear();
  collectTree(source, -1, originals, parents);
  // Only copies of templates are kept for reuse: a scene entity may change or go at any time.
  const bool fromTemplate = source.world() == nullptr;

  detail::CloneScope scope;
  for (const Entity* o : originals) {
    scope.reserveFor(o->id());
    for (auto& c : o->components()) scope.reserveFor(c->id());
  }

  // Entities first, so every Ref copied with a component below can already be remapped.
  for (std::size_t i = 0; i < originals.size(); ++i) {
    const Entity* o = originals[i];
    Entity* copyParent = parents[i] < 0 ? parent : copies[std::size_t(parents[i])];
    Entity* e = fromTemplate ? takeKept(*o) : nullptr;
    reused.push_back(e != nullptr);
    // The root is named as a copy from the start (nothing runs before the copy is whole to see it otherwise).
    const std::string_view suffix = i == 0 ? std::string_view(kCopySuffix) : std::string_view();
    if (e) {
      renew(*e, *o, copyParent, scope.take(o->id()), suffix);
    } else {
      e = &createWithId(std::string(o->name()).append(suffix), nullptr, scope.mapped(o->id()));
      e->setTag(o->tag());
      if (copyParent) e->transform().setParent(&copyParent->transform(), false);
      e->transform().setLocalPosition(o->transform().localPosition());
      e->transform().setLocalRotation(o->transform().localRotation());
      e->transform().setLocalScale(o->transform().localScale());
      e->activeSelf_ = o->activeSelf();
      e->refreshActiveInHierarchy();
    }
    e->prototype_ = fromTemplate ? o : nullptr;
    copies.push_back(e);
  }
  // Then the components, in the order of the template.
  for (std::size_t i = 0; i < originals.size(); ++i) {
    const auto& from = originals[i]->components();
    if (!reused[i]) {
      for (auto& c : from) copies[i]->attach(c->clone());
      continue;
    }
    auto& to = copies[i]->components_;
    for (std::size_t j = 0; j < from.size(); ++j) {
      to[j]->resetFrom(*from[j]);
      Component& c = *to[j];
      if (!c.id().valid()) c.renewId(scope.take(from[j]->id()));
      c.started_ = false;
      c.wasActive_ = false;
      componentAdded(c);
    }
  }
  return copies.front();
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
  return cloneTree(*source, &parent);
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
    unlist(*c);
  }
  names_.remove(e.name(), &e, e.nameList_);
  tags_.remove(e.tag(), &e, e.tagList_);
  if (Transform* p = e.transform().parent()) std::erase(p->children_, &e.transform());
  e.transform().parent_ = nullptr;
  // A copy of a template that is still as the template made it is kept for the next copy; either way every
  // Ref to it or its components reads null from here on.
  if (e.prototype_ && e.transform().children().empty() && sameComponents(e, *e.prototype_)) {
    for (auto& c : e.components_) c->retireId();
    e.retireId();
    pools_[e.prototype_].push_back(takeEntity(e));
  } else {
    takeEntity(e);
  }
}

void World::flushDestroyed() {
  // onDestroy may mark more; keep going until nothing is left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    componentDestroyBatch_.swap(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& ref : componentDestroyBatch_) {
      Component* c = ref.get();
      if (!c) continue;
      Entity& owner = c->entity();
      if (c->started_) c->onDestroy();
      unlist(*c);
      std::erase_if(owner.components_, [c](auto& up) { return up.get() == c; });
      owner.componentHooks_ = 0;
      for (auto& up : owner.components_) owner.componentHooks_ |= up->hooks();
    }
    componentDestroyBatch_.clear();
    destroyBatch_.swap(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : destroyBatch_)
      if (Entity* e = ref.get()) destroyNow(*e);
    destroyBatch_.clear();
  }
  if (componentHoles_ > 0 && componentHoles_ * 4 >= components_.size()) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->worldSlot_ = i;
    std::erase(updaters_, nullptr);
    for (std::size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateSlot_ = i;
    std::erase(lateUpdaters_, nullptr);
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdateSlot_ = i;
    componentHoles_ = 0;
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
  for (auto& e : entities_) all.push_back(e.get());
  std::sort(all.begin(), all.end(), [](Entity* a, Entity* b) { return a->serial() < b->serial(); });
  for (Entity* e : all)
    if (!e->parent()) destroy(*e);
  flushDestroyed();
  // What the old scene kept for reuse goes with it; the next scene grows its own.
  pools_.clear();
  pendingStart_.clear();
  physicsAccumulator_ = 0.0f;
}

void World::applyPendingScene() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  unloadScene();
  eachService([this](Service& s) { s.sceneUnloaded(*this); });
  sceneName_ = name;
  log_.info("scene: " + name);
  // The builder runs with no frame in progress; the new scene's starts all run at the next frame's start phase.
  scenes_->build(name, *this);
}

}  // namespace eng
