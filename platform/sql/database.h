#pragma once

#include "platform/async/stream.h"
#include "platform/async/thread_check.h"
#include "platform/sql/column.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/table_class.h"
#include "platform/sql/transaction.h"
#include "platform/sql/worker.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QObject;

namespace vt::sql {

namespace detail {

// What a database instance shares with its worker's jobs and pending calls.
struct DatabaseCore {
  DatabaseCore(LazyConnection lazy, Schema schema)
      : connection(std::move(lazy), std::move(schema)),
        worker([this]() { connection.notifyWatchers(); }) {}

  std::atomic<bool> closed{false};
  std::atomic<std::uint64_t> nextWatcherId{0};
  Connection connection;  // used on the worker thread only
  Worker worker;          // destroyed first: runs the jobs still queued, then joins
};

// The event-loop object of the calling thread, to which a worker hands results back.
QObject* awaitingThreadContext();

// Awaits `work` run on the worker; the coroutine resumes on the thread that awaited.
template <typename R>
class WorkerCall {
 public:
  WorkerCall(std::shared_ptr<DatabaseCore> core, std::function<R(Connection&)> work)
      : core_(std::move(core)), work_(std::move(work)), state_(std::make_shared<State>()) {}

  bool await_ready() const noexcept { return false; }

  // Returns false (resume at once) when the worker finished while the awaiting thread waited
  // briefly for it.
  bool await_suspend(std::coroutine_handle<> handle) {
    QPointer<QObject> context(awaitingThreadContext());
    if (context.isNull()) throw vt::Error(std::string("No event loop on the awaiting thread"));
    state_->handle = handle;
    Connection* connection = &core_->connection;
    const Worker* worker = &core_->worker;
    const bool posted = core_->worker.post(
        [state = state_, work = std::move(work_), connection, worker, context]() {
          static_cast<void>(worker);  // read only by the debug build's thread check
          VT_ASSERT_WORKER_THREAD(*worker);
          try {
            if constexpr (std::is_void_v<R>) {
              work(*connection);
            } else {
              state->result.emplace(work(*connection));
            }
          } catch (...) {
            state->error = std::current_exception();
          }
          if (state->handOver.finish()) return;
          QMetaObject::invokeMethod(
              context.data(), [state]() { state->handle.resume(); }, Qt::QueuedConnection);
        });
    if (!posted) throw DatabaseClosedError();
    return !state_->handOver.waitBriefly(kAwaitSpin);
  }

  R await_resume() {
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<R>) return std::move(*state_->result);
  }

 private:
  // How long the awaiting thread waits for the worker before it returns to its event loop.
  static constexpr std::chrono::microseconds kAwaitSpin{60};

  struct State {
    HandOver handOver;
    std::coroutine_handle<> handle;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
  };

  std::shared_ptr<DatabaseCore> core_;
  std::function<R(Connection&)> work_;
  std::shared_ptr<State> state_;
};

}  // namespace detail

// A database instance: one SQLite connection owned by a worker thread of its own. Statements
// are sent to the worker and awaited as tasks; the awaiting coroutine resumes on the thread
// that awaited (the thread must run a Qt event loop — typically the UI thread), so that thread
// never waits on SQLite. Statements of one instance run one at a time, in the order sent.
//
// The connection opens at the first statement (not at construction): it resolves the path,
// opens the file (creating it when missing) and runs the schema step (see Schema) before that
// statement. When that fails, the statement fails with the error; the next statement tries to
// open again, except after a failed path lookup, which stays failed for the instance.
//
// Errors: SQLite's failures are SqlError (extended result code in resultCode()); a value set
// missing required columns is InvalidDataError, raised before any SQL runs; a statement sent
// after close() is DatabaseClosedError.
//
// Live selects (watch) re-run after every write through this instance that changed a table
// they read, and deliver the new result on the UI thread; writes through other instances (or
// other processes) are not seen until the next such write.
//
// Use, with a table class T (see TableClass):
//   auto rows = co_await db.select(table, Query().where(T::startAtMs >= from && T::startAtMs < to)
//                                             .orderBy(T::startAtMs.asc()));
//   co_await db.insertOrUpdate(table, values);
//   auto sub = db.watch(table, query).listen([](const std::vector<T::Row>& rows) { ... });
//   co_await db.transaction([table](Transaction& tx) { auto row = tx.selectOne(table, q); ... });
//
// Thread: create, use and destroy on one thread with an event loop (debug builds stop a statement
// sent from the worker itself, e.g. from a transaction body). Destruction runs the
// statements already sent, then closes the file (it waits for the worker).
class Database {
 public:
  Database(LazyConnection connection, Schema schema);
  virtual ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Rows of `table` matching `query`, in its order, at most its limit.
  template <TableClass T>
  [[nodiscard]] QCoro::Task<std::vector<typename T::Row>> select(const T& table, Query query = {}) {
    return call<std::vector<typename T::Row>>(
        [table, query](detail::Connection& c) { return detail::selectRows(c, table, query); });
  }

  // convert(row) for each row of `table` matching `query`, in its order, at most its limit.
  // `convert` runs on the worker thread (it must be copyable and touch nothing of another
  // thread), so a caller's records are built there, once, and the rows never leave the worker.
  template <TableClass T, typename F>
  [[nodiscard]] auto selectConverted(const T& table, Query query, F convert)
      -> QCoro::Task<std::vector<std::invoke_result_t<const F&, const typename T::Row&>>> {
    using Out = std::vector<std::invoke_result_t<const F&, const typename T::Row&>>;
    return call<Out>([table, query, convert](detail::Connection& c) {
      return detail::selectConverted(c, table, query, convert);
    });
  }

  // The values of the text column `column` of the rows of `table` matching `query`, in its order,
  // for which keep(value) is true. Only that column is read, and `keep` (copyable, touching
  // nothing of another thread) runs on the worker thread, so the values left out never leave it.
  template <TableClass T, typename F>
  [[nodiscard]] QCoro::Task<std::vector<QString>> selectTexts(const T& table,
                                                              Column<QString> column, Query query,
                                                              F keep) {
    return call<std::vector<QString>>([table, column, query, keep](detail::Connection& c) {
      return detail::selectTexts(c, table, column, query, keep);
    });
  }

  // The first row of the result, or none.
  template <TableClass T>
  [[nodiscard]] QCoro::Task<std::optional<typename T::Row>> selectOne(const T& table,
                                                                      Query query = {}) {
    return call<std::optional<typename T::Row>>(
        [table, query](detail::Connection& c) { return detail::selectFirst(c, table, query); });
  }

  // A live select: delivers the result when listened to, then again after every write through
  // this instance that changed `table`. A failing select ends the stream with its error;
  // closing the instance ends it (done). Cancelling the subscription stops it.
  template <TableClass T>
  [[nodiscard]] Stream<std::vector<typename T::Row>> watch(const T& table, Query query = {}) const {
    using Rows = std::vector<typename T::Row>;
    return watchWith<Rows>(table.definition().name, [table, query](detail::Connection& c) {
      return detail::selectRows(c, table, query);
    });
  }

  // A live select delivering convert(row) for each row, built on the worker thread like
  // selectConverted().
  template <TableClass T, typename F>
  [[nodiscard]] auto watchConverted(const T& table, Query query, F convert) const
      -> Stream<std::vector<std::invoke_result_t<const F&, const typename T::Row&>>> {
    using Out = std::vector<std::invoke_result_t<const F&, const typename T::Row&>>;
    return watchWith<Out>(table.definition().name, [table, query, convert](detail::Connection& c) {
      return detail::selectConverted(c, table, query, convert);
    });
  }

  // A live select delivering collect(converted rows), where the rows are converted as by
  // watchConverted() and `collect` (copyable, like `convert`) builds the delivered value from
  // them on the worker too: the listeners get that value as it was built (see
  // Stream::listenShared), so nothing of it is built or copied on the UI thread.
  template <TableClass T, typename F, typename C>
  [[nodiscard]] auto watchCollected(const T& table, Query query, F convert, C collect) const
      -> Stream<std::invoke_result_t<
          const C&, std::vector<std::invoke_result_t<const F&, const typename T::Row&>>&&>> {
    using Converted = std::vector<std::invoke_result_t<const F&, const typename T::Row&>>;
    using Out = std::invoke_result_t<const C&, Converted&&>;
    return watchWith<Out>(table.definition().name,
                          [table, query, convert, collect](detail::Connection& c) {
                            return collect(detail::selectConverted(c, table, query, convert));
                          });
  }

  // Inserts one row; returns its rowid. Absent entries take their column's default.
  template <TableClass T>
  QCoro::Task<std::int64_t> insert(const T& table, typename T::Companion values) {
    return call<std::int64_t>(
        [table, values](detail::Connection& c) { return detail::insertRow(c, table, values); });
  }

  // Inserts one row or, when its key exists, sets only the present entries of that row.
  template <TableClass T>
  QCoro::Task<> insertOrUpdate(const T& table, typename T::Companion values) {
    return call<void>(
        [table, values](detail::Connection& c) { detail::insertOrUpdateRow(c, table, values); });
  }

  // Sets the present entries in the rows matching `where`; returns the number of changed rows.
  // A value set without present entries runs nothing and returns 0.
  template <TableClass T>
  QCoro::Task<std::int64_t> update(const T& table, typename T::Companion values, Expr where) {
    return call<std::int64_t>([table, values, where](detail::Connection& c) {
      return detail::updateRows(c, table, values, where);
    });
  }

  // Deletes the rows matching `where`; returns their number.
  template <TableClass T>
  QCoro::Task<std::int64_t> remove(const T& table, Expr where) {
    return call<std::int64_t>(
        [table, where](detail::Connection& c) { return c.remove(table.definition(), where); });
  }

  // Deletes every row of `table`; returns their number.
  template <TableClass T>
  QCoro::Task<std::int64_t> removeAll(const T& table) {
    return call<std::int64_t>(
        [table](detail::Connection& c) { return c.remove(table.definition(), std::nullopt); });
  }

  // COUNT of the table's key column over the rows matching `where` (all rows without).
  template <TableClass T>
  [[nodiscard]] QCoro::Task<std::int64_t> count(const T& table,
                                                std::optional<Expr> where = std::nullopt) {
    return call<std::int64_t>(
        [table, where](detail::Connection& c) { return detail::countRows(c, table, where); });
  }

  // Runs body(Transaction&) on the worker thread as one job outside a transaction and returns
  // its result: nothing else of this instance runs meanwhile, but each statement stands alone
  // (other connections may commit between two of them) and takes no write lock unless it
  // writes. `body` must be copyable and must not touch UI objects (see Transaction).
  template <typename F>
  auto run(F body) -> QCoro::Task<std::invoke_result_t<F&, Transaction&>> {
    using R = std::invoke_result_t<F&, Transaction&>;
    return call<R>([body = std::move(body)](detail::Connection& c) mutable -> R {
      Transaction tx(c);
      return body(tx);
    });
  }

  // Runs body(Transaction&) on the worker thread inside one transaction and returns its
  // result. Nothing else of this instance runs meanwhile. When the body throws, the
  // transaction is rolled back and the task fails with that exception. Live selects see the
  // writes once, after the commit. `body` must be copyable and must not touch UI objects (see
  // Transaction).
  template <typename F>
  auto transaction(F body) -> QCoro::Task<std::invoke_result_t<F&, Transaction&>> {
    using R = std::invoke_result_t<F&, Transaction&>;
    return call<R>([body = std::move(body)](detail::Connection& c) mutable -> R {
      c.begin();
      try {
        Transaction tx(c);
        if constexpr (std::is_void_v<R>) {
          body(tx);
          c.commit();
        } else {
          R result = body(tx);
          c.commit();
          return result;
        }
      } catch (...) {
        c.rollback();
        throw;
      }
    });
  }

  // Runs fixed SQL text without parameters (schema statements). Never pass text built from
  // values.
  QCoro::Task<> execute(QString fixedSql);

  // Runs the statements already sent, then closes the file and ends the live selects. Every
  // statement sent after close() was called fails with DatabaseClosedError.
  QCoro::Task<> close();

  // The path of the database's file (":memory:" without one); fails as the first statement
  // would when the file's place cannot be found.
  [[nodiscard]] QCoro::Task<QString> filePath();

  // Closes the file and renames it, with its journal files, to `target` (+ "-wal", "-shm",
  // "-journal"): nothing is deleted. The next statement opens a new file at the old path and
  // creates the schema there; the live selects stay and deliver again after the next write to
  // their tables. Fails with vt::Error when a file cannot be renamed (the file stays closed
  // and is opened again by the next statement).
  [[nodiscard]] QCoro::Task<> moveFileAside(QString target);

  [[nodiscard]] bool isClosed() const { return core_->closed; }

 private:
  template <typename R>
  QCoro::Task<R> call(std::function<R(detail::Connection&)> work) {
    // From the worker itself (e.g. a transaction body) the statement could never be awaited.
    VT_ASSERT_NOT_WORKER_THREAD(core_->worker);
    if (core_->closed) throw DatabaseClosedError();
    if constexpr (std::is_void_v<R>) {
      co_await detail::WorkerCall<R>(core_, std::move(work));
    } else {
      co_return co_await detail::WorkerCall<R>(core_, std::move(work));
    }
  }

  template <typename R>
  Stream<R> watchWith(const char* tableName, std::function<R(detail::Connection&)> query) const {
    std::weak_ptr<detail::DatabaseCore> weak = core_;
    return Stream<R>([weak, tableName, query](Sink<R> sink) -> std::function<void()> {
      auto core = weak.lock();
      if (!core || core->closed) {
        sink.addError(std::make_exception_ptr(DatabaseClosedError()));
        return {};
      }
      const std::uint64_t id = ++core->nextWatcherId;
      detail::Connection::Watcher watcher;
      watcher.id = id;
      watcher.table = tableName;
      watcher.run = [query, sink](detail::Connection& c) {
        if (sink.isCancelled()) return false;
        try {
          sink.add(query(c));
          return true;
        } catch (...) {
          sink.addError(std::current_exception());
          return false;
        }
      };
      watcher.end = [sink]() { sink.close(); };
      detail::Connection* connection = &core->connection;
      // The job holds the watcher through a pointer, so that the worker keeps no copy of the
      // listener's state once the job has handed it over.
      auto held = std::make_shared<detail::Connection::Watcher>(std::move(watcher));
      const bool posted =
          core->worker.post([connection, held]() { connection->startWatcher(std::move(*held)); });
      if (!posted) {
        sink.addError(std::make_exception_ptr(DatabaseClosedError()));
        return {};
      }
      return [weak, id]() {
        auto alive = weak.lock();
        if (!alive) return;
        detail::Connection* c = &alive->connection;
        alive->worker.post([c, id]() { c->removeWatcher(id); });
      };
    });
  }

  std::shared_ptr<detail::DatabaseCore> core_;
};

}  // namespace vt::sql
