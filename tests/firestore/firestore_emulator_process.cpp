/*
 * Runs the Firestore emulator as a child of the test through a small bash script, and talks to it
 * over plain HTTP to learn whether it serves and to have it export its data. start() picks a port
 * and a new log file, launches the script and polls until the emulator answers or ends. stop()
 * closes the script's input, which is its signal to end the process group. stopWithData() exports
 * first and keeps the metadata path in seed_, which later starts pass on as their seed. port_
 * outlives a stop, so that a restart tries the same address first.
 */
#include "tests/firestore/firestore_emulator_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>
#include <csignal>

namespace vt::test {

namespace {

constexpr const char* kProject = "demo-vantrel";

// Runs the launcher (its arguments after the launcher and the log file) and ends its whole
// process group (the launcher leaves its Java child running when only the launcher is ended)
// when its input closes, or when the launcher ends by itself.
constexpr const char* kWrapper = R"(launcher="$1"; log="$2"; shift 2
"$launcher" "$@" >"$log" 2>&1 </dev/null &
child=$!
exec 3<&0
{ read -r _ <&3 || true; kill -TERM 0; } &
trap '' TERM
wait "$child"
kill -TERM 0)";

// The first variable that names an executable file wins; one that is set to something else is
// passed over without a word. An empty result means that no launcher was found.
QString launcher() {
  for (const char* name : {"VT_FIRESTORE_EMULATOR_LAUNCHER", "VT_FIRESTORE_EMULATOR"}) {
    const QString path = qEnvironmentVariable(name);
    if (!path.isEmpty() && QFileInfo(path).isExecutable()) return path;
  }
  const QString installed = QStringLiteral(
      "/usr/lib/google-cloud-sdk/platform/cloud-firestore-emulator/cloud_firestore_emulator");
  return QFileInfo(installed).isExecutable() ? installed : QString();
}

// Port 0 lets the system choose. The listener closes on return, so another program can take the
// port before the emulator binds it, which is why start() tries more than once. Returns 0 when
// nothing could be bound.
quint16 freePort() {
  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
  return server.serverPort();
}

bool portFree(quint16 port) {
  QTcpServer server;
  return server.listen(QHostAddress::LocalHost, port);
}

// One HTTP/1.0 exchange with 127.0.0.1:port; the status line and the body, or nothing.
QByteArray exchange(quint16 port, const QByteArray& request, int timeoutMs) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(timeoutMs)) return {};
  socket.write(request);
  if (!socket.waitForBytesWritten(timeoutMs)) return {};
  // The reply's length is not parsed: reading goes on until the peer closes the connection or
  // timeoutMs passes with no new data. The limit holds for each wait, not for the exchange as a
  // whole.
  QByteArray reply;
  while (socket.waitForReadyRead(timeoutMs)) reply += socket.readAll();
  reply += socket.readAll();
  return reply;
}

}  // namespace

FirestoreEmulatorProcess::FirestoreEmulatorProcess() {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Its own process group, which the wrapper ends as a whole.
  process_.setChildProcessModifier([] { ::setpgid(0, 0); });
}

FirestoreEmulatorProcess::~FirestoreEmulatorProcess() { stop(); }

QString FirestoreEmulatorProcess::missing() {
  if (launcher().isEmpty()) {
    return QStringLiteral(
        "the Cloud Firestore emulator is not installed (Debian package "
        "google-cloud-cli-firestore-emulator)");
  }
  // JAVA may hold a bare name, looked up on the PATH, or the path of an executable; either is
  // enough.
  const QString java = qEnvironmentVariable("JAVA", QStringLiteral("java"));
  if (QStandardPaths::findExecutable(java).isEmpty() && !QFileInfo(java).isExecutable()) {
    return QStringLiteral("the Cloud Firestore emulator needs Java 17, which is not installed");
  }
  return {};
}

QString FirestoreEmulatorProcess::host() const {
  return QStringLiteral("127.0.0.1:") + QString::number(port_);
}

bool FirestoreEmulatorProcess::answers() const {
  const QByteArray reply =
      exchange(port_, "GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n", /*timeoutMs=*/500);
  return reply.startsWith("HTTP/1.0 200") || reply.startsWith("HTTP/1.1 200");
}

QString FirestoreEmulatorProcess::logTail() const {
  QFile log(log_);
  if (!log.open(QIODevice::ReadOnly)) return {};
  const QByteArray all = log.readAll();
  return QString::fromUtf8(all.right(2000));
}

// Each start() opens a new log, so the count covers the latest run only. It is also 0 when the log
// cannot be read.
int FirestoreEmulatorProcess::callsCancelledForItsOwnErrors() const {
  QFile log(log_);
  if (!log.open(QIODevice::ReadOnly)) return 0;
  return static_cast<int>(log.readAll().count("Cancelling the stream because of internal error"));
}

bool FirestoreEmulatorProcess::start() {
  if (running()) return true;
  error_.clear();
  const QString program = launcher();
  if (program.isEmpty()) {
    error_ = missing();
    return false;
  }
  // The port it had, once the previous process has let it go.
  if (port_ != 0 && !QTest::qWaitFor([this] { return portFree(port_); }, 15000)) port_ = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (port_ == 0) port_ = freePort();
    log_ = dir_.filePath(QStringLiteral("firestore-") + QString::number(++starts_) +
                         QStringLiteral(".log"));
    // After -c and the script, bash takes the next argument as $0, then the launcher as $1 and the
    // log as $2; what follows the script's "shift 2" goes to the launcher unchanged.
    QStringList args{QStringLiteral("-c"),
                     QString::fromLatin1(kWrapper),
                     QStringLiteral("vt-firestore-emulator"),
                     program,
                     log_,
                     QStringLiteral("start"),
                     QStringLiteral("--host=127.0.0.1"),
                     QStringLiteral("--port=") + QString::number(port_),
                     QStringLiteral("--project_id=") + QLatin1String(kProject)};
    if (!seed_.isEmpty()) args << QStringLiteral("--seed_from_export=") + seed_;
    process_.start(QStringLiteral("/bin/bash"), args);
    if (!process_.waitForStarted(10000)) {
      error_ = QStringLiteral("the emulator's shell did not start: ") + process_.errorString();
      return false;
    }
    // The launcher ends early when another program took the port first: then another port.
    const bool serving = QTest::qWaitFor([this] { return !running() || answers(); }, 60000);
    // The wait also ends when the process has exited, so running() has to tell serving from an
    // early end.
    if (serving && running()) return true;
    stop();
    port_ = 0;
  }
  error_ = QStringLiteral("the Firestore emulator did not serve; its log ends:\n") + logTail();
  return false;
}

bool FirestoreEmulatorProcess::stopWithData() {
  const QString folder = dir_.filePath(QStringLiteral("export-") + QString::number(++exports_));
  QDir().mkpath(folder);
  const QByteArray body =
      QJsonDocument(
          QJsonObject{
              {QStringLiteral("database"), QStringLiteral("projects/") + QLatin1String(kProject) +
                                               QStringLiteral("/databases/(default)")},
              {QStringLiteral("export_directory"), folder},
              {QStringLiteral("export_name"), QStringLiteral("firestore_export")}})
          .toJson(QJsonDocument::Compact);
  const QByteArray request = QByteArrayLiteral("POST /emulator/v1/projects/") + kProject +
                             ":export HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\n\r\n" + body;
  const QByteArray reply = exchange(port_, request, /*timeoutMs=*/30000);
  const QString metadata = folder + QStringLiteral("/firestore_export/") +
                           QStringLiteral("firestore_export.overall_export_metadata");
  // A 200 status alone is not enough: the next start() needs the metadata file, so it must exist
  // too.
  const bool exported = (reply.startsWith("HTTP/1.0 200") || reply.startsWith("HTTP/1.1 200")) &&
                        QFileInfo::exists(metadata);
  stop();
  if (!exported) {
    error_ = QStringLiteral("the emulator's export failed: ") + QString::fromUtf8(reply.left(500));
    return false;
  }
  // Reached only after a good export. After a failed one seed_ keeps its former value, and a later
  // start() uses the export before it, if there was one.
  seed_ = metadata;
  return true;
}

void FirestoreEmulatorProcess::stop() {
  if (!running()) return;
  // The script's "read" returns at end of input and it sends TERM to its group. If that has not
  // worked after 30 s, the group is killed by its negative id, which equals the shell's process id
  // because the child called setpgid(0, 0).
  process_.closeWriteChannel();
  if (!process_.waitForFinished(30000)) {
    ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
    (void)process_.waitForFinished(5000);
  }
}

}  // namespace vt::test
