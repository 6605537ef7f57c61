#pragma once

#include "platform/async/ui_thread.h"

#include <QTimer>

#include <atomic>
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

// The shared state of one subscription. `cancelled` may be read from any thread; everything
// else is touched on the UI thread only.
struct SubscriptionCore {
  std::atomic<bool> cancelled{false};
  std::function<void()> stopSource;

  // Marks the subscription ended and stops its source (once).
  void cancel() {
    if (cancelled.exchange(true)) return;
    auto stop = std::move(stopSource);
    stopSource = nullptr;
    if (stop) stop();
  }

  // Marks the subscription ended after the source finished by itself. The source's stop
  // function is released on a later turn of the event loop, never inside the source's own call.
  void finish() {
    if (cancelled.exchange(true)) return;
    auto stop = std::move(stopSource);
    stopSource = nullptr;
    if (stop) QTimer::singleShot(0, [released = std::move(stop)]() {});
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
// has returned. Values keep their order. After an error or done, nothing more is delivered.
template <typename T>
class Sink {
 public:
  void add(T value) const {
    enqueue([value = std::move(value)](State& s) {
      if (s.onData) s.onData(value);
    });
  }

  void addError(std::exception_ptr error) const {
    enqueue([error](State& s) {
      auto onError = s.onError;
      if (auto core = s.core.lock()) core->finish();
      if (onError) onError(error);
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
    std::function<void(const T&)> onData;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onDone;
    std::weak_ptr<detail::SubscriptionCore> core;
    bool inListen = true;
    bool drainScheduled = false;
    std::deque<std::function<void(State&)>> pending;
  };

  explicit Sink(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void enqueue(std::function<void(State&)> delivery) const {
    runOnUiThread([state = state_, delivery = std::move(delivery)]() mutable {
      if (isEnded(*state)) return;
      if (state->inListen || !state->pending.empty()) {
        state->pending.push_back(std::move(delivery));
        scheduleDrain(state);
        return;
      }
      delivery(*state);
    });
  }

  static bool isEnded(const State& s) {
    auto core = s.core.lock();
    return !core || core->cancelled;
  }

  static void scheduleDrain(const std::shared_ptr<State>& state) {
    if (state->drainScheduled || state->inListen) return;
    state->drainScheduled = true;
    postToUiThread([state]() { drain(state); });
  }

  static void drain(const std::shared_ptr<State>& state) {
    state->drainScheduled = false;
    while (!state->pending.empty()) {
      if (isEnded(*state)) {
        state->pending.clear();
        return;
      }
      auto delivery = std::move(state->pending.front());
      state->pending.pop_front();
      delivery(*state);
    }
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
  // Starts a source for one listener and returns the function that stops it (may be empty).
  using OnListen = std::function<std::function<void()>(Sink<T>)>;

  Stream() : onListen_([](Sink<T>) { return std::function<void()>(); }) {}
  explicit Stream(OnListen onListen) : onListen_(std::move(onListen)) {}

  [[nodiscard]] Subscription listen(std::function<void(const T&)> onData,
                                    std::function<void(std::exception_ptr)> onError = {},
                                    std::function<void()> onDone = {}) const {
    auto core = std::make_shared<detail::SubscriptionCore>();
    auto state = std::make_shared<typename Sink<T>::State>();
    state->onData = std::move(onData);
    state->onError = std::move(onError);
    state->onDone = std::move(onDone);
    state->core = core;
    std::function<void()> stop;
    try {
      stop = onListen_(Sink<T>(state));
    } catch (...) {
      Sink<T>(state).addError(std::current_exception());
    }
    if (core->cancelled) {
      if (stop) QTimer::singleShot(0, [released = std::move(stop)]() {});
    } else {
      core->stopSource = std::move(stop);
    }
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
  // and the latest inner stream have both ended.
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
            s->inner = next.listen(
                [out](const U& v) { out.add(v); }, [out](std::exception_ptr e) { out.addError(e); },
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
    return Stream<T>([v](Sink<T> sink) {
      sink.add(v);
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
// first receives the latest value added (the "current value"), as a state stream needs.
// Cancelling every listener leaves the controller as it is; it can be listened to again.
template <typename T>
class BroadcastController {
 public:
  explicit BroadcastController(bool replayLatest = false) : state_(std::make_shared<State>()) {
    state_->replayLatest = replayLatest;
  }

  void add(const T& value) {
    if (state_->closed) return;
    if (state_->replayLatest) state_->current = value;
    for (const auto& entry : snapshot()) entry.second.add(value);
  }

  void addError(std::exception_ptr error) {
    if (state_->closed) return;
    for (const auto& entry : snapshot()) entry.second.addError(error);
  }

  // Ends every current and future listener's stream.
  void close() {
    if (state_->closed) return;
    state_->closed = true;
    auto sinks = snapshot();
    state_->sinks.clear();
    for (const auto& entry : sinks) entry.second.close();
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
      if (s->current) sink.add(*s->current);
      if (s->sinks.size() == 1 && s->onFirstListen) s->onFirstListen();
      return [weak, id]() {
        auto s2 = weak.lock();
        if (!s2) return;
        std::erase_if(s2->sinks, [id](const auto& entry) { return entry.first == id; });
        if (s2->sinks.empty() && s2->onLastCancel) s2->onLastCancel();
      };
    });
  }

  [[nodiscard]] bool hasListener() const { return !state_->sinks.empty(); }
  [[nodiscard]] const std::optional<T>& current() const { return state_->current; }

  // Called when the first listener arrives and when the last one leaves (to start and stop an
  // underlying source lazily).
  void setOnFirstListen(std::function<void()> f) { state_->onFirstListen = std::move(f); }
  void setOnLastCancel(std::function<void()> f) { state_->onLastCancel = std::move(f); }

 private:
  struct State {
    std::vector<std::pair<int, Sink<T>>> sinks;
    std::optional<T> current;
    bool replayLatest = false;
    bool closed = false;
    int nextId = 0;
    std::function<void()> onFirstListen;
    std::function<void()> onLastCancel;
  };

  std::vector<std::pair<int, Sink<T>>> snapshot() const { return state_->sinks; }

  std::shared_ptr<State> state_;
};

}  // namespace vt
