// The calendar event payload with its fingerprint, and the export queue store.

#include "core/external_sync/external_sync_payload_mapper.h"
#include "core/external_sync/external_sync_queue_store.h"
#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "tests/composition/composition_tests.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>
#include <QTest>

using vt::DateTime;
using vt::ExternalSyncPayloadMapper;
using vt::Json;
using vt::PlannerTimeBlock;
using vt::test::wait;

namespace {

// A fixed half hour, 00:00 to 00:30 UTC, with a fixed id and priority, so blocks differ just in
// what a test passes.
PlannerTimeBlock block(QString title, QString category = QStringLiteral("growth"),
                       std::optional<QString> notes = std::nullopt) {
  PlannerTimeBlock b;
  b.blockId = QStringLiteral("blk-1");
  b.title = std::move(title);
  b.category = std::move(category);
  b.priority = 1;
  b.startAt = DateTime::utc(2026, 3, 10, 0);
  b.endAt = DateTime::utc(2026, 3, 10, 0, 30);
  b.status = QStringLiteral("planned");
  b.notes = std::move(notes);
  return b;
}

const ExternalSyncPayloadMapper& mapper() { return ExternalSyncPayloadMapper::instance(); }

}  // namespace

// The event JSON and the fingerprint text are both made from one draft, so trimming, cutting and
// the colour choice are settled in mapTimeBlockToDraft before either is built.
class PayloadMapperTest : public QObject {
  Q_OBJECT

 private slots:
  void textIsKeptIntactAndTheFingerprintIsExact() {
    // The outer blanks of title and notes are trimmed, while the inner newline, quotes, emoji and
    // tab stay.
    PlannerTimeBlock b = block(QStringLiteral("  줄 하나\n\"인용\" 🎉 Café\t끝  "),
                               QStringLiteral("growth"), QStringLiteral("  메모\n둘째 줄 "));
    // In the description the slash, quote and accented letter come back as they are. In dumped
    // JSON the quote gets a backslash and the letter stays raw UTF-8.
    b.blockId = QStringLiteral("blk-1/\"é");
    const auto draft = mapper().mapTimeBlockToDraft(b);
    QCOMPARE(draft.summary, QStringLiteral("줄 하나\n\"인용\" 🎉 Café\t끝"));
    const Json event = mapper().toGoogleEventJson(draft);
    QCOMPARE(QString::fromStdString(event["summary"].get<std::string>()), draft.summary);
    QCOMPARE(QString::fromStdString(event["description"].get<std::string>()),
             QStringLiteral("Created by Vantrel\nPlanner item: time_block:blk-1/\"é\n"
                            "Category: Growth\n\n메모\n둘째 줄"));
    // Comparing the dump rather than single values also fixes the order of the keys and the
    // absence of spaces.
    QCOMPARE(event["extendedProperties"].dump(),
             std::string("{\"private\":{\"vantrelBlockId\":\"blk-1/\\\"é\",\"vantrelCategory\":"
                         "\"growth\"}}"));
    QCOMPARE(event["start"].dump(),
             std::string(R"({"dateTime":"2026-03-10T00:00:00.000Z","timeZone":"UTC"})"));
    QCOMPARE(event["colorId"].get<std::string>(), std::string("7"));
    // The block id has no key here and reaches the fingerprint through the description. Status has
    // a key, so planned and done give different hashes below even with equal texts and times.
    QCOMPARE(mapper().payloadHashInput(draft),
             QStringLiteral("{\"summary\":\"줄 하나\\n\\\"인용\\\" 🎉 Café\\t끝\","
                            "\"description\":\"Created by Vantrel\\nPlanner item: "
                            "time_block:blk-1/\\\"é\\nCategory: Growth\\n\\n메모\\n둘째 줄\","
                            "\"colorId\":\"7\",\"start\":\"2026-03-10T00:00:00.000Z\","
                            "\"end\":\"2026-03-10T00:30:00.000Z\",\"status\":\"planned\","
                            "\"category\":\"growth\"}"));
    QCOMPARE(mapper().computePayloadHash(draft),
             QStringLiteral("681815d8d3b1b39222c9abd77197af439e93e8c4a67878847e793d2169a93f6a"));
    auto done = draft;
    done.status = QStringLiteral("done");
    QCOMPARE(mapper().computePayloadHash(done),
             QStringLiteral("24f3e10e099248381e304b3d7b5a7f6122a6bbac3261e928982b29754f86212a"));
    // A local start gives the same UTC texts and fingerprint.
    auto local = b;
    local.startAt = b.startAt.toLocal();
    QCOMPARE(mapper().computePayloadHash(mapper().mapTimeBlockToDraft(local)),
             mapper().computePayloadHash(draft));
  }

  // The limit is 500 QString units, which are UTF-16, and the emoji takes two. After 499 letters
  // it would fill units 500 and 501, so a plain cut would leave half a surrogate pair; the whole
  // emoji is dropped and 499 remain. After 498 letters it ends exactly at 500 and stays.
  void summaries_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("summary");
    // Trimming leaves nothing here, so a fallback title takes the place of an empty summary.
    QTest::newRow("blanks") << QStringLiteral(" \t\n ") << QStringLiteral("Untitled");
    QTest::newRow("600 letters") << QString(600, QLatin1Char('a'))
                                 << QString(500, QLatin1Char('a'));
    QTest::newRow("emoji across the cut")
        << QString(499, QLatin1Char('a')) + QStringLiteral("🎉b") << QString(499, QLatin1Char('a'));
    QTest::newRow("emoji before the cut") << QString(498, QLatin1Char('a')) + QStringLiteral("🎉b")
                                          << QString(498, QLatin1Char('a')) + QStringLiteral("🎉");
  }

  void summaries() {
    QFETCH(QString, title);
    QFETCH(QString, summary);
    QCOMPARE(mapper().mapTimeBlockToDraft(block(title)).summary, summary);
  }

  // Notes that are absent or blank add nothing, not even the blank line that separates notes from
  // the category. One letter is enough to bring in that separator.
  void descriptions_data() {
    QTest::addColumn<std::optional<QString>>("notes");
    QTest::addColumn<QString>("ending");
    QTest::newRow("no notes") << std::optional<QString>() << QStringLiteral("Category: Growth");
    QTest::newRow("blank notes") << std::optional<QString>(QStringLiteral("   "))
                                 << QStringLiteral("Category: Growth");
    QTest::newRow("one letter") << std::optional<QString>(QStringLiteral("x"))
                                << QStringLiteral("Category: Growth\n\nx");
  }

  void descriptions() {
    QFETCH(std::optional<QString>, notes);
    QFETCH(QString, ending);
    const auto draft = mapper().mapTimeBlockToDraft(block("T", "growth", notes));
    QVERIFY2(draft.description.endsWith(ending), qPrintable(draft.description));
    QVERIFY(!draft.description.endsWith(QLatin1Char('\n')) || ending.endsWith('\n'));
  }

  // The label goes into the description, the colour id into the event and the fingerprint. The
  // plain sleep name and the two with underscores share colour 1 and the label Sleep.
  void categories_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("colorId");  // empty: none
    QTest::addColumn<QString>("label");
    QTest::newRow("impact_direct") << "impact_direct"
                                   << "6"
                                   << "Direct Impact";
    QTest::newRow("impact_indirect") << "impact_indirect"
                                     << "3"
                                     << "Indirect Impact";
    QTest::newRow("growth") << "growth"
                            << "7"
                            << "Growth";
    QTest::newRow("life") << "life"
                          << "2"
                          << "Life";
    QTest::newRow("relationship") << "relationship"
                                  << "9"
                                  << "Relationship";
    QTest::newRow("dream") << "dream"
                           << "4"
                           << "Dream";
    QTest::newRow("dark_gray") << "dark_gray"
                               << "8"
                               << "Dark Gray";
    QTest::newRow("brown_mocha") << "brown_mocha"
                                 << "5"
                                 << "Brown Mocha";
    QTest::newRow("sleep") << "sleep"
                           << "1"
                           << "Sleep";
    QTest::newRow("managed sleep") << "_managed_sleep_"
                                   << "1"
                                   << "Sleep";
    QTest::newRow("auto sleep") << "_auto_sleep_"
                                << "1"
                                << "Sleep";
    // The lookup is case-sensitive: Growth with a capital isn't growth, so it falls to the label
    // Other and gets no colour.
    QTest::newRow("unknown") << "Growth"
                             << ""
                             << "Other";
  }

  void categories() {
    QFETCH(QString, category);
    QFETCH(QString, colorId);
    QFETCH(QString, label);
    QCOMPARE(ExternalSyncPayloadMapper::categoryLabel(category), label);
    const auto draft = mapper().mapTimeBlockToDraft(block("T", category));
    const Json event = mapper().toGoogleEventJson(draft);
    const std::string input = mapper().payloadHashInput(draft).toStdString();
    // Without a colour the event leaves the key out, while the fingerprint input keeps it with an
    // explicit null. The input thus has the same keys with or without a colour.
    if (colorId.isEmpty()) {
      QVERIFY(!draft.colorId);
      QVERIFY(!event.contains("colorId"));
      QVERIFY2(input.find(R"("colorId":null)") != std::string::npos, input.c_str());
    } else {
      QCOMPARE(draft.colorId, std::optional<QString>(colorId));
      QCOMPARE(QString::fromStdString(event["colorId"].get<std::string>()), colorId);
    }
  }

  // The external id and the stored hash are results of syncing. If they fed the fingerprint,
  // saving them on the block would change it and the block would look edited.
  void fingerprintIgnoresTheEventId() {
    auto b = block("T");
    const QString before = mapper().computePayloadHash(mapper().mapTimeBlockToDraft(b));
    b.externalEventId = QStringLiteral("evt");
    b.syncHash = QStringLiteral("old");
    QCOMPARE(mapper().computePayloadHash(mapper().mapTimeBlockToDraft(b)), before);
    QCOMPARE(before.size(), 64);
  }
};

// Each test opens a database in its own temporary folder. The folder is declared before the
// database and the store, and locals are destroyed in reverse order, so its removal comes last.
class QueueStoreTest : public QObject {
  Q_OBJECT

 private slots:
  // The queue holds one row per block id: a second enqueue rewrites the operation and the time in
  // the waiting row, and leaves the attempt count and last error as the failures set them.
  void enqueueReplacesOperationAndTimeAndKeepsAttempts() {
    QTemporaryDir dir;
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
    vt::ExternalSyncQueueStore store(db);
    const DateTime t0 = DateTime::utc(2026, 3, 9, 10);
    wait(store.enqueue("b1", t0, "upsert"));
    for (int i = 0; i < 3; ++i) wait(store.recordFailure("b1", QStringLiteral("HTTP 500")));
    // The later instant goes in as a local time and must come out as UTC text: 10:00:00 plus 5
    // seconds is stored as 10:00:05.000Z in every zone.
    wait(store.enqueue("b1", t0.addSeconds(5).toLocal(), "delete"));
    const auto rows = wait(store.peekBatch());
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].operation, QStringLiteral("delete"));
    QCOMPARE(rows[0].enqueuedAt, QStringLiteral("2026-03-09T10:00:05.000Z"));
    QCOMPARE(rows[0].attempts, std::int64_t(3));
    QCOMPARE(rows[0].lastError, std::optional<QString>(QStringLiteral("HTTP 500")));
  }

  // Recording a failure for an id with no row, or removing it, neither throws nor inserts one. The
  // second half shows that remove takes one id and spares the other, while clearAll empties the
  // queue.
  void missingRowsAreLeftAlone() {
    QTemporaryDir dir;
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
    vt::ExternalSyncQueueStore store(db);
    wait(store.recordFailure("none", "x"));
    wait(store.remove("none"));
    QVERIFY(wait(store.peekBatch()).empty());
    wait(store.enqueue("b1", DateTime::utc(2026, 3, 9), "upsert"));
    wait(store.enqueue("b2", DateTime::utc(2026, 3, 9), "upsert"));
    wait(store.remove("b1"));
    QCOMPARE(wait(store.peekBatch()).size(), std::size_t(1));
    wait(store.clearAll());
    QVERIFY(wait(store.peekBatch()).empty());
  }

  // 250 rows are queued and a batch without arguments returns 200, oldest first. Row bN is queued
  // N seconds after t0, so the batch runs from b0 to b199, and b200 to b249 wait.
  void peekBatchGivesTheOldest200() {
    QTemporaryDir dir;
    auto db = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
    vt::ExternalSyncQueueStore store(db);
    const DateTime t0 = DateTime::utc(2026, 3, 9);
    // Enqueued newest first, so the order comes from the times, not the insertion.
    for (int i = 249; i >= 0; --i)
      wait(store.enqueue(QStringLiteral("b%1").arg(i), t0.addSeconds(i), "upsert"));
    const auto rows = wait(store.peekBatch());
    QCOMPARE(rows.size(), std::size_t(200));
    QCOMPARE(rows.front().blockId, QStringLiteral("b0"));
    QCOMPARE(rows.back().blockId, QStringLiteral("b199"));
  }
};

// Each suite object lives in its own block, so the first is destroyed before the second is built.
// The summed results are zero when both suites pass.
int runExternalSyncTests(int argc, char** argv) {
  int failures = 0;
  {
    PayloadMapperTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    QueueStoreTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  return failures;
}

#include "external_sync_test.moc"
