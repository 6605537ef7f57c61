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

// Awaits `task` for at most `limit`. On time-out it fails with vt::Error `what` + " timed out
// after N ms" (code "timeout"); the task itself runs on to its end unobserved. UI thread.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit, QString what) {
  struct State {
    AsyncGate done;
    std::optional<T> value;
    std::exception_ptr error;
    bool finished = false;
  };
  auto state = std::make_shared<State>();
  auto runner = [](QCoro::Task<T> inner, std::shared_ptr<State> s) -> QCoro::Task<> {
    try {
      s->value.emplace(co_await std::move(inner));
    } catch (...) {
      s->error = std::current_exception();
    }
    s->finished = true;
    s->done.open();
  };
  spawn(runner(std::move(task), state));
  QTimer::singleShot(limit, [state]() { state->done.open(); });
  co_await state->done.opened();
  if (!state->finished) {
    throw Error(what + QStringLiteral(" timed out after ") + QString::number(limit.count()) +
                    QStringLiteral(" ms"),
                "timeout");
  }
  if (state->error) std::rethrow_exception(state->error);
  co_return std::move(*state->value);
}

}  // namespace vt
