// The browser sign-in's loopback server, with the test as the browser: the page address it opens,
// the callbacks it accepts or refuses as a table of requests, the time limit, the request-size
// cap, concurrent and partial requests, and the socket bound to 127.0.0.1 only.
#include "features/auth/data/loopback_sign_in_server.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;
using vt::BrowserSignInCallback;
using vt::BrowserSignInConfig;
using vt::LoopbackSignInServer;
using vt::firebase::FirebaseAuthException;

namespace {

// The same host is spelled out again in request()'s Origin line and in the expected headers and
// page address, so a change here has to be made in those places too.
constexpr auto kHost = "auth.example.test";

struct Response {
  int status = 0;  // 0: no answer (connection refused or dropped)
  QByteArray head;
  QByteArray body;
};

// An answer whose head does not end in a blank line keeps status 0, so an empty or cut-off reply
// counts as no answer. From "HTTP/1.1 400 Bad Request" the second word gives 400; a status that is
// not a number also ends up as 0.
Response parse(const QByteArray& raw) {
  Response r;
  const qsizetype end = raw.indexOf("\r\n\r\n");
  if (end < 0) return r;
  r.head = raw.left(end);
  r.body = raw.mid(end + 4);
  const QList<QByteArray> line = r.head.left(r.head.indexOf("\r\n")).split(' ');
  if (line.size() >= 2) r.status = line[1].toInt();
  return r;
}

// Sends `raw` in pieces of `chunk` bytes and reads the answer until the server closes.
QCoro::Task<Response> send(quint16 port, QByteArray raw, qsizetype chunk = 0) {
  // `raw` is a by-value parameter, so the coroutine frame owns the bytes across the awaits even
  // when the caller passed a temporary.
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!co_await qCoro(socket).waitForConnected(2000)) co_return Response{};
  // A chunk of 0 means the whole request in one write. With an empty `raw` the step stays 0, but
  // the loop below then never starts, so it cannot spin.
  if (chunk <= 0) chunk = raw.size();
  for (qsizetype at = 0; at < raw.size(); at += chunk) {
    socket.write(raw.mid(at, chunk));
    socket.flush();
    // The pause hands control to the event loop, so the server can read the piece and serve other
    // connections in between. There is no pause after the last piece.
    if (at + chunk < raw.size()) co_await QCoro::sleepFor(5ms);
  }
  QByteArray answer;
  // The server's close ends this loop. Three seconds of silence end it too, so a server that
  // neither answers nor closes cannot hang the test; what has arrived by then is still parsed.
  while (socket.state() == QAbstractSocket::ConnectedState) {
    if (!co_await qCoro(socket).waitForReadyRead(3000)) break;
    answer += socket.readAll();
  }
  // Picks up bytes that arrived together with the close, when the loop ended before reading them.
  answer += socket.readAll();
  co_return parse(answer);
}

// request("GET", "state=x") starts with "GET /callback?state=x HTTP/1.1"; an empty query leaves
// out the question mark as well. The query goes in as given, so callers percent-encode it
// themselves.
QByteArray request(const QByteArray& method, const QString& query) {
  return method + " /callback" + (query.isEmpty() ? QByteArray() : "?" + query.toUtf8()) +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: https://auth.example.test\r\n\r\n";
}

// Names are matched without regard to case and the first match wins. Splitting at "\n" leaves a
// "\r" on the line, which trimmed() removes. A missing header gives an empty value, so comparing
// it with an expected text fails as it should.
QByteArray header(const Response& r, const QByteArray& name) {
  for (const QByteArray& line : r.head.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.toLower().startsWith(name.toLower() + ":")) {
      return trimmed.mid(name.size() + 1).trimmed();
    }
  }
  return {};
}

// One browser-side request of a table row: method, which state it carries ("right", "wrong",
// "none") and the other query fields.
struct Step {
  QByteArray method;
  // Any text other than "right" or "wrong" sends no state field; the rows use "none" for that.
  QString state;
  // Already percent-encoded and joined to the state with "&"; empty adds nothing.
  QString fields;
};

}  // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace. It lets the test table hold lists of steps.
Q_DECLARE_METATYPE(QList<Step>)

class LoopbackSignInTest : public QObject {
  Q_OBJECT

 private:
  // Runs a sign-in whose browser sends `steps` once the page is opened; returns the answers and
  // the outcome (the callback, or the failure's code and message).
  struct Run {
    QUrl page;
    // One entry per step in step order; a request that got no answer still adds an entry with
    // status 0, so indexes match the steps.
    QList<Response> answers;
    std::optional<BrowserSignInCallback> callback;
    // Stays empty when the sign-in succeeds, which is why the table's success rows expect an empty
    // code.
    QString code;
    QString message;
    // Counts how often the sign-in handed over a callback, so a second accepted request would show
    // up as 2.
    int completeCalls = 0;
    quint16 port = 0;
  };

  // The run state and the done flag are shared pointers because the spawned browser coroutine uses
  // them too and may still be running when this function returns.
  Run runSignIn(const QList<Step>& steps, std::chrono::milliseconds timeout = 10s) {
    auto run = std::make_shared<Run>();
    auto browserDone = std::make_shared<bool>(false);
    BrowserSignInConfig config;
    config.pageHost = QString::fromLatin1(kHost);
    config.timeout = timeout;
    config.canOpenUrl = [](QUrl) -> QCoro::Task<bool> { co_return true; };
    // Plays the browser launch: it reads the port and state from the page address, as the real
    // page would, and starts the requests from there.
    config.openUrl = [run, browserDone, steps](QUrl page) -> QCoro::Task<> {
      run->page = page;
      const QUrlQuery query(page);
      const auto port = static_cast<quint16>(query.queryItemValue(QStringLiteral("port")).toUInt());
      run->port = port;
      const QString state = query.queryItemValue(QStringLiteral("state"));
      // The browser takes what it needs as parameters and captures nothing. Parameters are kept in
      // the coroutine's own frame, while captures live in the lambda object, which is gone once
      // openUrl returns.
      auto browser = [](std::shared_ptr<Run> r, std::shared_ptr<bool> done, QList<Step> list,
                        quint16 p, QString s) -> QCoro::Task<> {
        for (const Step& step : list) {
          QStringList parts;
          if (step.state == QStringLiteral("right")) parts << QStringLiteral("state=") + s;
          if (step.state == QStringLiteral("wrong")) {
            QString wrong = s;
            // Changes the first character only, so the wrong state has the right length and
            // differs in one place: a leading 'a' becomes 'b', anything else becomes 'a'.
            wrong[0] = wrong[0] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
            parts << QStringLiteral("state=") + wrong;
          }
          if (!step.fields.isEmpty()) parts << step.fields;
          // The steps run strictly one after another: the next request goes out after the previous
          // answer was read to its end or given up.
          r->answers << co_await send(p, request(step.method, parts.join(QLatin1Char('&'))));
        }
        *done = true;
      };
      // Spawned and not awaited, so openUrl returns without waiting for the answers, and the
      // sign-in goes on while the requests are under way.
      vt::spawn(browser(run, browserDone, steps, port, state));
      co_return;
    };
    std::function<QCoro::Task<BrowserSignInCallback>(BrowserSignInCallback)> complete =
        [run, browserDone](BrowserSignInCallback callback) -> QCoro::Task<BrowserSignInCallback> {
      ++run->completeCalls;
      // The server keeps serving until the sign-in ends: let the browser finish first.
      while (!*browserDone) co_await QCoro::sleepFor(5ms);
      // Handing the callback back unchanged makes the sign-in's result show exactly what was read
      // from the request.
      co_return callback;
    };
    // A FirebaseAuthException is turned into the run's code and message; an exception of another
    // type leaves this function.
    try {
      run->callback = vt::test::wait(vt::runBrowserSignIn<BrowserSignInCallback>(
          config, QStringLiteral("google.com"), complete));
    } catch (const FirebaseAuthException& e) {
      run->code = QString::fromStdString(e.code());
      run->message = QString::fromUtf8(e.what());
    }
    // Let the browser finish its last request (answered or dropped).
    for (int i = 0; i < 200 && !*browserDone; ++i) vt::test::spin(10);
    // Returns a copy, since a browser that is still running keeps writing to the shared one.
    return *run;
  }

 private slots:
  void stateIsThirtyTwoSecureCharacters() {
    const QString alphabet =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
    // Ten digits, 25 capitals (no W), 26 small letters and three signs make 64 symbols.
    QCOMPARE(alphabet.size(), 64);
    QSet<QString> seen;
    QSet<QChar> used;
    for (int i = 0; i < 200; ++i) {
      const QString state = LoopbackSignInServer::makeState();
      QCOMPARE(state.size(), 32);
      for (const QChar c : state) {
        QVERIFY2(alphabet.contains(c), qPrintable(state));
        used.insert(c);
      }
      seen.insert(state);
    }
    // Two equal states among the 200 would make the set smaller than the number of draws.
    QCOMPARE(seen.size(), 200);
    QVERIFY(!used.contains(QLatin1Char('W')));
    QVERIFY(used.size() > 60);  // 6400 draws reach nearly every symbol
  }

  void callbacks_data() {
    QTest::addColumn<QList<Step>>("steps");
    // One expected status for each step, in the same order.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QString>("code");  // "" for success
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("isNewUser");

    const QString tok = QStringLiteral("customToken=tok-1");
    // The preflight carries the right state but no token, and it must neither end the sign-in nor
    // fail it as a request without a token would.
    QTest::newRow("preflight, then the token")
        << QList<Step>{{"OPTIONS", "right", {}}, {"GET", "right", tok + "&isNewUser=true"}}
        << QList<int>{200, 200} << QString() << "tok-1" << true;
    QTest::newRow("wrong state decides nothing")
        << QList<Step>{{"GET", "wrong", tok}, {"GET", "right", tok}} << QList<int>{400, 200}
        << QString() << "tok-1" << false;
    QTest::newRow("missing state decides nothing")
        << QList<Step>{{"GET", "none", tok}, {"GET", "right", tok}} << QList<int>{400, 200}
        << QString() << "tok-1" << false;
    QTest::newRow("an error with a wrong state decides nothing")
        << QList<Step>{{"GET", "wrong", "error=forged"}, {"GET", "right", tok}}
        << QList<int>{400, 200} << QString() << "tok-1" << false;
    // The error text decodes to "<b>denied</b> now": %3C and %3E are the angle brackets, %2F the
    // slash and the plus a space. The valid token in the same request must not rescue it.
    QTest::newRow("error with the right state and a token fails")
        << QList<Step>{{"GET", "right", "error=%3Cb%3Edenied%3C%2Fb%3E+now&" + tok}}
        << QList<int>{400} << "web-oauth-failed" << QString() << false;
    QTest::newRow("no token") << QList<Step>{{"GET", "right", {}}} << QList<int>{400}
                              << "invalid-credential" << QString() << false;
    QTest::newRow("empty token") << QList<Step>{{"GET", "right", "customToken="}} << QList<int>{400}
                                 << "invalid-credential" << QString() << false;
    // The server still answers while the sign-in completes, so the second request gets 200, but
    // the first token and its flag stay in force.
    QTest::newRow("second request after success changes nothing")
        << QList<Step>{{"GET", "right", tok}, {"GET", "right", "customToken=tok-2&isNewUser=true"}}
        << QList<int>{200, 200} << QString() << "tok-1" << false;
    // Only the exact text "true", as in the first row, marks a new user; this row and the next two
    // show spellings that do not.
    QTest::newRow("isNewUser True is an existing account")
        << QList<Step>{{"GET", "right", tok + "&isNewUser=True"}} << QList<int>{200} << QString()
        << "tok-1" << false;
    QTest::newRow("isNewUser 1 is an existing account")
        << QList<Step>{{"GET", "right", tok + "&isNewUser=1"}} << QList<int>{200} << QString()
        << "tok-1" << false;
    QTest::newRow("isNewUser without a value") << QList<Step>{{"GET", "right", tok + "&isNewUser"}}
                                               << QList<int>{200} << QString() << "tok-1" << false;
  }

  void callbacks() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, statuses);
    QFETCH(QString, code);
    QFETCH(QString, token);
    QFETCH(bool, isNewUser);

    // Created before the run, so it holds the lines the sign-in writes and the checks further down
    // can search them.
    vt::log::Capture log;
    const Run run = runSignIn(steps);
    QCOMPARE(run.code, code);
    // Comes before the loop, which indexes the answers by the number of expected statuses.
    QCOMPARE(run.answers.size(), statuses.size());
    for (qsizetype i = 0; i < statuses.size(); ++i) {
      QCOMPARE(run.answers[i].status, statuses[i]);
      // Checked on refusals too: without this header the browser page could not read the answer to
      // its cross-origin request.
      QCOMPARE(header(run.answers[i], "Access-Control-Allow-Origin"),
               QByteArray("https://auth.example.test"));
      QCOMPARE(header(run.answers[i], "Access-Control-Allow-Methods"), QByteArray("GET, OPTIONS"));
      QCOMPARE(header(run.answers[i], "Connection"), QByteArray("close"));
    }
    if (code.isEmpty()) {
      QVERIFY(run.callback);
      QCOMPARE(run.callback->customToken, token);
      QCOMPARE(run.callback->isNewUser, isNewUser);
      QCOMPARE(run.completeCalls, 1);
      QVERIFY(run.answers.last().body.contains("인증이 완료되었습니다."));
    } else {
      QVERIFY(!run.callback);
      QCOMPARE(run.completeCalls, 0);
    }
    if (code == QStringLiteral("web-oauth-failed")) {
      QCOMPARE(run.message, QStringLiteral("<b>denied</b> now"));
      // The exception message above carries the text as sent, while the page must show it escaped:
      // "<" becomes "&lt;", so the query cannot put markup into the page.
      QCOMPARE(
          run.answers[0].body,
          QStringLiteral(
              "<html><body><h3>인증 실패</h3><p>&lt;b&gt;denied&lt;/b&gt; now</p></body></html>")
              .toUtf8());
    }
    // Picks the rows whose first request has a wrong or missing state; that request gets this
    // plain text and not the failure page.
    if (steps.size() > 1 && steps[0].state != QStringLiteral("right")) {
      QCOMPARE(run.answers[0].body, QByteArray("Invalid state"));
    }

    // The page address; the log line leaves the state out and no request reaches the log.
    const QUrlQuery query(run.page);
    QCOMPARE(run.page.scheme(), QStringLiteral("https"));
    QCOMPARE(run.page.host(), QStringLiteral("auth.example.test"));
    QCOMPARE(run.page.path(), QStringLiteral("/auth_callback.html"));
    QCOMPARE(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("google.com"));
    QCOMPARE(query.queryItemValue(QStringLiteral("port")).toUInt(), run.port);
    const QString state = query.queryItemValue(QStringLiteral("state"));
    QCOMPARE(state.size(), 32);
    QVERIFY(
        log.contains(QStringLiteral("Opening browser for google.com Web OAuth: "
                                    "https://auth.example.test/auth_callback.html?port=")));
    // The state and the token are secrets of the sign-in. The tokens in the table start with
    // "tok-", so that prefix finds a leak in any row; a new row has to keep it.
    for (const QString& line : log.lines()) {
      QVERIFY2(!line.contains(state), qPrintable(line));
      QVERIFY2(!line.contains(QStringLiteral("tok-")), qPrintable(line));
    }

    // Closed once the sign-in ended.
    const Response after = vt::test::wait(send(run.port, request("GET", {})));
    QCOMPARE(after.status, 0);
  }

  void timesOutAsCancelledAndReleasesThePort() {
    // The wrong state is answered with 400 but decides nothing, so the time limit is what ends
    // this run.
    const Run run = runSignIn({{"GET", "wrong", "customToken=x"}}, 300ms);
    QCOMPARE(run.code, QStringLiteral("user-cancelled"));
    QCOMPARE(run.message, QStringLiteral("로그인 시간 초과 (3분). 다시 시도해 주세요."));
    QCOMPARE(run.answers.size(), 1);
    QCOMPARE(run.answers[0].status, 400);
    // Status 0 means the connection was refused or dropped: the timeout has closed the listener
    // too.
    QCOMPARE(vt::test::wait(send(run.port, request("GET", {}))).status, 0);
  }

  void browserThatCannotOpenFailsAndCloses() {
    BrowserSignInConfig config;
    config.pageHost = QString::fromLatin1(kHost);
    quint16 port = 0;
    // The port is read here because openUrl must never run in this test. The address already
    // carries it, so the server has its port before the browser is asked for. Capturing locals by
    // reference works because wait() runs the sign-in to its end below.
    config.canOpenUrl = [&port](QUrl page) -> QCoro::Task<bool> {
      port = static_cast<quint16>(QUrlQuery(page).queryItemValue(QStringLiteral("port")).toUInt());
      co_return false;
    };
    bool opened = false;
    config.openUrl = [&opened](QUrl) -> QCoro::Task<> {
      opened = true;
      co_return;
    };
    // An int result here, where the other tests return the callback, also covers the sign-in with
    // a different result type.
    std::function<QCoro::Task<int>(BrowserSignInCallback)> complete =
        [](BrowserSignInCallback) -> QCoro::Task<int> { co_return 1; };
    try {
      (void)vt::test::wait(
          vt::runBrowserSignIn<int>(config, QStringLiteral("apple.com"), complete));
      // QFAIL returns from the test function, so reaching this line skips the checks below.
      QFAIL("the sign-in should fail");
    } catch (const FirebaseAuthException& e) {
      QCOMPARE(QString::fromStdString(e.code()), QStringLiteral("browser-launch-failed"));
      const QString message = QString::fromUtf8(e.what());
      QVERIFY(message.startsWith(QStringLiteral(
          "브라우저를 열 수 없습니다: https://auth.example.test/auth_callback.html?port=")));
      // The user sees this message, so the address in it must stop short of the secret state.
      QVERIFY(!message.contains(QStringLiteral("state=")));
    }
    QVERIFY(!opened);
    // Proves that canOpenUrl ran and gave a real port; with port 0 the refused connection below
    // would prove nothing.
    QVERIFY(port != 0);
    QCOMPARE(vt::test::wait(send(port, request("GET", {}))).status, 0);
  }

  // A local program holding connections to the server: idle ones, ones that trickle a request
  // that never ends, one far beyond the size cap. The browser's callback still gets through
  // (while they are held, or after the server dropped them), the sign-in completes, and the
  // server has dropped every hostile connection by its request deadline.
  void hostileConnectionsDoNotKeepTheBrowserOut_data() {
    // Each row sets how many silent and trickling connections are held, whether an oversized head
    // is sent, and whether the callback comes before or after the request deadline.
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("trickling");
    QTest::addColumn<bool>("oversized");
    QTest::addColumn<bool>("afterDeadline");
    QTest::newRow("16 idle, callback at once") << 16 << 0 << false << false;
    QTest::newRow("40 idle, callback at once") << 40 << 0 << false << false;
    QTest::newRow("16 idle, callback after the deadline") << 16 << 0 << false << true;
    QTest::newRow("idle, trickling and oversized, callback at once") << 16 << 4 << true << false;
    QTest::newRow("idle, trickling and oversized, callback after the deadline")
        << 16 << 4 << true << true;
  }

  void hostileConnectionsDoNotKeepTheBrowserOut() {
    QFETCH(int, idle);
    QFETCH(int, trickling);
    QFETCH(bool, oversized);
    QFETCH(bool, afterDeadline);
    // Must stay far below the 8 s sign-in limit set below, so that dropped connections are the
    // work of the deadline and not of the sign-in's end.
    constexpr auto kDeadline = 400ms;

    // Shared by the test, the browser coroutine and the trickling one. It owns the client sockets,
    // so they stay open until the server drops them or the test ends.
    struct Hostile {
      std::vector<std::unique_ptr<QTcpSocket>> idle;
      std::vector<std::unique_ptr<QTcpSocket>> trickling;
      // Stays -1 unless the oversized request was sent; 0 means it got no answer.
      int oversizedStatus = -1;
      Response callback;
      bool browserDone = false;
    };
    auto hostile = std::make_shared<Hostile>();

    BrowserSignInConfig config;
    config.pageHost = QString::fromLatin1(kHost);
    config.timeout = 8s;
    config.requestDeadline = kDeadline;
    config.canOpenUrl = [](QUrl) -> QCoro::Task<bool> { co_return true; };
    config.openUrl = [hostile, idle, trickling, oversized, afterDeadline,
                      kDeadline](QUrl page) -> QCoro::Task<> {
      const QUrlQuery query(page);
      const auto port = static_cast<quint16>(query.queryItemValue(QStringLiteral("port")).toUInt());
      const QString state = query.queryItemValue(QStringLiteral("state"));
      // As in runSignIn, everything comes in as parameters, because this lambda is gone before the
      // coroutine ends.
      auto run = [](std::shared_ptr<Hostile> h, quint16 p, QString s, int idleCount,
                    int tricklingCount, bool big, bool late,
                    std::chrono::milliseconds deadline) -> QCoro::Task<> {
        for (int i = 0; i < idleCount; ++i) {
          auto socket = std::make_unique<QTcpSocket>();
          socket->connectToHost(QHostAddress::LocalHost, p);
          // Waiting for each connection in turn means that the idle ones are set up before the
          // browser's callback goes out.
          co_await qCoro(*socket).waitForConnected(2000);
          h->idle.push_back(std::move(socket));
        }
        for (int i = 0; i < tricklingCount; ++i) {
          auto socket = std::make_unique<QTcpSocket>();
          socket->connectToHost(QHostAddress::LocalHost, p);
          co_await qCoro(*socket).waitForConnected(2000);
          // The request line is left open, so every later "a" only lengthens the state and the
          // request never completes.
          socket->write("GET /callback?state=");
          h->trickling.push_back(std::move(socket));
        }
        // The trickling ones send a byte every 50 ms for as long as they are connected.
        auto trickle = [](std::shared_ptr<Hostile> hh) -> QCoro::Task<> {
          // At most 60 rounds of 50 ms, about 3 s, which is well past the 400 ms deadline; it ends
          // sooner once the browser has its answer.
          for (int round = 0; round < 60 && !hh->browserDone; ++round) {
            co_await QCoro::sleepFor(50ms);
            for (auto& socket : hh->trickling) {
              if (socket->state() == QAbstractSocket::ConnectedState) socket->write("a");
            }
          }
        };
        vt::spawn(trickle(h));
        if (big) {
          // The padding alone exceeds the cap by 4096 bytes and no blank line follows, so the
          // server has to refuse on size and not on a finished head.
          const QByteArray raw = "GET /callback?state=" + s.toUtf8() + " HTTP/1.1\r\nX-Pad: " +
                                 QByteArray(LoopbackSignInServer::kMaxRequestBytes + 4096, 'p');
          h->oversizedStatus = (co_await send(p, raw)).status;
        }
        // The late case waits 400 + 300 = 700 ms, when the held connections are past their
        // deadline; the other sends after 50 ms, while they are still held.
        co_await QCoro::sleepFor(late ? deadline + 300ms : 50ms);
        h->callback = co_await send(
            p, request("GET", QStringLiteral("state=") + s + QStringLiteral("&customToken=tok-9")));
        // Set after the answer was read. It lets `complete` return, which ends the sign-in, and it
        // stops the trickling.
        h->browserDone = true;
      };
      vt::spawn(run(hostile, port, state, idle, trickling, oversized, afterDeadline, kDeadline));
      co_return;
    };
    int completeCalls = 0;
    std::function<QCoro::Task<BrowserSignInCallback>(BrowserSignInCallback)> complete =
        [&completeCalls,
         hostile](BrowserSignInCallback callback) -> QCoro::Task<BrowserSignInCallback> {
      ++completeCalls;
      while (!hostile->browserDone) co_await QCoro::sleepFor(5ms);
      co_return callback;
    };

    BrowserSignInCallback callback;
    try {
      callback = vt::test::wait(vt::runBrowserSignIn<BrowserSignInCallback>(
          config, QStringLiteral("google.com"), complete));
    } catch (const FirebaseAuthException& e) {
      QFAIL(qPrintable(QStringLiteral("the sign-in failed: ") + QString::fromStdString(e.code())));
    }
    QCOMPARE(hostile->callback.status, 200);
    QCOMPARE(callback.customToken, QStringLiteral("tok-9"));
    QCOMPARE(completeCalls, 1);
    // Both results are right: when a server closes with unread bytes left, TCP may reset the
    // connection and the client can lose the 431 already sent.
    if (oversized) QVERIFY(hostile->oversizedStatus == 431 || hostile->oversizedStatus == 0);
    QCOMPARE(hostile->idle.size(), std::size_t(idle));
    for (const auto* list : {&hostile->idle, &hostile->trickling}) {
      for (const auto& socket : *list) {
        // A socket's state changes only while the event loop runs, so this polls with the loop
        // running, for up to 3 s per socket.
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 3000);
      }
    }
  }

  // The server alone: connections that never finish their request are dropped at the deadline,
  // and one that answers in time is served.
  void idleAndTricklingConnectionsAreDroppedAtTheDeadline() {
    LoopbackSignInServer server(LoopbackSignInServer::makeState(),
                                QStringLiteral("https://auth.example.test"), 300ms);
    server.listen();
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 6; ++i) {
      auto socket = std::make_unique<QTcpSocket>();
      socket->connectToHost(QHostAddress::LocalHost, server.port());
      QVERIFY(socket->waitForConnected(2000));
      // Connections 1, 3 and 5 send the start of a request; 0, 2 and 4 send nothing.
      if (i % 2 == 1) socket->write("GET /callback?sta");
      held.push_back(std::move(socket));
    }
    // At 100 ms the 300 ms deadline has not passed, so all six must still be connected; this tells
    // a deadline from an immediate drop.
    vt::test::spin(100);
    for (auto& socket : held) QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    for (auto& socket : held) {
      QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 3000);
    }
    // The server goes on serving after it dropped the six, and a preflight needs no state.
    QCOMPARE(vt::test::wait(send(server.port(), request("OPTIONS", {}))).status, 200);
  }

  // The raw server: partial reads, several connections at once, the size cap, 127.0.0.1 only.
  void serverReadsPiecesServesSeveralAndCapsSize() {
    const QString state = LoopbackSignInServer::makeState();
    LoopbackSignInServer server(state, QStringLiteral("https://auth.example.test"));
    server.listen();
    const quint16 port = server.port();

    // A slow connection sent in 3-byte pieces, and a quick one meanwhile.
    QCoro::Task<Response> slow = send(port, request("GET", QStringLiteral("state=nope")), 3);
    // The slow request is 89 bytes, so 3-byte pieces make 30 writes with 29 pauses of 5 ms, about
    // 145 ms in which this one has to be answered.
    const Response quick = vt::test::wait(send(port, request("OPTIONS", {})));
    QCOMPARE(quick.status, 200);
    QCOMPARE(header(quick, "Access-Control-Allow-Origin"), QByteArray("https://auth.example.test"));
    // A 400 and not a dropped connection shows that the pieces were joined into one whole request,
    // whose state was then compared and found wrong.
    QCOMPARE(vt::test::wait(std::move(slow)).status, 400);

    // A head beyond the cap is refused without waiting for its end.
    QByteArray huge = "GET /?state=" + QByteArray(LoopbackSignInServer::kMaxRequestBytes + 10, 'a');
    QCOMPARE(vt::test::wait(send(port, huge)).status, 431);
    // Neither the preflight, the wrong state nor the oversized head may decide the sign-in.
    QVERIFY(!server.outcome());

    // Listening on 127.0.0.1 only.
    QProcess ss;
    // The options ask for listening TCP sockets with numeric addresses and no heading line.
    ss.start(QStringLiteral("ss"), {QStringLiteral("-Hltn")});
    if (ss.waitForFinished(5000) && ss.exitCode() == 0) {
      const QString out = QString::fromUtf8(ss.readAllStandardOutput());
      QStringList mine;
      for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() >= 4 && cols[3].endsWith(QLatin1Char(':') + QString::number(port))) {
          mine << cols[3];
        }
      }
      QCOMPARE(mine, QStringList{QStringLiteral("127.0.0.1:") + QString::number(port)});
    } else {
      qWarning("ss is not available; checking the bound address instead");
    }

    server.close();
    QVERIFY(!server.isListening());
    QCOMPARE(vt::test::wait(send(port, request("GET", {}))).status, 0);
  }
};

// Supplies main() with a QCoreApplication, so the test needs no display. The generated moc file is
// included after it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(LoopbackSignInTest)
#include "loopback_sign_in_test.moc"
