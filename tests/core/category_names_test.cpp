/*
 * Checks how a category gets its label and how custom names are stored. A label is resolved from
 * the custom names first, then from the built-in table, and last falls back to the key itself.
 * Stored names are one preference per category, and loading gathers them into one JSON object.
 * Tests that touch preferences work in a temporary directory of their own, so they share no state.
 */
#include "core/services/category_names_service.h"
#include "core/utils/type_error.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using vt::CategoryNamesService;
using vt::Json;
using vt::SharedPreferences;

class CategoryNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void resolvesLabels_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("label");
    QTest::newRow("default") << "growth"
                             << "{}"
                             << "Cyber Cyan";
    QTest::newRow("custom") << "growth"
                            << R"({"growth": "Study"})"
                            << "Study";
    // An empty custom name counts as none, so the label falls back to the table.
    QTest::newRow("empty custom") << "growth"
                                  << R"({"growth": ""})"
                                  << "Cyber Cyan";
    QTest::newRow("managed sleep has no entry") << "_managed_sleep_"
                                                << "{}"
                                                << "_managed_sleep_";
    QTest::newRow("unknown key") << "mystery"
                                 << "{}"
                                 << "mystery";
    QTest::newRow("custom for unknown key") << "mystery"
                                            << R"({"mystery": "M"})"
                                            << "M";
    QTest::newRow("sleep") << "sleep"
                           << "{}"
                           << "Sleep";
  }
  void resolvesLabels() {
    QFETCH(QString, key);
    QFETCH(QString, custom);
    QFETCH(QString, label);
    QCOMPARE(CategoryNamesService::displayLabel(key, Json::parse(custom.toStdString())), label);
  }

  void listsNineCategoriesInOrder() {
    QStringList keys;
    for (const auto& c : CategoryNamesService::categories()) keys << c.key;
    QCOMPARE(keys, (QStringList{"impact_direct", "impact_indirect", "growth", "life",
                                "relationship", "dream", "dark_gray", "brown_mocha", "sleep"}));
  }

  void preferenceCopyRoundTrips() {
    QTemporaryDir dir;
    auto prefs = vt::test::wait(SharedPreferences::open(dir.filePath("prefs.json")));
    vt::test::wait(prefs->setString("categoryCustomName_growth", "Old"));
    Json names = {{"dream", "Vision"}, {"life", ""}};
    vt::test::wait(CategoryNamesService::saveAll(prefs, names));
    // Saving writes the names it is given, an empty one as empty text, not as a removed key. A
    // category that is not passed, here "growth", keeps its old value.
    QCOMPARE(prefs->getString("categoryCustomName_life").value_or("<absent>"), QString());
    QCOMPARE(prefs->getString("categoryCustomName_growth").value_or(""), QStringLiteral("Old"));
    // Table order, empty names left out.
    const Json loaded = vt::test::wait(CategoryNamesService::loadAll(prefs));
    // The dump shows the key order: "growth" comes before "dream" as in the table, although
    // "dream" was saved later and sorts first by alphabet.
    QCOMPARE(loaded.dump(), std::string(R"({"growth":"Old","dream":"Vision"})"));
  }

  void storedNonTextFailsLoad() {
    QTemporaryDir dir;
    {
      // The inner scope closes the file before the preferences are opened from it.
      QFile file(dir.filePath("prefs.json"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(R"({"categoryCustomName_life": 5})");
    }
    auto prefs = vt::test::wait(SharedPreferences::open(dir.filePath("prefs.json")));
    // Opening accepts the number 5; the error comes when the names are loaded and text is
    // expected.
    QVERIFY_THROWS_EXCEPTION(vt::TypeError,
                             (void)vt::test::wait(CategoryNamesService::loadAll(prefs)));
  }
};

QTEST_GUILESS_MAIN(CategoryNamesTest)
#include "category_names_test.moc"
