/*
 * Runs a coroutine builder as a provider and shows its progress as an AsyncValue. A build starts
 * the task: a task that is already finished gives its result at once, otherwise the element stores
 * loading and awaits the task only after that state was announced. The late result enters through
 * setValue, and only if the element still has the generation it had when the wait began.
 */
#pragma once

#include "platform/async/task.h"
#include "platform/state/async_value.h"
#include "platform/state/provider_base.h"
#include "platform/state/ref.h"
#include "platform/state/selection.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vt {

namespace detail {

template <typename T>
class FutureElement : public Element<AsyncValue<T>> {
 public:
  explicit FutureElement(std::function<QCoro::Task<T>(Ref)> builder)
      : builder_(std::move(builder)) {}

 protected:
  AsyncValue<T> compute(Ref& ref) override {
    std::optional<QCoro::Task<T>> started;
    try {
      // An exception thrown before a task exists becomes an AsyncValue error, so reading this
      // provider returns it as a value instead of rethrowing it.
      started.emplace(builder_(ref));
    } catch (...) {
      return AsyncValue<T>::error(std::current_exception());
    }
    QCoro::Task<T> task = std::move(*started);
    if (task.isReady()) return takeReady(task);
    pending_.emplace(std::move(task));
    return AsyncValue<T>::loading();
  }

  [[nodiscard]] bool alwaysNotify() const override { return true; }

  void afterBuild() override {
    if (!pending_) return;
    // Moving from the optional leaves it engaged, so the reset is what marks the task as handed
    // over.
    QCoro::Task<T> task = std::move(*pending_);
    pending_.reset();
    spawn(awaitResult(this->weak_from_this(), this->generation(), std::move(task)));
  }

  // Drops a task that was started but not yet awaited. One already handed to awaitResult keeps
  // running; the generation check discards its result.
  void teardown() override { pending_.reset(); }

 private:
  static AsyncValue<T> takeReady(QCoro::Task<T>& task) {
    AsyncValue<T> out;
    auto take = [](QCoro::Task<T>& ready, AsyncValue<T>& result) -> QCoro::Task<> {
      try {
        T value = co_await ready;
        result = AsyncValue<T>::data(std::move(value));
      } catch (...) {
        result = AsyncValue<T>::error(std::current_exception());
      }
    };
    // A QCoro task starts at once and awaiting a finished task does not suspend, so `take` has run
    // to its end and filled `out` when this call returns.
    QCoro::Task<> done = take(task, out);
    return out;
  }

  // Holds the element weakly, so a long wait does not keep a disposed provider's state alive.
  static QCoro::Task<> awaitResult(std::weak_ptr<ElementBase> weak, std::uint64_t generation,
                                   QCoro::Task<T> task) {
    AsyncValue<T> result;
    try {
      T value = co_await std::move(task);
      result = AsyncValue<T>::data(std::move(value));
    } catch (...) {
      result = AsyncValue<T>::error(std::current_exception());
    }
    auto element = weak.lock();
    // For example, a task awaited in generation 3 that ends after a rebuild to generation 4 is
    // ignored.
    if (!element || element->isDisposed() || element->generation() != generation) co_return;
    static_cast<FutureElement&>(*element).setValue(std::move(result));
  }

  std::function<QCoro::Task<T>(Ref)> builder_;
  std::optional<QCoro::Task<T>> pending_;
};

}  // namespace detail

// A provider of the result of an asynchronous computation, as an AsyncValue<T>: loading until
// the builder's task ends, then its data or its error. A rebuild starts the task anew (the old
// task's result is ignored). The builder gets its Ref by value, so a coroutine can keep it across
// its waits; after a wait, check `ref.mounted()` before using it.
template <typename T>
class FutureProvider : public ProviderBase {
 public:
  using Value = AsyncValue<T>;
  using Builder = std::function<QCoro::Task<T>(Ref)>;

  FutureProvider(QString name, Builder builder, Lifetime lifetime = Lifetime::keepAlive)
      : ProviderBase(std::move(name), lifetime), builder_(std::move(builder)) {}

  [[nodiscard]] Override overrideWith(Builder builder) const {
    return Override(*this,
                    [builder]() { return std::make_shared<detail::FutureElement<T>>(builder); });
  }

  template <typename F>
  [[nodiscard]] Selection<FutureProvider, F> select(F f) const {
    return Selection<FutureProvider, F>(*this, std::move(f));
  }

  [[nodiscard]] std::shared_ptr<detail::ElementBase> createElement() const override {
    return std::make_shared<detail::FutureElement<T>>(builder_);
  }

 private:
  Builder builder_;
};

}  // namespace vt
