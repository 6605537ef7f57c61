/*
 * Checks that demo accounts are recognised by uid or e-mail, that personas are found by slug, and
 * how the persona table takes its accounts from a JSON file. The set-up writes a fixture to a
 * temporary directory and installs the table read from it, and the lookups then work on that
 * shared table. The tests for an absent file and for the shipped settings build tables of their
 * own without installing them.
 */
#include "features/demo/data/demo_personas.h"
#include "features/demo/data/demo_persona_table.h"
#include "platform/logging/log.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using vt::DemoPersonaTable;
using vt::Json;

namespace {

// The entries differ on purpose: one e-mail has capitals, "academic" has a number as uid and no
// e-mail, and "tester" is a slug that the table doesn't know.
const char* kFixture = R"({"personas": {
  "developer": {"email": "Developer@Demo.Test", "uid": "uidDeveloper000000000000000A"},
  "kr-developer": {"email": "kr-developer@demo.test", "uid": "uidKrDeveloper00000000000000"},
  "academic": {"uid": 7},
  "tester": {"email": "tester@demo.test", "uid": "uidTester"}
}})";

}  // namespace

class DemoPersonasTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile file(dir_.filePath("demo_personas.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
    // Closing writes out buffered text; without it the read by path on the next line could find an
    // incomplete file.
    file.close();
    DemoPersonaTable::install(DemoPersonaTable::fromConfigFile(file.fileName()));
  }

  void tellsDemoAccounts_data() {
    QTest::addColumn<QString>("email");  // "<none>": none
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("slug");  // empty: no persona
    // The uid alone decides here, although the e-mail given with it belongs to no persona.
    QTest::newRow("uid with other e-mail") << "someone@else.test"
                                           << "uidDeveloper000000000000000A"
                                           << "developer";
    QTest::newRow("e-mail in capitals") << "KR-DEVELOPER@DEMO.TEST"
                                        << "<none>"
                                        << "kr-developer";
    // E-mails are compared without regard to case but aren't trimmed, unlike slugs, which
    // demoPersonaForSlug trims.
    QTest::newRow("padded e-mail") << " kr-developer@demo.test"
                                   << "<none>"
                                   << "";
    QTest::newRow("neither") << "<none>"
                             << "<none>"
                             << "";
    QTest::newRow("uid compared exactly") << "<none>"
                                          << "UIDDEVELOPER000000000000000A"
                                          << "";
    // Personas without an account hold empty strings, so an empty e-mail or uid must not count as
    // equal to theirs.
    QTest::newRow("unconfigured persona matches no empty input") << ""
                                                                 << ""
                                                                 << "";
    QTest::newRow("slug outside the table") << "tester@demo.test"
                                            << "uidTester"
                                            << "";
  }
  void tellsDemoAccounts() {
    QFETCH(QString, email);
    QFETCH(QString, uid);
    QFETCH(QString, slug);
    // The marker keeps a missing value apart from an empty one, which has a row of its own.
    const auto e = email == "<none>" ? std::nullopt : std::optional<QString>(email);
    const auto u = uid == "<none>" ? std::nullopt : std::optional<QString>(uid);
    const auto persona = vt::demoPersonaForUidOrEmail(e, u);
    QCOMPARE(persona ? persona->slug : QString(), slug);
    QCOMPARE(vt::isDemoAccount(e, u), !slug.isEmpty());
  }

  void findsPersonasBySlug_data() {
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("displayName");  // empty: none
    QTest::newRow("trimmed and lower-cased") << "  Developer "
                                             << "The Developer";
    QTest::newRow("korean") << "kr-developer"
                            << "개발자";
    QTest::newRow("unknown") << "tester"
                             << "";
  }
  void findsPersonasBySlug() {
    QFETCH(QString, slug);
    QFETCH(QString, displayName);
    const auto persona = vt::demoPersonaForSlug(slug);
    QCOMPARE(persona ? persona->displayName : QString(), displayName);
    QVERIFY(!vt::demoPersonaForSlug(std::nullopt));
  }

  void keepsTableOrderAndLowerCasesEmails() {
    const auto table = DemoPersonaTable::current();
    // The file has four entries, yet the table has ten personas: the file only adds accounts to a
    // fixed, ordered set.
    QCOMPARE(table->personas().size(), std::size_t(10));
    QCOMPARE(table->personas()[0].slug, QStringLiteral("developer"));
    QCOMPARE(table->personas()[0].email, QStringLiteral("developer@demo.test"));
    QCOMPARE(table->personas()[9].slug, QStringLiteral("kr-freelancer"));
    QCOMPARE(table->personas()[9].displayName, QStringLiteral("프리랜서"));
    QCOMPARE(table->personas()[2].uid, QString());  // not a text in the file
  }

  void missingFileGivesTableWithoutAccounts() {
    // The capture has to exist before the table is read, or the logged message would be missed.
    vt::log::Capture capture;
    const auto table = DemoPersonaTable::fromConfigFile(dir_.filePath("absent.json"));
    QVERIFY(capture.contains("DemoPersonaTable: "));
    // An absent file isn't an error for the caller: the personas are still there, only without
    // e-mail and uid.
    for (const auto& p : table.personas()) QVERIFY(p.email.isEmpty() && p.uid.isEmpty());
  }

  void shippedSettingsConfigureEveryPersona() {
    const auto table = DemoPersonaTable::fromConfigFile(QStringLiteral(VT_SOURCE_DIR) +
                                                        "/config/demo_personas.json");
    for (const auto& p : table.personas()) {
      // The slug before the "@" ties each account to its own persona, so swapped entries would
      // fail. The slug is also the failure message, as the loop has no row names.
      QVERIFY2(p.email.startsWith(p.slug + "@"), qPrintable(p.slug));
      QVERIFY2(p.uid.size() == 28, qPrintable(p.slug));
    }
  }

 private:
  // The directory is a member so that it lasts through all tests; QTemporaryDir removes it when
  // destroyed.
  QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(DemoPersonasTest)
#include "demo_personas_test.moc"
