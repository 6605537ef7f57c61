/*
 * Runs Qt Test cases against a real database file to check that a weekly template search reflects
 * what is stored, whoever stored it. Each case builds a new fixture, which saves two weeks through
 * the store, and then searches by a piece of text. The first case searches once before a write and
 * twice after it, with the write coming from a table row of functions. The second checks how far a
 * matching record is cut down.
 */
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using vt::AppDatabase;
using vt::DateTime;
using vt::Json;
using vt::LocalPlannerRepository;
using vt::LocalWeeklyTemplatesCompanion;
using vt::test::wait;
using Templates = vt::LocalWeeklyTemplatesTable;

namespace {

// The literal keys "2026-03-02" and "2026-03-09" used below are these two dates, so they must
// change together.
const DateTime kWeek = DateTime::local(2026, 3, 2);
const DateTime kOtherWeek = DateTime::local(2026, 3, 9);

vt::SectionRows rowsOf(const char* text) { return {Json{{"text", text}, {"status", "none"}}}; }

// Builds the whole data column of a template row, for writes that go straight to the table. The
// rows carry no status, which is enough because found() reads only the text.
QString dataWith(const char* text) {
  return QString::fromStdString(Json{{"dontForget", Json::array({Json{{"text", text}}})}}.dump());
}

// A fresh database file with a store on it and two weeks holding "ab".
struct Fixture {
  // Members are built in this order and destroyed in reverse. The directory therefore exists
  // before the database opens in it, and outlives both the store and the connection.
  QTemporaryDir dir;
  QString path = dir.filePath("vantrel.sqlite");
  std::shared_ptr<AppDatabase> database =
      std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(path));
  AppDatabase& db = *database;
  LocalPlannerRepository repo{database};

  Fixture() {
    wait(repo.saveWeeklyTemplateSection(rowsOf("old ab"), "dontForget", kWeek));
    wait(repo.saveWeeklyTemplateSection(rowsOf("kept ab"), "dontForget", kOtherWeek));
  }

  // "week key: section = text" for each row of the records that hold `needle`.
  QStringList found(const QString& needle) {
    QStringList lines;
    for (const auto& [key, record] : wait(repo.getWeeklyTemplatesMatching(needle))) {
      for (const auto& [field, value] : record.items()) {
        // Fields that aren't arrays, such as weekKey, hold no rows and are skipped.
        if (!value.is_array()) continue;
        for (const Json& row : value) {
          lines << key + QStringLiteral(": ") + QString::fromStdString(field) +
                       QStringLiteral(" = ") +
                       QString::fromStdString(row.value("text", std::string()));
        }
      }
    }
    return lines;
  }
};

using Writer = std::function<void(Fixture&)>;

}  // namespace

Q_DECLARE_METATYPE(Writer)

// The local store's copy of the decoded weekly templates stays exact after a write from any
// source once a search has loaded it.
class LocalTemplateSearchIndexTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this first and then runs the function of the same name once per row. The column
  // names must match the QFETCH variables there.
  void writesAreSeenByTheNextSearch_data() {
    QTest::addColumn<Writer>("write");
    QTest::addColumn<QStringList>("expected");
    const QString kept = QStringLiteral("2026-03-09: dontForget = kept ab");
    QTest::newRow("through the store") << Writer([](Fixture& f) {
      wait(f.repo.saveWeeklyTemplateSection(rowsOf("new ab"), "dontForget", kWeek));
    }) << QStringList{"2026-03-02: dontForget = new ab", kept};
    QTest::newRow("through another store")
        << Writer([](Fixture& f) {
             // A second store on the same database object writes a different section, so the week
             // must keep "old ab" and gain "other ab".
             LocalPlannerRepository other(f.database);
             wait(other.saveWeeklyTemplateSection(rowsOf("other ab"), "weeklyMeeting", kWeek));
           })
        << QStringList{"2026-03-02: dontForget = old ab", "2026-03-02: weeklyMeeting = other ab",
                       kept};
    QTest::newRow("a row update on the connection") << Writer([](Fixture& f) {
      // No store takes part in this write. The new text lacks "ab", so the week must drop out of
      // the results.
      wait(f.db.update(f.db.localWeeklyTemplates(),
                       LocalWeeklyTemplatesCompanion{.data = dataWith("no match")},
                       Templates::id == QStringLiteral("2026-03-02")));
    }) << QStringList{kept};
    QTest::newRow("a row removal on the connection") << Writer([](Fixture& f) {
      wait(f.db.remove(f.db.localWeeklyTemplates(), Templates::id == QStringLiteral("2026-03-09")));
    }) << QStringList{"2026-03-02: dontForget = old ab"};
    QTest::newRow("another connection") << Writer([](Fixture& f) {
      // This write bypasses f.db entirely, covering both a new week and a changed one.
      AppDatabase second(AppDatabase::openConnectionAt(f.path));
      wait(second.insert(second.localWeeklyTemplates(),
                         LocalWeeklyTemplatesCompanion::insert("2026-03-16", "2026-03-16", "c", "u",
                                                               dataWith("second ab"))));
      wait(second.update(second.localWeeklyTemplates(),
                         LocalWeeklyTemplatesCompanion{.data = dataWith("changed ab")},
                         Templates::id == QStringLiteral("2026-03-02")));
      wait(second.close());
    })
                                        << QStringList{"2026-03-02: dontForget = changed ab", kept,
                                                       "2026-03-16: dontForget = second ab"};
  }
  void writesAreSeenByTheNextSearch() {
    QFETCH(Writer, write);
    QFETCH(QStringList, expected);
    Fixture f;
    // This search must come before the write, so that the write meets a copy that is already
    // loaded.
    QCOMPARE(f.found("ab"),
             QStringList({"2026-03-02: dontForget = old ab", "2026-03-09: dontForget = kept ab"}));
    write(f);
    QCOMPARE(f.found("ab"), expected);
    // And the search after it, served from the copy.
    QCOMPARE(f.found("ab"), expected);
  }

  // Only the rows that hold the needle come back, and records without one not at all.
  void recordsAreReducedToTheirMatchingRows() {
    Fixture f;
    vt::SectionRows meeting = rowsOf("Plan the week");
    meeting.push_back(Json{{"text", "lunch"}, {"status", "none"}});
    meeting.push_back(Json{{"text", "PLAN review"}, {"status", "done"}});
    // Joined end to end, this text and the next give "xabx", which contains "xab", though neither
    // does alone.
    meeting.push_back(Json{{"text", "xa"}, {"status", "none"}});
    meeting.push_back(Json{{"text", "bx"}, {"status", "none"}});
    wait(f.repo.saveWeeklyTemplateSection(meeting, "weeklyMeeting", kWeek));
    // The needle across two texts is in neither.
    QCOMPARE(f.found("xab"), QStringList());
    // The lower-case needle must match both "Plan" and "PLAN", so case is ignored.
    const vt::WeeklyTemplates got = wait(f.repo.getWeeklyTemplatesMatching("plan"));
    QCOMPARE(got.size(), std::size_t(1));
    const Json& record = got.at(QStringLiteral("2026-03-02"));
    QCOMPARE(record.value("weekKey", std::string()), std::string("2026-03-02"));
    // That week's "old ab" doesn't match, so its section is left out altogether and not returned
    // as an empty array.
    QVERIFY(!record.contains("dontForget"));
    // Comparing the dumped text also fixes the row order and the key order, text before status.
    QCOMPARE(record.at("weeklyMeeting").dump(),
             std::string(R"([{"text":"Plan the week","status":"none"},)"
                         R"({"text":"PLAN review","status":"done"}])"));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  LocalTemplateSearchIndexTest test;
  // The result is zero only if no test failed, and it becomes the exit status.
  return QTest::qExec(&test, argc, argv);
}

#include "local_template_search_index_test.moc"
