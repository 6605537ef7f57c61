#pragma once

#include "platform/async/ui_thread.h"

#include <QCoro/QCoroTask>
#include <QThreadPool>

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace vt {

namespace detail {

// Runs `work` on a pool thread and resumes the awaiting coroutine on the UI thread.
template <typename F>
class BackgroundAwaiter {
 public:
  using Result = std::invoke_result_t<F&>;

  BackgroundAwaiter(F work, QThreadPool* pool) : work_(std::move(work)), pool_(pool) {}

  bool await_ready() const noexcept { return false; }

  void await_suspend(std::coroutine_handle<> awaiting) {
    pool_->start([this, awaiting]() {
      try {
        if constexpr (std::is_void_v<Result>) {
          work_();
        } else {
          result_.emplace(work_());
        }
      } catch (...) {
        error_ = std::current_exception();
      }
      postToUiThread([awaiting]() { awaiting.resume(); });
    });
  }

  Result await_resume() {
    if (error_) std::rethrow_exception(error_);
    if constexpr (!std::is_void_v<Result>) return std::move(*result_);
  }

 private:
  F work_;
  QThreadPool* pool_;
  std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result_{};
  std::exception_ptr error_;
};

}  // namespace detail

// Runs `work` (a callable without arguments) on a thread of `pool` (the global pool when null)
// and completes on the UI thread with its result or its exception. `work` must not touch
// UI-thread objects. Await it from the UI thread only. When the application object is gone
// before `work` ends, the task never completes (the work itself still runs to its end).
// g++ 12 destroys a capturing lambda twice when it is a temporary inside a co_await expression:
// name the lambda first and pass it with std::move.
template <typename F>
QCoro::Task<std::invoke_result_t<std::decay_t<F>&>> runInBackground(F work,
                                                                    QThreadPool* pool = nullptr) {
  using Fn = std::decay_t<F>;
  QThreadPool* target = pool != nullptr ? pool : QThreadPool::globalInstance();
  co_return co_await detail::BackgroundAwaiter<Fn>(Fn(std::move(work)), target);
}

}  // namespace vt
