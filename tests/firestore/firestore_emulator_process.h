#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vt::test {

// A Firestore emulator of the test's own (the launcher the test command uses, named by
// VT_FIRESTORE_EMULATOR_LAUNCHER, else VT_FIRESTORE_EMULATOR, else the Debian package's), on
// 127.0.0.1 at a free port, for a test that stops the service and starts it again with its data.
//
// The launcher runs under a small shell in a process group of its own that ends the whole group
// when its input closes: at stop(), or when the test process ends in any way (a crash, a
// timeout), so that no emulator outlives its test. UI thread; the waits turn the event loop.
class FirestoreEmulatorProcess {
 public:
  FirestoreEmulatorProcess();
  ~FirestoreEmulatorProcess();
  FirestoreEmulatorProcess(const FirestoreEmulatorProcess&) = delete;
  FirestoreEmulatorProcess& operator=(const FirestoreEmulatorProcess&) = delete;

  // Empty when an emulator and Java are installed; else why not.
  [[nodiscard]] static QString missing();

  // Starts it and waits until it serves (60 s at most): at the port it had before when it ran
  // already (clients find it where they left it), else at a free one; seeded with the data of the
  // last stopWithData() when there is one. False with error() set when it does not serve.
  [[nodiscard]] bool start();
  // Saves every document it holds (the emulator's export), then ends it and waits until it has
  // exited. False with error() set when the export fails (it is ended all the same).
  [[nodiscard]] bool stopWithData();
  // Ends it and waits until it has exited; the data is gone.
  void stop();

  [[nodiscard]] bool running() const { return process_.state() != QProcess::NotRunning; }
  // "127.0.0.1:<port>".
  [[nodiscard]] QString host() const;
  [[nodiscard]] QString error() const { return error_; }
  // How many calls the running emulator has cancelled for an internal error of its own (its
  // gRPC server's warning in the log): it writes the responses of one Listen stream from more
  // than one thread, and a response that fails to go out that way ends the stream from the
  // service's side, failing a commit it is handing to that stream meanwhile.
  [[nodiscard]] int callsCancelledForItsOwnErrors() const;

 private:
  [[nodiscard]] bool answers() const;
  [[nodiscard]] QString logTail() const;

  QTemporaryDir dir_;
  QProcess process_;
  quint16 port_ = 0;
  QString seed_;
  QString log_;
  int starts_ = 0;
  QString error_;
  int exports_ = 0;
};

}  // namespace vt::test
