#pragma once

#include "platform/errors/error.h"

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace vt::test {

// Keeps a still-running task's frame alive after a timed-out wait.
void detachRunning(QCoro::Task<> task);

// Runs the event loop until `task` ends and returns its result, rethrowing its exception.
// (QCoro::waitFor never returns when the task throws.) Throws vt::Error after `timeoutMs`.
template <typename T>
T wait(QCoro::Task<T> task, int timeoutMs = 20000) {
  struct State {
    QEventLoop* loop = nullptr;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
  };
  auto state = std::make_shared<State>();
  auto runner = [](QCoro::Task<T> inner, std::shared_ptr<State> s) -> QCoro::Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(inner);
      } else {
        s->value.emplace(co_await std::move(inner));
      }
    } catch (...) {
      s->error = std::current_exception();
    }
    s->done = true;
    if (s->loop) s->loop->quit();
  };
  auto running = runner(std::move(task), state);
  if (!state->done) {
    QEventLoop loop;
    state->loop = &loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    state->loop = nullptr;
  }
  if (!state->done) {
    // The coroutine keeps its own state alive; detach it so it can still end later.
    detachRunning(std::move(running));
    throw Error(std::string("test wait timed out"));
  }
  if (state->error) std::rethrow_exception(state->error);
  if constexpr (!std::is_void_v<T>) return std::move(*state->value);
}

// Runs the event loop for `ms` milliseconds.
void spin(int ms);

// Lets the writes that a closing page or controller sent land, then closes the database: a
// fixture's temporary folder is removed only after its database stopped writing there.
template <typename Database>
void closeWhenSettled(Database& db) {
  spin(50);
  wait(db.close());
}

}  // namespace vt::test
