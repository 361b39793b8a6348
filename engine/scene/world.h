#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace eng {

namespace detail {
// A small number for each kind of service, the same in every world: the index of its slot in a world's
// table of services, so that finding one is an index, not a hash of its type's name.
std::size_t nextServiceKey();
template <class S>
std::size_t serviceKey() {
  static const std::size_t key = nextServiceKey();
  return key;
}
}  // namespace detail

class Assets;
class SceneRegistry;

// The scene and its services. step() runs one frame in this order:
//   1 input   2 start steps   3 physics (fixed 0.02 s of scaled time)   4 update   5 particles
//   6 animation   7 lateUpdate   8 render (skipped headless)   9 destruction, then a pending scene load.
// Within a phase, components go in the order they were created and services in the order of the table
// ServiceOrder (service.h).
class World final : public EntityOwner {
 public:
  World();
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void step(float unscaledDt);

  // --- entities
  Entity& create(std::string name = "GameObject", Entity* parent = nullptr);
  // Copies of a template or of a scene entity; the root is named "name(Clone)". A null source is logged and
  // gives null.
  Entity* instantiate(const Entity* source);
  Entity* instantiate(const Entity* source, Vec3 position, Quat rotation);
  Entity* instantiate(const Entity* source, Entity& parent);
  Entity* instantiate(const Ref<Entity>& source) { return instantiate(source.get()); }
  Entity* instantiate(const Ref<Entity>& source, Vec3 p, Quat r) { return instantiate(source.get(), p, r); }
  Entity* instantiate(const Ref<Entity>& source, Entity& parent) { return instantiate(source.get(), parent); }
  // Marks the entity and its children; they go at the end of the frame.
  void destroy(Entity& entity);
  void destroy(Component& component);

  // First-created active entity with that name (a marked one counts until it is gone), or null.
  Entity* find(std::string_view name) const;
  std::vector<Entity*> findWithTag(std::string_view tag) const;
  // The same into a caller's buffer (cleared first), so a per-frame query allocates nothing.
  void findWithTag(std::string_view tag, std::vector<Entity*>& out) const;
  Entity* findFirstWithTag(std::string_view tag) const;
  // How many entities carry the tag, active or not, those being destroyed this frame included: at least as
  // many as findWithTag finds, without building the list.
  std::size_t tagCount(std::string_view tag) const;
  std::size_t entityCount() const { return liveEntities_; }

  // Every active, enabled, started component, in creation order.
  template <class F>
  void forEachActiveComponent(F&& fn) {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
  }

  // --- scenes
  // Replaces the scene at the end of the frame (at once when no frame is running). Unknown names are
  // logged and ignored.
  void loadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  // --- services
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Assets& assets() { return *assets_; }
  SceneRegistry& scenes() { return *scenes_; }
  const LocalClock& clock() const { return *clock_; }
  void setClock(std::unique_ptr<LocalClock> clock) { clock_ = std::move(clock); }
  const std::string& dataDir() const { return dataDir_; }
  void setDataDir(std::string dir) { dataDir_ = std::move(dir); }
  bool renderEnabled() const { return renderEnabled_; }
  void setRenderEnabled(bool on) { renderEnabled_ = on; }
  bool frameRunning() const { return inFrame_; }
  // The game asks the app to close; the main loop ends after the current frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The world's one service of kind S, made on first use. It takes its row of ServiceOrder (service.h) at once
  // outside a phase; one made while a phase calls the services joins them from the next phase on.
  template <class S>
  S& service() {
    static_assert(requires { S::order; }, "a service names its row: static constexpr ServiceOrder order");
    const std::size_t key = detail::serviceKey<S>();
    if (key < serviceByKey_.size() && serviceByKey_[key]) return static_cast<S&>(*serviceByKey_[key]);
    auto made = std::make_unique<S>(*this);
    S& s = *made;
    addService(std::move(made), key, S::order);
    return s;
  }
  template <class S>
  S* findService() const {
    const std::size_t key = detail::serviceKey<S>();
    return key < serviceByKey_.size() ? static_cast<S*>(serviceByKey_[key]) : nullptr;
  }
  // Reported by the window layer: the app lost or regained focus (minimised, hidden).
  void setFocused(bool focused);
  bool focused() const { return focused_; }

  // EntityOwner
  Entity& createEntity(std::string name, Entity* parent) override { return create(std::move(name), parent); }
  void componentAdded(Component& c) override;
  void nameChanged(Entity& e, const std::string& oldName) override;
  void tagChanged(Entity& e, const std::string& oldTag) override;
  void activeChanged(Entity& e) override;
  World* world() override { return this; }

 private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Index {
    // Each key's entities in creation order. One that goes leaves its serial behind with a null entity, so
    // a removal is a binary search and a store, not a shift of every later entry; a list is closed up once
    // half of it is such gaps.
    struct Slot {
      std::uint64_t serial;
      Entity* entity;
    };
    struct List {
      std::vector<Slot> slots;
      std::size_t gaps = 0;
      const std::string* key = nullptr;  // the map's own key: its nodes never move and are never erased
    };
    // Looked up by string_view without building a string: find() runs many times a frame.
    std::unordered_map<std::string, List, StringHash, std::equal_to<>> map;
    // `hint` is the list the entity was last put in (kept on the entity): when its key is this key, the
    // string is not hashed again (a renewed copy, a destroyed entity). add returns the list, the next hint.
    List* add(const std::string& key, Entity* e, void* hint);
    void remove(const std::string& key, Entity* e, void* hint);
    List* listOf(const std::string& key, void* hint);
  };

  void runStarts();
  void runPhysics(float dt);
  void flushDestroyed();
  void destroyNow(Entity& e);
  void unloadScene();
  void applyPendingScene();
  Entity* cloneTree(const Entity& source, Entity* parent);
  Entity* takeKept(const Entity& original);
  // A copy's root is named after its source with this suffix.
  static constexpr const char* kCopySuffix = "(Clone)";
  void renew(Entity& e, const Entity& original, Entity* parent, ObjectId reserved, std::string_view suffix);
  Entity& createWithId(std::string name, Entity* parent, ObjectId reserved);
  void addEntity(std::unique_ptr<Entity> owned);
  std::unique_ptr<Entity> takeEntity(Entity& e);
  void refreshEnabled(Entity& e);
  void unlist(Component& c);
  void addService(std::unique_ptr<Service> s, std::size_t key, ServiceOrder order);
  // Calls hook(service) for every service in the order of ServiceOrder.
  template <class Hook>
  void eachService(Hook&& hook);
  void joinNewServices();

  Time time_;
  Random random_;
  Log log_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<SceneRegistry> scenes_;
  std::unique_ptr<LocalClock> clock_;
  std::string dataDir_;
  bool renderEnabled_ = false;
  bool inFrame_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  float physicsAccumulator_ = 0.0f;

  std::vector<std::unique_ptr<Entity>> entities_;  // in no order; each knows its place
  std::size_t liveEntities_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::vector<Component*> components_;  // creation order; null where one was destroyed
  // The same, only those whose type has an update or a lateUpdate of its own: the frame walks these.
  std::vector<Component*> updaters_, lateUpdaters_;
  // Nulls left in those lists; they are closed up once they are a quarter of the scene's components, so a
  // frame in which a few things go does not sweep thousands of entries.
  std::size_t componentHoles_ = 0;
  // Each queue has a twin that holds the batch being worked through, so neither gives up its capacity.
  std::vector<Ref<Component>> pendingStart_, startBatch_;
  std::vector<Ref<Entity>> pendingDestroy_, destroyBatch_;
  std::vector<Ref<Component>> pendingComponentDestroy_, componentDestroyBatch_;
  // Destroyed copies of templates' entities, by the template entity they copy, kept to become its next
  // copies (see cloneTree).
  std::unordered_map<const Entity*, std::vector<std::unique_ptr<Entity>>> pools_;
  // Working lists of a copy: the template's entities depth first, each one's parent (an index into the same
  // list, -1 for the root) and its copy.
  std::vector<const Entity*> cloneOriginals_;
  std::vector<std::ptrdiff_t> cloneParents_;
  std::vector<Entity*> cloneCopies_;
  std::vector<bool> cloneReused_;
  Index names_, tags_;
  std::string sceneName_;
  std::string pendingScene_;

  struct ServiceRow {
    ServiceOrder order;
    Service* service;
  };
  std::vector<std::unique_ptr<Service>> services_;  // owned, in the order they were made
  std::vector<Service*> serviceByKey_;  // by detail::serviceKey; null for kinds this world has not made
  std::vector<std::size_t> serviceKeys_;  // the key of each of services_
  std::vector<ServiceRow> serviceOrder_;  // the order the phases call them in
  std::vector<ServiceRow> joining_;       // made while a phase was calling the services
  int callingServices_ = 0;
};

}  // namespace eng
