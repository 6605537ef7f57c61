/*
 * Runs a Node.js script as a child process and talks to it in lines of JSON: one command out, one
 * answer back. A signal handler gathers the output in buffer_ and cuts it into lines_, so an
 * answer can arrive only while the event loop runs, which waitForLine() sees to. The public
 * operations build a command and hand it to call(), which waits for the answer before it returns.
 */
#include "tests/interop/phone_client.h"

#include "platform/errors/error.h"

#include <QProcessEnvironment>
#include <QTest>

namespace vt::test {

PhoneClient::PhoneClient(const QString& script, const QString& nodeModules,
                         const QString& projectId) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("NODE_PATH"), nodeModules);
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // One read may bring half a line or several lines, so whatever follows the last newline stays in
  // buffer_ until a later read completes it.
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this]() {
    buffer_ += process_.readAllStandardOutput();
    for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n')) {
      lines_.push_back(buffer_.left(end));
      buffer_.remove(0, end + 1);
    }
  });
  process_.start(QStringLiteral("node"), {script, projectId});
  if (!process_.waitForStarted(10000)) {
    startError_ = QStringLiteral("Node.js does not start: ") + process_.errorString();
    return;
  }
  if (!waitForLine(30000)) {
    startError_ = QStringLiteral("the Node.js Firestore client does not answer (") + script +
                  QStringLiteral(", modules ") + nodeModules + QLatin1Char(')');
    return;
  }
  // The script's first line is dropped unread. Left in the queue, it would be taken for the answer
  // to the first command, and later answers would all be one behind.
  lines_.pop_front();
}

PhoneClient::~PhoneClient() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.closeWriteChannel();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

bool PhoneClient::waitForLine(int timeoutMs) {
  // The wait also ends early when the process stops, so a dead script does not cost the whole
  // timeout; success then still needs a queued line.
  return QTest::qWaitFor(
             [this] { return !lines_.empty() || process_.state() == QProcess::NotRunning; },
             timeoutMs) &&
         !lines_.empty();
}

Json PhoneClient::call(const Json& command) {
  if (!startError_.isEmpty()) throw Error(startError_.toStdString());
  process_.write(QByteArray::fromStdString(command.dump()) + '\n');
  if (!waitForLine(20000)) {
    throw Error("the Node.js client gave no answer to " + command.dump());
  }
  const QByteArray line = lines_.front();
  lines_.pop_front();
  Json answer = Json::parse(line.toStdString());
  if (!answer.value("ok", false)) {
    throw Error("the Node.js client failed " + command.dump() + ": " +
                answer.value("error", std::string("?")));
  }
  return answer;
}

void PhoneClient::set(const QString& path, const Json& data, bool merge) {
  (void)call(Json{{"op", "set"}, {"path", path.toStdString()}, {"data", data}, {"merge", merge}});
}

void PhoneClient::update(const QString& path, const Json& fields) {
  (void)call(Json{{"op", "update"}, {"path", path.toStdString()}, {"data", fields}});
}

void PhoneClient::remove(const QString& path) {
  (void)call(Json{{"op", "delete"}, {"path", path.toStdString()}});
}

PhoneClient::Stored PhoneClient::read(const QString& path) {
  const Json answer = call(Json{{"op", "wire"}, {"path", path.toStdString()}});
  Stored stored;
  stored.exists = answer.value("exists", false);
  for (const auto& [field, wire] : answer.at("fields").items()) {
    stored.fields << QString::fromStdString(field + ": " + wire.get<std::string>());
  }
  stored.fields.sort();
  return stored;
}

}  // namespace vt::test
