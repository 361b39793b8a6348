/*
 * Passes ad requests to one provider and brings the outcomes back through a locked queue, which
 * input hands to the listeners.
 */
#include "engine/platform/ads.h"

#include <algorithm>

namespace eng::platform {

void Ads::setProvider(AdProvider* provider) {
  provider_ = provider;
  if (provider_) provider_->load();
}

int Ads::request() {
  int id = ++lastRequest_;
  // No provider, or a refusal, still produces a Failed report, and the caller gets 0.
  if (!provider_ || !provider_->show(id)) {
    report({id, AdEvent::Failed, false});
    return 0;
  }
  return id;
}

void Ads::report(const AdReport& r) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(r);
}

int Ads::subscribe(Listener listener) {
  listeners_.emplace_back(nextToken_, std::move(listener));
  return nextToken_++;
}

void Ads::unsubscribe(int token) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [token](auto& l) { return l.first == token; }),
                   listeners_.end());
}

void Ads::input(World&) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return;
    // Listeners run without the lock, so one may call request; a failure it queues waits for the
    // next input.
    delivering_.swap(queue_);
  }
  for (const AdReport& r : delivering_) {
    auto listeners = listeners_;  // a listener may unsubscribe while it runs
    for (auto& [token, fn] : listeners) fn(r);
  }
  delivering_.clear();
}

}  // namespace eng::platform
