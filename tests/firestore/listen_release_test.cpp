// Where a stopped listener's documents are freed. A listener's view holds every document of its
// target (a whole collection of the mirror's); freeing it on the UI thread stalls the screens for
// tens of milliseconds at a sign-out. The global operator new and delete of this program count
// the frees per thread, so the test sees which thread let go of the view.

#include "platform/firebase/firestore/firestore.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

using namespace vt::firestore;
using vt::test::FakeFirestore;

namespace {

std::atomic<long> g_live{0};     // objects allocated and not yet freed
std::atomic<long> g_uiFrees{0};  // frees on the UI thread while counting
std::atomic<bool> g_counting{false};
std::atomic<QThread*> g_uiThread{nullptr};

void countFree() {
  g_live.fetch_sub(1, std::memory_order_relaxed);
  if (g_counting.load(std::memory_order_relaxed) &&
      QThread::currentThread() == g_uiThread.load(std::memory_order_relaxed)) {
    g_uiFrees.fetch_add(1, std::memory_order_relaxed);
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  g_live.fetch_add(1, std::memory_order_relaxed);
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p) g_live.fetch_add(1, std::memory_order_relaxed);
  return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  if (!p) return;
  countFree();
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

class ListenReleaseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { g_uiThread = QThread::currentThread(); }

  void stoppedListenerFreesItsDocumentsOffTheUiThread_data() {
    QTest::addColumn<bool>("failed");
    QTest::newRow("listener cancelled") << false;
    QTest::newRow("target removed by the service") << true;
  }

  // From the stop until three quarters of what the listener held are freed, the UI thread frees
  // few of them.
  void stoppedListenerFreesItsDocumentsOffTheUiThread() {
    QFETCH(bool, failed);
    constexpr int kDocuments = 3000;
    FakeFirestore fake;
    for (int i = 0; i < kDocuments; ++i) {
      fake.deliverChange(QStringLiteral("users/u1/timeBlocks/b%1").arg(i),
                         ValueMap{{"title", QStringLiteral("Block %1").arg(i)},
                                  {"startAtMs", i},
                                  {"status", "planned"}});
    }
    std::shared_ptr<Firestore> client = fake.client();
    const long before = g_live.load();
    std::size_t delivered = 0;
    bool ended = false;
    vt::Subscription subscription =
        client->collection("users/u1/timeBlocks")
            .snapshots()
            .listen([&](const QuerySnapshot& s) { delivered = s.size(); },
                    [&](std::exception_ptr) { ended = true; });
    QVERIFY(QTest::qWaitFor([&] { return delivered == std::size_t(kDocuments); }, 30'000));
    const long held = g_live.load() - before;
    QVERIFY2(held > kDocuments, qPrintable(QString::number(held)));

    g_uiFrees = 0;
    g_counting = true;
    if (failed) {
      fake.removeListenTargets(7, "denied");
      QVERIFY(QTest::qWaitFor([&] { return ended; }, 30'000));
    }
    subscription.cancel();
    const bool released =
        QTest::qWaitFor([&] { return g_live.load() - before < held / 4; }, 60'000);
    g_counting = false;
    QVERIFY2(released, qPrintable(QString::number(g_live.load() - before)));
    QVERIFY2(
        g_uiFrees.load() < held / 4,
        qPrintable(
            QStringLiteral("%1 of %2 freed on the UI thread").arg(g_uiFrees.load()).arg(held)));
  }
};

QTEST_GUILESS_MAIN(ListenReleaseTest)
#include "listen_release_test.moc"
