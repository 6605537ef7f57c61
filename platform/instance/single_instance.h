#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace vt {

// One running instance of the program per user folder: the first start holds a lock file in the
// folder ("instance.lock") and listens on a local socket named after the folder; a later start
// finds the lock held, asks the running instance over that socket to come to the front, and
// should then end. Two instances on one home would otherwise each rewrite the files they keep
// there (preferences, the database) from their own memory.
//
// A lock left by a process that has ended is taken over. The socket accepts connections from
// the same user only; a connection can do nothing but ask for the window.
//
// Thread: the thread of the QCoreApplication (its event loop delivers activationRequested).
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(QString folder, QObject* parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process is the running instance from now on. False when another instance
  // holds the folder: it has been asked to show itself (as far as it answered within a second).
  // Also true when the folder cannot hold a lock at all, so that the program still starts.
  [[nodiscard]] bool acquire();

  // The local socket's name for `folder`.
  [[nodiscard]] static QString serverNameFor(const QString& folder);

 signals:
  // A later start asked for this instance's window.
  void activationRequested();

 private:
  void onNewConnection();

  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace vt
