/*
 * Sends the non-template statements to the worker as closures, and picks the object through which
 * a finished job resumes its coroutine.
 */
#include "platform/sql/database.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace vt::sql {

namespace detail {

// Null on a thread without an event dispatcher; WorkerCall then throws before posting anything.
QObject* awaitingThreadContext() {
  QThread* thread = QThread::currentThread();
  if (QCoreApplication* app = QCoreApplication::instance(); app && app->thread() == thread) {
    return app;
  }
  return QAbstractEventDispatcher::instance(thread);
}

}  // namespace detail

Database::Database(LazyConnection connection, Schema schema)
    : core_(std::make_shared<detail::DatabaseCore>(std::move(connection), std::move(schema))) {}

// A pending call can keep the core alive past this point; the flag makes streams listened to later
// fail.
Database::~Database() { core_->closed = true; }

QCoro::Task<> Database::execute(QString fixedSql) {
  return call<void>([sql = std::move(fixedSql)](detail::Connection& c) { c.execute(sql); });
}

QCoro::Task<QString> Database::filePath() {
  return call<QString>([](detail::Connection& c) { return c.filePath(); });
}

QCoro::Task<> Database::moveFileAside(QString target) {
  return call<void>(
      [target = std::move(target)](detail::Connection& c) { c.moveFileAside(target); });
}

QCoro::Task<> Database::close() {
  core_->closed = true;
  // Bypasses call(), which would throw now that the flag is set.
  co_await detail::WorkerCall<void>(core_, [](detail::Connection& c) { c.close(); });
}

}  // namespace vt::sql
