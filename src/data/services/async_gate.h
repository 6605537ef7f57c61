#pragma once

#include "platform/async/ui_thread.h"

#include <chrono>
#include <coroutine>
#include <memory>
#include <vector>

namespace vt {

// A one-way latch that coroutines await on the UI thread: `co_await gate.opened()` resumes once
// open() has been called (at once when it already was). Waiters resume on a later turn of the
// event loop, never inside open(). Copies share one latch; a waiter keeps it alive. UI thread.
class AsyncGate {
 public:
  AsyncGate() : state_(std::make_shared<State>()) {}

  void open() {
    if (state_->open) return;
    state_->open = true;
    auto waiters = std::move(state_->waiters);
    state_->waiters.clear();
    for (auto handle : waiters) {
      postToUiThread([handle]() { handle.resume(); });
    }
  }

  [[nodiscard]] bool isOpen() const { return state_->open; }

  [[nodiscard]] auto opened() const {
    struct GateAwaiter {
      std::shared_ptr<State> state;
      bool await_ready() const noexcept { return state->open; }
      void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
      void await_resume() const noexcept {}
    };
    return GateAwaiter{state_};
  }

 private:
  struct State {
    bool open = false;
    std::vector<std::coroutine_handle<>> waiters;
  };
  std::shared_ptr<State> state_;
};

// Counts work in progress; idle() resumes its awaiter once the count is zero. UI thread.
class WorkCounter {
 public:
  void begin() {
    if (count_++ == 0) gate_ = AsyncGate();
  }
  void end() {
    if (count_ > 0 && --count_ == 0) gate_.open();
  }
  [[nodiscard]] int count() const { return count_; }
  // Awaitable: done when the count is (or becomes) zero.
  [[nodiscard]] auto idle() {
    if (count_ == 0) {
      AsyncGate open;
      open.open();
      return open.opened();
    }
    return gate_.opened();
  }

 private:
  int count_ = 0;
  AsyncGate gate_;
};

}  // namespace vt
