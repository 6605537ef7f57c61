#pragma once

#include "platform/async/task.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vt {

class ProviderBase;
class ProviderContainer;
class Ref;

namespace detail {

// True when `a == b` is defined: change detection compares values of such types and treats
// every new value of other types as a change.
template <typename V>
concept EqualityComparable = requires(const V& a, const V& b) {
  { a == b } -> std::convertible_to<bool>;
};

template <typename V>
bool sameValue(const V& a, const V& b) {
  if constexpr (EqualityComparable<V>) {
    return static_cast<bool>(a == b);
  } else {
    return false;
  }
}

// One provider's state inside one container: its value (in Element<V>), the providers it
// watches, the providers watching it, its dispose callbacks. Owned by the container; UI thread.
class ElementBase : public std::enable_shared_from_this<ElementBase> {
 public:
  enum class Freshness { fresh, maybeStale, dirty };

  // A provider that watches this one. `changed` says whether the watcher must rebuild after
  // this element's value changed (a selection compares the selected part).
  struct Dependent {
    std::weak_ptr<ElementBase> element;
    std::function<bool()> changed;
  };

  ElementBase() = default;
  virtual ~ElementBase() = default;
  ElementBase(const ElementBase&) = delete;
  ElementBase& operator=(const ElementBase&) = delete;

  [[nodiscard]] const ProviderBase& provider() const { return *provider_; }
  [[nodiscard]] QString name() const;
  [[nodiscard]] bool isDisposed() const { return disposed_; }
  [[nodiscard]] std::uint64_t generation() const { return generation_; }
  [[nodiscard]] bool isUsed() const { return listenerCount() > 0 || !dependents_.empty(); }

 protected:
  // Runs the provider's builder and stores its value or error. Returns whether watchers and
  // listeners must be told (the value differs from the previous one, or the build failed).
  virtual bool performBuild(Ref& ref) = 0;
  // Tells the listeners about the value stored by the last performBuild.
  virtual void notifyAfterBuild() = 0;
  // Runs after a build was stored and announced (an asynchronous provider starts waiting here).
  virtual void afterBuild() {}
  // Releases what the current value holds (before a rebuild and at disposal).
  virtual void teardown() {}
  // Drops every listener (at disposal).
  virtual void clearListeners() = 0;
  [[nodiscard]] virtual std::size_t listenerCount() const = 0;

  // Marks the watchers whose watched part changed as needing a rebuild.
  void markDependentsAfterChange();

  ProviderContainer* container_ = nullptr;

 private:
  friend class vt::ProviderContainer;
  friend class vt::Ref;

  const ProviderBase* provider_ = nullptr;
  Freshness freshness_ = Freshness::dirty;
  bool built_ = false;
  bool building_ = false;
  bool disposed_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t buildOrder_ = 0;
  std::vector<std::shared_ptr<ElementBase>> dependencies_;
  std::vector<Dependent> dependents_;
  std::vector<std::function<void()>> disposeCallbacks_;
  // Subscriptions this element's builder made with Ref::listen; closed before a rebuild.
  std::vector<std::function<void()>> ownedSubscriptions_;
};

// The typed part of an element: the current value or build error and the listeners.
template <typename V>
class Element : public ElementBase {
 public:
  struct Listener {
    std::uint64_t id;
    std::function<void(const std::optional<V>& previous, const V& next)> onChange;
    std::function<void(std::exception_ptr)> onError;
  };

  [[nodiscard]] bool hasValue() const { return value_.has_value(); }
  [[nodiscard]] const std::optional<V>& value() const { return value_; }
  [[nodiscard]] std::exception_ptr error() const { return error_; }

  // The value, or the build error rethrown.
  [[nodiscard]] const V& require() const {
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

  std::uint64_t addListener(Listener listener) {
    listener.id = ++nextListenerId_;
    listeners_.push_back(std::move(listener));
    return listeners_.back().id;
  }

  void removeListener(std::uint64_t id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }

  [[nodiscard]] bool hasListener(std::uint64_t id) const {
    for (const auto& l : listeners_) {
      if (l.id == id) return true;
    }
    return false;
  }

  // Stores a value produced outside a build (a notifier's new state, an asynchronous result)
  // and tells watchers and listeners when it differs from the current one.
  void setValue(V next) {
    if (isDisposed()) return;
    std::optional<V> previous = std::move(value_);
    const bool hadError = error_ != nullptr;
    value_ = std::move(next);
    error_ = nullptr;
    if (!alwaysNotify() && !hadError && previous && sameValue(*previous, *value_)) return;
    markDependentsAfterChange();
    notifyListeners(previous);
  }

 protected:
  // Computes the value from the provider's builder. May throw.
  virtual V compute(Ref& ref) = 0;
  // Whether every new value is announced, equal or not (asynchronous values are).
  [[nodiscard]] virtual bool alwaysNotify() const { return false; }

  bool performBuild(Ref& ref) override {
    std::optional<V> next;
    std::exception_ptr error;
    try {
      next.emplace(compute(ref));
    } catch (...) {
      error = std::current_exception();
    }
    previousOfBuild_ = std::move(value_);
    const bool hadError = error_ != nullptr;
    value_ = std::move(next);
    error_ = error;
    if (error_ || hadError || !previousOfBuild_ || alwaysNotify()) return true;
    return !sameValue(*previousOfBuild_, *value_);
  }

  void notifyAfterBuild() override {
    std::optional<V> previous = std::move(previousOfBuild_);
    previousOfBuild_.reset();
    notifyListeners(previous);
  }

  void notifyListeners(const std::optional<V>& previous) {
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const auto& l : listeners_) ids.push_back(l.id);
    for (const std::uint64_t id : ids) {
      if (isDisposed()) return;
      const Listener* listener = find(id);
      if (listener == nullptr) continue;
      // Copies: a listener may close its own subscription while it runs.
      auto onChange = listener->onChange;
      auto onError = listener->onError;
      try {
        if (error_) {
          if (onError) {
            onError(error_);
          } else {
            reportUncaughtAsyncError(error_);
          }
        } else if (value_ && onChange) {
          onChange(previous, *value_);
        }
      } catch (...) {
        reportUncaughtAsyncError(std::current_exception());
      }
    }
  }

  void clearListeners() override { listeners_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const override { return listeners_.size(); }

  std::optional<V> value_;
  std::exception_ptr error_;

 private:
  const Listener* find(std::uint64_t id) const {
    for (const auto& l : listeners_) {
      if (l.id == id) return &l;
    }
    return nullptr;
  }

  std::vector<Listener> listeners_;
  std::uint64_t nextListenerId_ = 0;
  std::optional<V> previousOfBuild_;
};

}  // namespace detail
}  // namespace vt
