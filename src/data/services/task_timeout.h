#pragma once

#include "data/services/async_gate.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace vt {

// A task begun at once and awaited later (or never): its answer or failure is kept until
// result() asks for it, and the task runs to its end even when nobody asks any more. With a
// limit, counted from the construction, the outcome is fixed at whichever comes first: the
// task's end, or the limit (then result() fails with vt::Error `what` + " timed out after N ms",
// code "timeout", and a later answer is dropped). Copies share one outcome. UI thread.
template <typename T>
class StartedTask {
 public:
  explicit StartedTask(QCoro::Task<T> task) : state_(std::make_shared<State>()) {
    spawn(run(std::move(task), state_));
  }

  StartedTask(QCoro::Task<T> task, std::chrono::milliseconds limit, QString what)
      : StartedTask(std::move(task)) {
    state_->limit = limit;
    state_->what = std::move(what);
    QTimer::singleShot(limit, [weak = std::weak_ptr<State>(state_)]() {
      const std::shared_ptr<State> s = weak.lock();
      if (!s || s->done.isOpen()) return;
      s->timedOut = true;
      s->done.open();
    });
  }

  // The task's value or failure. The value is handed over once: await this at most once.
  [[nodiscard]] QCoro::Task<T> result() const {
    const std::shared_ptr<State> state = state_;
    co_await state->done.opened();
    if (state->timedOut) {
      throw Error(state->what + QStringLiteral(" timed out after ") +
                      QString::number(state->limit.count()) + QStringLiteral(" ms"),
                  "timeout");
    }
    if (state->error) std::rethrow_exception(state->error);
    co_return std::move(*state->value);
  }

 private:
  struct State {
    AsyncGate done;
    std::optional<T> value;
    std::exception_ptr error;
    bool timedOut = false;
    std::chrono::milliseconds limit{0};
    QString what;
  };

  static QCoro::Task<> run(QCoro::Task<T> task, std::shared_ptr<State> state) {
    std::optional<T> value;
    std::exception_ptr error;
    try {
      value.emplace(co_await std::move(task));
    } catch (...) {
      error = std::current_exception();
    }
    if (state->timedOut) co_return;
    state->value = std::move(value);
    state->error = error;
    state->done.open();
  }

  std::shared_ptr<State> state_;
};

// Awaits `task` for at most `limit`. On time-out it fails with vt::Error `what` + " timed out
// after N ms" (code "timeout"); the task itself runs on to its end unobserved. UI thread.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit, QString what) {
  const StartedTask<T> started(std::move(task), limit, std::move(what));
  co_return co_await started.result();
}

}  // namespace vt
