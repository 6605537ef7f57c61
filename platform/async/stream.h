#pragma once

#include "platform/async/task.h"
#include "platform/async/ui_thread.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vt {

namespace detail {

template <typename F>
F takeFunction(F& slot) {
  F taken = std::move(slot);
  slot = nullptr;
  return taken;
}

// The shared state of one subscription. `cancelled` may be read from any thread; everything
// else is touched on the UI thread only.
struct SubscriptionCore {
  std::atomic<bool> cancelled{false};
  // True while the listener's handlers are being called: the source may then be inside its own
  // call (it added the value), so stopping it is deferred to a later turn of the event loop.
  bool delivering = false;
  std::function<void()> stopSource;
  // Drops the listener's handlers (and what they captured) on the UI thread.
  std::function<void()> dropListener;

  // Ends the subscription: stops its source once and drops the listener's handlers. Called from
  // inside the listener's own handler, the source is stopped on a later turn and the handlers are
  // dropped when the handler has returned.
  void cancel() {
    if (cancelled.exchange(true)) return;
    auto stop = takeFunction(stopSource);
    if (delivering) {
      if (stop) postToUiThread(std::move(stop));
      return;
    }
    auto drop = takeFunction(dropListener);
    if (stop) stop();
    if (drop) drop();
  }

  // Ends the subscription after the stream delivered done or an error (inside a delivery). The
  // source's stop function still runs once, on a later turn, so that it can release its
  // resources outside its own call.
  void finish() {
    if (cancelled.exchange(true)) return;
    auto stop = takeFunction(stopSource);
    if (stop) postToUiThread(std::move(stop));
  }

  void endDelivery() {
    delivering = false;
    if (!cancelled) return;
    auto drop = takeFunction(dropListener);
    if (drop) drop();
  }
};

}  // namespace detail

// One listener's hold on a stream. Cancelling it (or destroying it) stops delivery at once and
// stops the stream's source. Move-only; use on the UI thread.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::SubscriptionCore> core) : core_(std::move(core)) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      core_ = std::move(other.core_);
    }
    return *this;
  }
  ~Subscription() { cancel(); }

  void cancel() {
    if (core_) core_->cancel();
    core_.reset();
  }

  // True until cancelled or until the stream ended (done or error).
  [[nodiscard]] bool active() const { return core_ && !core_->cancelled; }

 private:
  std::shared_ptr<detail::SubscriptionCore> core_;
};

// What a stream's source writes to. Copyable; may be used from any thread: deliveries from other
// threads are queued to the UI thread, and deliveries never reach the listener before `listen`
// has returned. Values keep their order, and a listener's handler is never re-entered: what the
// source adds while a handler runs is delivered after that handler has returned. After an error
// or done, nothing more is delivered. A source should drop its sinks in its stop function.
template <typename T>
class Sink {
 public:
  using Shared = std::shared_ptr<const T>;

  // Delivers `value`; it is moved into one shared, immutable object (on the calling thread),
  // which every handler gets by reference and a shared listener keeps without a copy.
  void add(T value) const { addShared(std::make_shared<const T>(std::move(value))); }

  // Delivers the object `value` points to, unchanged and uncopied. `value` must not be null,
  // and nothing may change the object afterwards.
  void addShared(Shared value) const {
    enqueue([value = std::move(value)](State& s) {
      if (s.onData) s.onData(value);
    });
  }

  void addError(std::exception_ptr error) const {
    enqueue([error](State& s) {
      auto onError = s.onError;
      if (auto core = s.core.lock()) core->finish();
      if (onError) {
        onError(error);
      } else {
        reportUncaughtAsyncError(error);
      }
    });
  }

  void close() const {
    enqueue([](State& s) {
      auto onDone = s.onDone;
      if (auto core = s.core.lock()) core->finish();
      if (onDone) onDone();
    });
  }

  // True once the listener cancelled (or the stream ended): a source may stop its work early.
  [[nodiscard]] bool isCancelled() const {
    auto core = state_->core.lock();
    return !core || core->cancelled;
  }

 private:
  template <typename>
  friend class Stream;

  struct State {
    std::function<void(const Shared&)> onData;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onDone;
    std::weak_ptr<detail::SubscriptionCore> core;
    bool inListen = true;
    bool pumping = false;
    bool drainScheduled = false;
    std::deque<std::function<void(State&)>> pending;
  };

  explicit Sink(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void enqueue(std::function<void(State&)> delivery) const {
    runOnUiThread([state = state_, delivery = std::move(delivery)]() mutable {
      if (isEnded(*state)) return;
      state->pending.push_back(std::move(delivery));
      if (state->inListen || state->pumping || state->drainScheduled) return;
      pump(state);
    });
  }

  static bool isEnded(const State& s) {
    auto core = s.core.lock();
    return !core || core->cancelled;
  }

  static void scheduleDrain(const std::shared_ptr<State>& state) {
    if (state->drainScheduled) return;
    state->drainScheduled = true;
    postToUiThread([state]() {
      state->drainScheduled = false;
      if (!state->pumping) pump(state);
    });
  }

  // Delivers the queued items in order. An exception thrown by a handler goes to the
  // uncaught-asynchronous-error handler; it never reaches the source.
  static void pump(const std::shared_ptr<State>& state) {
    auto core = state->core.lock();
    if (!core) {
      state->pending.clear();
      return;
    }
    state->pumping = true;
    core->delivering = true;
    while (!state->pending.empty() && !core->cancelled) {
      auto delivery = std::move(state->pending.front());
      state->pending.pop_front();
      try {
        delivery(*state);
      } catch (...) {
        reportUncaughtAsyncError(std::current_exception());
      }
    }
    state->pumping = false;
    core->endDelivery();
  }

  std::shared_ptr<State> state_;
};

// A cold stream of values of T: every `listen` starts the source anew with a sink of its own,
// and cancelling the subscription runs the stop function the source returned. Delivery is on
// the UI thread. A default-constructed stream never emits.
template <typename T>
class Stream {
 public:
  using value_type = T;
  using Shared = std::shared_ptr<const T>;
  // Starts a source for one listener and returns the function that stops it (may be empty). The
  // stop function runs once: when the listener cancels, or on a later turn after the stream
  // delivered done or an error.
  using OnListen = std::function<std::function<void()>(Sink<T>)>;

  Stream() : onListen_([](Sink<T>) { return std::function<void()>(); }) {}
  explicit Stream(OnListen onListen) : onListen_(std::move(onListen)) {}

  // Starts the source for a new listener (UI thread). Without `onError`, an error of the stream
  // goes to the uncaught-asynchronous-error handler. An exception thrown by the source's start
  // becomes the stream's error.
  [[nodiscard]] Subscription listen(std::function<void(const T&)> onData,
                                    std::function<void(std::exception_ptr)> onError = {},
                                    std::function<void()> onDone = {}) const {
    std::function<void(const Shared&)> onShared;
    if (onData) onShared = [onData = std::move(onData)](const Shared& value) { onData(*value); };
    return listenShared(std::move(onShared), std::move(onError), std::move(onDone));
  }

  // As listen(), but each value comes as the shared, immutable object the source delivered:
  // every listener of that delivery gets the same object, and keeping it copies nothing. The
  // pointer is never null.
  [[nodiscard]] Subscription listenShared(std::function<void(const Shared&)> onData,
                                          std::function<void(std::exception_ptr)> onError = {},
                                          std::function<void()> onDone = {}) const {
    auto core = std::make_shared<detail::SubscriptionCore>();
    auto state = std::make_shared<typename Sink<T>::State>();
    state->onData = std::move(onData);
    state->onError = std::move(onError);
    state->onDone = std::move(onDone);
    state->core = core;
    std::weak_ptr<typename Sink<T>::State> weakState = state;
    core->dropListener = [weakState]() {
      auto s = weakState.lock();
      if (!s) return;
      s->onData = nullptr;
      s->onError = nullptr;
      s->onDone = nullptr;
      s->pending.clear();
    };
    std::function<void()> stop;
    try {
      stop = onListen_(Sink<T>(state));
    } catch (...) {
      Sink<T>(state).addError(std::current_exception());
    }
    core->stopSource = std::move(stop);
    state->inListen = false;
    if (!state->pending.empty()) Sink<T>::scheduleDrain(state);
    return Subscription(core);
  }

  // A stream of f(value) for each value; an exception thrown by f becomes the stream's error.
  template <typename F>
  auto map(F f) const -> Stream<std::decay_t<std::invoke_result_t<F, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F, const T&>>;
    Stream<T> source = *this;
    return Stream<U>([source, f](Sink<U> out) -> std::function<void()> {
      auto sub = std::make_shared<Subscription>();
      *sub = source.listen(
          [out, f](const T& value) {
            try {
              out.add(f(value));
            } catch (...) {
              out.addError(std::current_exception());
            }
          },
          [out](std::exception_ptr e) { out.addError(e); }, [out]() { out.close(); });
      return [sub]() { sub->cancel(); };
    });
  }

  // For each value, switches to the stream f(value): the previous inner stream is cancelled, and
  // only the latest inner stream's values and errors come through. Ends when the outer stream
  // and the latest inner stream have both ended; an error of either ends it with that error.
  template <typename F>
  auto switchMap(F f) const -> std::decay_t<std::invoke_result_t<F, const T&>> {
    using Inner = std::decay_t<std::invoke_result_t<F, const T&>>;
    using U = typename Inner::value_type;
    Stream<T> source = *this;
    return Inner([source, f](Sink<U> out) -> std::function<void()> {
      struct Switch {
        Subscription outer;
        Subscription inner;
        bool outerDone = false;
        bool innerDone = true;
        std::uint64_t generation = 0;
      };
      auto sw = std::make_shared<Switch>();
      std::weak_ptr<Switch> weak = sw;
      sw->outer = source.listen(
          [out, f, weak](const T& value) {
            auto s = weak.lock();
            if (!s) return;
            s->inner.cancel();
            const std::uint64_t gen = ++s->generation;
            s->innerDone = false;
            Inner next;
            try {
              next = f(value);
            } catch (...) {
              out.addError(std::current_exception());
              return;
            }
            s->inner =
                next.listenShared([out](const std::shared_ptr<const U>& v) { out.addShared(v); },
                                  [out](std::exception_ptr e) { out.addError(e); },
                                  [out, weak, gen]() {
                                    auto s2 = weak.lock();
                                    if (!s2 || s2->generation != gen) return;
                                    s2->innerDone = true;
                                    if (s2->outerDone) out.close();
                                  });
          },
          [out](std::exception_ptr e) { out.addError(e); },
          [out, weak]() {
            auto s = weak.lock();
            if (!s) return;
            s->outerDone = true;
            if (s->innerDone) out.close();
          });
      return [sw]() {
        sw->outer.cancel();
        sw->inner.cancel();
      };
    });
  }

  // One value, then done.
  static Stream<T> value(T v) {
    return Stream<T>([shared = std::make_shared<const T>(std::move(v))](Sink<T> sink) {
      sink.addShared(shared);
      sink.close();
      return std::function<void()>();
    });
  }

  // An error at once.
  static Stream<T> error(std::exception_ptr e) {
    return Stream<T>([e](Sink<T> sink) {
      sink.addError(e);
      return std::function<void()>();
    });
  }

  // Done at once, without values.
  static Stream<T> empty() {
    return Stream<T>([](Sink<T> sink) {
      sink.close();
      return std::function<void()>();
    });
  }

 private:
  OnListen onListen_;
};

// A hot source shared by many listeners (UI thread only). With `replayLatest`, a new listener
// first receives the latest value delivered (the "current value"), as a state stream needs.
// Every listener sees the events in the order they were added, also when a listener's handler
// adds to the controller (such an event is sent after the current one reached every listener).
// An error ends the streams of the current listeners; the controller stays open for new ones.
// Cancelling every listener leaves the controller as it is; it can be listened to again.
// Destroying the controller ends its listeners' streams (done, on a later turn). Move-only.
template <typename T>
class BroadcastController {
 public:
  explicit BroadcastController(bool replayLatest = false) : state_(std::make_shared<State>()) {
    state_->replayLatest = replayLatest;
  }
  BroadcastController(const BroadcastController&) = delete;
  BroadcastController& operator=(const BroadcastController&) = delete;
  BroadcastController(BroadcastController&&) noexcept = default;
  BroadcastController& operator=(BroadcastController&& other) noexcept {
    if (this != &other) {
      endListenersLater();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  ~BroadcastController() { endListenersLater(); }

  // Sends `value` to every listener as one shared object (see Sink::add).
  void add(T value) { addShared(std::make_shared<const T>(std::move(value))); }

  // Sends the object `value` points to, uncopied (see Sink::addShared).
  void addShared(std::shared_ptr<const T> value) {
    if (!state_ || state_->closed) return;
    fire(state_, [value = std::move(value)](State& s) {
      if (s.replayLatest) s.current = value;
      for (const auto& entry : std::vector(s.sinks)) entry.second.addShared(value);
    });
  }

  void addError(std::exception_ptr error) {
    if (!state_ || state_->closed) return;
    fire(state_, [error](State& s) {
      auto sinks = std::exchange(s.sinks, {});
      for (const auto& entry : sinks) entry.second.addError(error);
      if (!sinks.empty() && s.onLastCancel) s.onLastCancel();
    });
  }

  // Ends every current and future listener's stream.
  void close() {
    if (!state_ || state_->closed) return;
    state_->closed = true;
    fire(state_, [](State& s) {
      auto sinks = std::exchange(s.sinks, {});
      for (const auto& entry : sinks) entry.second.close();
      if (!sinks.empty() && s.onLastCancel) s.onLastCancel();
    });
  }

  [[nodiscard]] Stream<T> stream() const {
    std::weak_ptr<State> weak = state_;
    return Stream<T>([weak](Sink<T> sink) -> std::function<void()> {
      auto s = weak.lock();
      if (!s || s->closed) {
        sink.close();
        return {};
      }
      const int id = s->nextId++;
      s->sinks.emplace_back(id, sink);
      if (s->current) sink.addShared(s->current);
      if (s->sinks.size() == 1 && s->onFirstListen) s->onFirstListen();
      return [weak, id]() {
        auto s2 = weak.lock();
        if (!s2) return;
        const auto removed =
            std::erase_if(s2->sinks, [id](const auto& entry) { return entry.first == id; });
        if (removed > 0 && s2->sinks.empty() && s2->onLastCancel) s2->onLastCancel();
      };
    });
  }

  [[nodiscard]] bool hasListener() const { return state_ && !state_->sinks.empty(); }
  // The latest value delivered with `replayLatest`, or null.
  [[nodiscard]] std::shared_ptr<const T> current() const {
    return state_ ? state_->current : nullptr;
  }

  // Called when the first listener arrives and when the last one leaves (to start and stop an
  // underlying source lazily).
  void setOnFirstListen(std::function<void()> f) { state_->onFirstListen = std::move(f); }
  void setOnLastCancel(std::function<void()> f) { state_->onLastCancel = std::move(f); }

 private:
  struct State {
    std::vector<std::pair<int, Sink<T>>> sinks;
    std::shared_ptr<const T> current;
    bool replayLatest = false;
    bool closed = false;
    int nextId = 0;
    std::function<void()> onFirstListen;
    std::function<void()> onLastCancel;
    bool firing = false;
    std::deque<std::function<void(State&)>> events;
  };

  // Runs `event` now, or after the event being fired when called from inside one.
  static void fire(const std::shared_ptr<State>& state, std::function<void(State&)> event) {
    state->events.push_back(std::move(event));
    if (state->firing) return;
    std::shared_ptr<State> keep = state;  // the controller may be destroyed by a handler
    keep->firing = true;
    struct Reset {
      State& s;
      ~Reset() { s.firing = false; }
    } reset{*keep};
    while (!keep->events.empty()) {
      auto next = std::move(keep->events.front());
      keep->events.pop_front();
      next(*keep);
    }
  }

  void endListenersLater() {
    if (!state_) return;
    state_->closed = true;
    for (const auto& entry : std::exchange(state_->sinks, {})) {
      postToUiThread([sink = entry.second]() { sink.close(); });
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace vt
