/*
 * Keeps provider states up to date by marking first and rebuilding later. A change marks an
 * element dirty and those above it maybeStale; a read, or a posted flush for elements with
 * listeners, then calls ensureFresh, which rebuilds only where a watched value really changed.
 * Each rebuild drops the old dependency links before the builder runs. Work posted to the UI
 * thread holds a weak copy of `alive_`, so it does nothing once the container is gone.
 */
#include "platform/state/provider_container.h"

#include "platform/async/task.h"
#include "platform/async/ui_thread.h"
#include "platform/errors/error.h"
#include "platform/state/ref.h"

#include <algorithm>

namespace vt {

using detail::ElementBase;

namespace {

// Reports an exception instead of passing it on, so one failing callback does not stop the ones
// after it or escape the destructor.
void runGuarded(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    reportUncaughtAsyncError(std::current_exception());
  }
}

}  // namespace

ProviderContainer::ProviderContainer(std::vector<Override> overrides)
    : alive_(std::make_shared<bool>(true)) {
  for (Override& o : overrides) {
    const ProviderBase* key = &o.provider();
    // When two overrides name the same provider, the later one wins.
    overrides_.insert_or_assign(key, std::move(o));
  }
}

ProviderContainer::~ProviderContainer() {
  // Must come first: tasks already posted now return early, and the disposals below post no new
  // ones.
  alive_.reset();
  std::vector<std::shared_ptr<ElementBase>> remaining;
  remaining.reserve(elements_.size());
  for (auto& entry : elements_) remaining.push_back(entry.second);
  // Newest build first, which usually puts watchers ahead. If A was rebuilt as 3 and its watcher B
  // is still 2, the first pass skips A and disposes B, and the second disposes A.
  std::sort(remaining.begin(), remaining.end(),
            [](const auto& a, const auto& b) { return a->buildOrder_ > b->buildOrder_; });
  // Dependents first: an element goes once nothing that watches it is left.
  while (!remaining.empty()) {
    bool progressed = false;
    for (auto it = remaining.begin(); it != remaining.end();) {
      ElementBase& e = **it;
      std::erase_if(e.dependents_, [](const ElementBase::Dependent& d) {
        auto watcher = d.element.lock();
        return !watcher || watcher->disposed_;
      });
      if (e.dependents_.empty()) {
        disposeElement(e);
        it = remaining.erase(it);
        progressed = true;
      } else {
        ++it;
      }
    }
    // A pass that disposes nothing would repeat forever, so the rest goes in list order.
    if (!progressed) {
      for (auto& e : remaining) disposeElement(*e);
      break;
    }
  }
  elements_.clear();
}

bool ProviderContainer::exists(const ProviderBase& provider) const {
  auto it = elements_.find(&provider);
  return it != elements_.end() && !it->second->disposed_;
}

void ProviderContainer::invalidate(const ProviderBase& provider) {
  auto it = elements_.find(&provider);
  if (it == elements_.end() || it->second->disposed_ || !it->second->built_) return;
  markDirty(*it->second);
}

std::shared_ptr<ElementBase> ProviderContainer::elementFor(const ProviderBase& provider) {
  auto it = elements_.find(&provider);
  // A disposed element can still be in the map; it is replaced by a new, unbuilt one.
  if (it != elements_.end() && !it->second->disposed_) return it->second;
  auto o = overrides_.find(&provider);
  std::shared_ptr<ElementBase> element =
      o != overrides_.end() ? o->second.createElement() : provider.createElement();
  element->container_ = this;
  element->provider_ = &provider;
  elements_.insert_or_assign(&provider, element);
  return element;
}

void ProviderContainer::ensureFresh(ElementBase& element) {
  // Catches cycles: if A reads B and B reads A, the second request for A arrives while A is still
  // building.
  if (element.building_) {
    throw Error(QStringLiteral("Provider %1 depends on itself").arg(element.name()));
  }
  if (!element.built_) {
    rebuild(element);
    return;
  }
  // A dependency whose value changed marks this element dirty while it is refreshed here. If A
  // rebuilds from 4 to 4, its watcher B stays maybeStale and becomes fresh without running its
  // builder.
  if (element.freshness_ == ElementBase::Freshness::maybeStale) {
    const auto dependencies = element.dependencies_;
    for (const auto& dependency : dependencies) {
      ensureFresh(*dependency);
      // Stops early, because the coming rebuild asks for the dependencies it still needs.
      if (element.freshness_ == ElementBase::Freshness::dirty) break;
    }
    if (element.freshness_ == ElementBase::Freshness::maybeStale)
      element.freshness_ = ElementBase::Freshness::fresh;
  }
  if (element.freshness_ == ElementBase::Freshness::dirty) rebuild(element);
}

void ProviderContainer::rebuild(ElementBase& element) {
  std::shared_ptr<ElementBase> keep = element.shared_from_this();
  // Saved before unlinking, so dependencies the new build no longer watches can be checked for
  // disposal.
  const std::vector<std::shared_ptr<ElementBase>> previousDependencies = element.dependencies_;
  if (element.built_) tearDown(element);
  unlinkDependencies(element);
  // Raised before the Ref is made, so the Ref carries the new number and late results of older
  // builds no longer match.
  ++element.generation_;
  element.building_ = true;
  Ref ref(keep, element.generation_);
  const bool changed = element.performBuild(ref);
  element.building_ = false;
  element.built_ = true;
  // Set before anyone is told, so a listener that reads this provider gets the stored value and
  // starts no second build.
  element.freshness_ = ElementBase::Freshness::fresh;
  element.buildOrder_ = ++buildCounter_;
  if (changed) {
    // Watchers are marked before listeners run, so a listener that reads a watcher sees it
    // rebuilt.
    element.markDependentsAfterChange();
    element.notifyAfterBuild();
  }
  // A listener may have caused the disposal of this element.
  if (!element.disposed_) element.afterBuild();
  for (const auto& dependency : previousDependencies) scheduleAutoDisposeCheck(dependency);
  scheduleAutoDisposeCheck(keep);
}

void ProviderContainer::tearDown(ElementBase& element) {
  // The lists are emptied before their entries run, so a callback that registers another does not
  // disturb the loop.
  auto subscriptions = std::exchange(element.ownedSubscriptions_, {});
  for (auto& close : subscriptions) runGuarded(close);
  auto callbacks = std::exchange(element.disposeCallbacks_, {});
  for (auto& callback : callbacks) runGuarded(callback);
  runGuarded([&element]() { element.teardown(); });
}

void ProviderContainer::unlinkDependencies(ElementBase& element) {
  for (const auto& dependency : element.dependencies_) {
    std::erase_if(dependency->dependents_, [&element](const ElementBase::Dependent& d) {
      auto e = d.element.lock();
      return !e || e.get() == &element;
    });
  }
  element.dependencies_.clear();
}

void ProviderContainer::markDirty(ElementBase& element) {
  // From maybeStale the element still moves up to dirty; watchers become only maybeStale, since
  // the rebuild may give an equal value.
  if (element.disposed_ || element.freshness_ == ElementBase::Freshness::dirty) return;
  element.freshness_ = ElementBase::Freshness::dirty;
  for (const auto& dependent : element.dependents_) {
    if (auto e = dependent.element.lock()) markMaybeStale(*e);
  }
  scheduleFlush();
}

void ProviderContainer::markMaybeStale(ElementBase& element) {
  // Leaves dirty elements dirty, and visits an element reached by two paths only once.
  if (element.disposed_ || element.freshness_ != ElementBase::Freshness::fresh) return;
  element.freshness_ = ElementBase::Freshness::maybeStale;
  for (const auto& dependent : element.dependents_) {
    if (auto e = dependent.element.lock()) markMaybeStale(*e);
  }
}

void ProviderContainer::scheduleFlush() {
  // Several changes before the flush runs share one posted task.
  if (flushScheduled_ || !alive_) return;
  flushScheduled_ = true;
  std::weak_ptr<bool> alive = alive_;
  postToUiThread([this, alive]() {
    if (alive.lock()) flush();
  });
}

void ProviderContainer::flush() {
  // Cleared first, so a change made during this flush can schedule the next one.
  flushScheduled_ = false;
  std::vector<std::shared_ptr<ElementBase>> elements;
  for (auto& entry : elements_) {
    const auto& e = entry.second;
    // Elements without listeners wait for their next read.
    if (!e->disposed_ && e->built_ && e->freshness_ != ElementBase::Freshness::fresh &&
        e->listenerCount() > 0) {
      elements.push_back(e);
    }
  }
  std::sort(elements.begin(), elements.end(),
            [](const auto& a, const auto& b) { return a->buildOrder_ < b->buildOrder_; });
  for (auto& e : elements) {
    if (e->disposed_) continue;
    runGuarded([this, &e]() { ensureFresh(*e); });
  }
}

void ProviderContainer::scheduleAutoDisposeCheck(const std::shared_ptr<ElementBase>& element) {
  if (!alive_ || element->disposed_ || element->provider().lifetime() != Lifetime::autoDispose)
    return;
  // Tested now and again in the posted task, so state that gains a watcher or listener in between
  // is kept.
  if (element->isUsed()) return;
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<ElementBase> weak = element;
  postToUiThread([this, alive, weak]() {
    if (!alive.lock()) return;
    auto e = weak.lock();
    if (!e || e->disposed_ || e->building_ || e->isUsed()) return;
    disposeElement(*e);
    // A dispose callback may have read the provider and put a new element under this key, which
    // must stay.
    auto it = elements_.find(&e->provider());
    if (it != elements_.end() && it->second == e) elements_.erase(it);
  });
}

void ProviderContainer::disposeElement(ElementBase& element) {
  if (element.disposed_) return;
  std::shared_ptr<ElementBase> keep = element.shared_from_this();
  // Set before the callbacks run, so a nested disposal returns at once and a read creates a new
  // element.
  element.disposed_ = true;
  if (element.built_) tearDown(element);
  const std::vector<std::shared_ptr<ElementBase>> dependencies = element.dependencies_;
  unlinkDependencies(element);
  element.clearListeners();
  element.dependents_.clear();
  for (const auto& dependency : dependencies) scheduleAutoDisposeCheck(dependency);
}

void ProviderContainer::addOwnedSubscription(ElementBase& owner,
                                             ProviderSubscription subscription) {
  // std::function needs a copyable closure; the shared pointer lets its copies close the same
  // subscription.
  auto held = std::make_shared<ProviderSubscription>(std::move(subscription));
  owner.ownedSubscriptions_.push_back([held]() { held->close(); });
}

}  // namespace vt
