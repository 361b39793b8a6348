#pragma once
// Rewarded-video adverts. The game asks for one with request(); the provider (a phone's advert network, or
// the desktop stand-in the game draws itself) shows it and reports what happened through report(), from any
// thread. Reports reach the listeners on the main thread, in the frame's input phase, each carrying the
// number of the request it answers.
//
// A provider that needs configuration (an app key and the like) reads it from the build's settings; nothing
// of it is kept in the game's code or save file. The desktop build has none. docs/adverts.md says how a
// phone's network plugs in here.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/service.h"

namespace eng::platform {

enum class AdEvent { Shown, Clicked, Closed, Skipped, Completed, Failed, Rewarded };

struct AdReport {
  int request = 0;
  AdEvent event = AdEvent::Failed;
  bool valid = false;  // Rewarded only: the network vouches for the view
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  // Gets an advert ready; called once when the provider is attached.
  virtual void load() {}
  // Shows a rewarded video for the request; false when none can be shown now.
  virtual bool show(int request) = 0;
};

class Ads final : public Service {
 public:
  static constexpr ServiceOrder order = ServiceOrder::ads;
  using Listener = std::function<void(const AdReport&)>;

  explicit Ads(World&) {}
  // Not owned; null detaches. The provider must outlive its use.
  void setProvider(AdProvider* provider);
  AdProvider* provider() const { return provider_; }

  // Asks for a rewarded video. Returns the request's number (1, 2, ...), or 0 when nothing can be shown: then
  // a Failed report for it follows.
  int request();
  // From the provider, on any thread.
  void report(const AdReport& r);

  int subscribe(Listener listener);
  void unsubscribe(int token);

  void input(World&) override;  // delivers the queued reports

 private:
  AdProvider* provider_ = nullptr;
  int lastRequest_ = 0;
  std::mutex mutex_;
  std::vector<AdReport> queue_, delivering_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextToken_ = 1;
};

}  // namespace eng::platform
