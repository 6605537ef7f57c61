// The home hub's rules without widgets: the layout numbers at the widths that matter, the display
// identity, the banner and failure texts, the link addresses, the menu rules on a fake clock, and
// the sample and sign-out flows over fake parts.
#include "core/services/url_launcher.h"
#include "core/utils/clock.h"
#include "features/home/application/account_display_identity.h"
#include "features/home/application/home_content.h"
#include "features/home/application/home_flows.h"
#include "features/home/application/home_layout.h"
#include "features/home/application/popup_menu_rules.h"
#include "platform/errors/error.h"
#include "tests/home/home_world.h"
#include "tests/support/wait.h"

#include <QTest>

using namespace vt;
using namespace vt::home;
using namespace Qt::Literals::StringLiterals;

// Lets an optional string be stored in a QVariant, which is how QTest carries the table columns
// declared with this type below.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Relies on the developer sample standing first in the list: the flow tests expect "developer" in
// the address they end on.
const InspirationSample& developerSample() { return inspirationSamples().front(); }

// Fake parts that record what the flow did.
struct FlowLog {
  // What the flow called, in order. The tests compare the whole list, so an extra, missing or
  // swapped call fails them.
  QStringList steps;
  // Empty means signed out, which is also the state a new log starts in.
  std::optional<firebase::AuthUser> user;
  // The reply to the confirmation. It starts as true, so a test that stops early for another
  // reason can't owe that to a refusal.
  bool answer = true;
  bool shown = true;
  // The sign-out replaces the page that started the flow (the auth gate drops the hub).
  bool signOutHides = false;
  std::optional<QString> signOutError;

  // The parts capture this log by pointer, so the log must outlive the flow that runs on them.
  // Because they read its fields when called, a field changed halfway through a flow is seen by
  // the later calls.
  SampleFlowParts sampleParts() {
    SampleFlowParts parts;
    parts.signedInUser = [this] { return user; };
    // Nothing is awaited inside, so the step is recorded and the answer given without a turn of
    // the event loop.
    parts.confirmSignOut = [this]() -> QCoro::Task<bool> {
      steps << QStringLiteral("confirm");
      co_return answer;
    };
    parts.signOut = signOut();
    parts.stillShown = [this] { return shown; };
    parts.go = [this](QString location) { steps << QStringLiteral("go:") + location; };
    return parts;
  }
  // There is no confirmation here: signing out from the menu does not ask. The sign-out itself is
  // the same fake as in the sample flow, with showMessage added to catch the failure text.
  SignOutFlowParts signOutParts() {
    SignOutFlowParts parts;
    parts.signOut = signOut();
    parts.stillShown = [this] { return shown; };
    parts.go = [this](QString location) { steps << QStringLiteral("go:") + location; };
    parts.showMessage = [this](QString text) { steps << QStringLiteral("message:") + text; };
    return parts;
  }
  // The order matters. The step is recorded first, so a failing sign-out leaves its trace too;
  // then the page is marked as gone; only then does the failure come.
  std::function<QCoro::Task<>()> signOut() {
    return [this]() -> QCoro::Task<> {
      steps << QStringLiteral("signOut");
      if (signOutHides) shown = false;
      if (signOutError) throw Error(signOutError->toStdString());
      // This co_return makes the lambda a coroutine, so the throw above is kept in the task and
      // reaches the flow where it awaits the sign-out.
      co_return;
    };
  }
};

firebase::AuthUser user(const QString& uid, const QString& email) {
  firebase::AuthUser u;
  u.uid = uid;
  u.email = email;
  return u;
}

}  // namespace

class HomeLogicTest : public QObject {
  Q_OBJECT

 private slots:
  // Has to run before the tests, since the sample flow rows for the demo account count on this
  // persona being known.
  void initTestCase() { test::installHomeDemoPersona(); }

  // Expected numbers follow from a gap of 10 and an upper limit of 200 on the card width: 300
  // gives (300 - 10) / 2 = 145, 750 gives (750 - 30) / 4 = 180, and 499 gives 244.5, cut to 200.
  void navGridFollowsTheWidth_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("cardWidth");
    QTest::addColumn<int>("cardHeight");
    QTest::newRow("narrow") << 300.0 << 2 << 145.0 << 138;
    QTest::newRow("499: two columns, 244.5 clamped") << 499.0 << 2 << 200.0 << 138;
    QTest::newRow("500: three columns") << 500.0 << 3 << 160.0 << 138;
    QTest::newRow("749: still three, 243 clamped") << 749.0 << 3 << 200.0 << 138;
    QTest::newRow("750: four of 180") << 750.0 << 4 << 180.0 << 138;
    // From 750 on, the column count is the width divided by 180, rounded down: 899 / 180 = 4.99
    // gives 4. The card would be (899 - 30) / 4 = 217.25 wide and is cut to 200.
    QTest::newRow("899: floor(4.99) = 4") << 899.0 << 4 << 200.0 << 138;
    QTest::newRow("760: four of 182.5") << 760.0 << 4 << 182.5 << 138;
    // 900 / 180 is exactly 5, so the change comes at this width, and with it the card height drops
    // from 138 to 132. The width is (900 - 40) / 5 = 172.
    QTest::newRow("900: five columns, lower cards") << 900.0 << 5 << 172.0 << 132;
    QTest::newRow("1000: five of 192") << 1000.0 << 5 << 192.0 << 132;
    // 1300 / 180 = 7.2 would be seven columns; six is the limit. Six cards would be (1300 - 50) /
    // 6 = 208.3 wide and are cut to 200 as well.
    QTest::newRow("1300: seven clamped to six") << 1300.0 << 6 << 200.0 << 132;
  }
  // Runs once for each row of the _data function above. QFETCH finds a column by its name, so the
  // variables here must be called exactly as the columns are.
  void navGridFollowsTheWidth() {
    QFETCH(double, width);
    QFETCH(int, columns);
    QFETCH(double, cardWidth);
    QFETCH(int, cardHeight);
    const NavGridLayout layout = navGridLayout(width);
    QCOMPARE(layout.columns, columns);
    QCOMPARE(layout.cardWidth, cardWidth);
    QCOMPARE(layout.cardHeight, cardHeight);
  }

  void stepAndSampleWidths_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("sample");
    // Just below the limit, one tile takes the full width. At two per row both kinds subtract a
    // single gap of 12: (560 - 12) / 2 = 274.
    QTest::newRow("559: one per row") << 559.0 << 559.0 << 559.0;
    QTest::newRow("560: two") << 560.0 << 274.0 << 274.0;
    QTest::newRow("899: two") << 899.0 << 443.5 << 443.5;
    // Three columns: the steps subtract 24, the samples 32.
    QTest::newRow("900: three") << 900.0 << 292.0 << (900.0 - 32) / 3;
  }
  void stepAndSampleWidths() {
    QFETCH(double, width);
    QFETCH(double, step);
    QFETCH(double, sample);
    QCOMPARE(howToTileWidth(width), step);
    QCOMPARE(inspirationCardWidth(width), sample);
  }

  void displayIdentity_data() {
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<std::optional<QString>>("email");
    QTest::addColumn<QString>("menuEn");
    QTest::addColumn<QString>("menuKo");
    QTest::addColumn<QString>("greetingEn");
    // A typed empty value: a bare std::nullopt in a row would have a type of its own and not match
    // the column's optional string.
    const std::optional<QString> none;
    // The name carries spaces at both ends, and the expected texts have none: it is trimmed before
    // use. The menu shows name and e-mail, the greeting the name alone.
    QTest::newRow("name and e-mail")
        << std::optional<QString>(u"  Mina "_s) << std::optional<QString>(u"mina@x.test"_s)
        << u"Mina(mina@x.test)"_s << u"Mina(mina@x.test)"_s
        << u"Rooting for your flow today, Mina"_s;
    // The menu keeps the whole trimmed address, while the greeting takes the part before the @,
    // here "jo.kim".
    QTest::newRow("e-mail only: its local part greets")
        << none << std::optional<QString>(u" jo.kim@x.test "_s) << u"jo.kim@x.test"_s
        << u"jo.kim@x.test"_s << u"Rooting for your flow today, jo.kim"_s;
    // A name of spaces trims to nothing, so the result is the one for a missing name.
    QTest::newRow("blank name counts as none")
        << std::optional<QString>(u"   "_s) << std::optional<QString>(u"a@b.c"_s) << u"a@b.c"_s
        << u"a@b.c"_s << u"Rooting for your flow today, a"_s;
    QTest::newRow("name only") << std::optional<QString>(u"Mina"_s) << none << u"Mina"_s
                               << u"Mina"_s << u"Rooting for your flow today, Mina"_s;
    QTest::newRow("nothing") << none << none << u"(no email)"_s << u"(이메일 없음)"_s
                             << u"Rooting for your flow today."_s;
    // The part before the @ is empty, so the greeting falls back to the form without a name, while
    // the menu still shows the address.
    QTest::newRow("e-mail starting with @: no local part")
        << none << std::optional<QString>(u"@x.test"_s) << u"@x.test"_s << u"@x.test"_s
        << u"Rooting for your flow today."_s;
  }
  void displayIdentity() {
    QFETCH(std::optional<QString>, name);
    QFETCH(std::optional<QString>, email);
    const AccountDisplayIdentity identity = buildAccountDisplayIdentity(name, email);
    // QTEST compares with the column of the given name directly, so the three expected texts need
    // no QFETCH.
    QTEST(identity.menuLabel(false), "menuEn");
    QTEST(identity.menuLabel(true), "menuKo");
    QTEST(identity.heroGreeting(false), "greetingEn");
  }

  // With no name the comma goes too and the sentence ends in a full stop, as in English.
  void koreanGreeting() {
    QCOMPARE(buildAccountDisplayIdentity(u"민아"_s, {}).heroGreeting(true),
             u"오늘의 기분 좋은 몰입을 응원해요, 민아"_s);
    QCOMPARE(buildAccountDisplayIdentity({}, {}).heroGreeting(true),
             u"오늘의 기분 좋은 몰입을 응원해요."_s);
  }

  // Korean gives its one fixed sentence and drops the reported error; English shows the error as
  // reported and has a fixed sentence only for when there is none.
  void syncErrorText() {
    const QString korean =
        u"클라우드 데이터를 이 기기에 내려받지 못했습니다. 빈 플래너를 열기 전에 다시 동기화하세요."_s;
    QCOMPARE(syncErrorMessage(true, u"offline"_s), korean);
    QCOMPARE(syncErrorMessage(true, std::nullopt), korean);
    QCOMPARE(syncErrorMessage(false, u"offline"_s), u"offline"_s);
    QCOMPARE(syncErrorMessage(false, std::nullopt),
             u"Cloud sync needs repair before planner data is safe."_s);
  }

  // The tile number is an index into linkTiles(), so the order there matters: 0 is the guide, 1
  // the developer page. The two name their files differently: the guide has a suffix for both
  // languages, the developer page only for English.
  void linkAddresses_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::newRow("guide, English, light")
        << 0 << false << false << u"https://site.example/manual_en.html?theme=light"_s
        << u"UserGuide"_s;
    QTest::newRow("guide, Korean, dark")
        << 0 << true << true << u"https://site.example/manual_ko.html?theme=dark"_s
        << u"유저가이드"_s;
    QTest::newRow("developer, Korean, dark")
        << 1 << true << true << u"https://site.example/developer.html?theme=dark"_s
        << u"개발자 페이지"_s;
    QTest::newRow("developer, English, light")
        << 1 << false << false << u"https://site.example/developer_en.html?theme=light"_s
        << u"About Developer"_s;
  }
  void linkAddresses() {
    QFETCH(int, tile);
    QFETCH(bool, korean);
    QFETCH(bool, dark);
    // Set before an address is built, so the expected values don't depend on the real site.
    WebSite::setBaseUrlForTesting(u"https://site.example/"_s);
    // at() throws on a number outside the list, so a shortened list fails the test instead of
    // reading past its end.
    const LinkTile& link = linkTiles().at(static_cast<size_t>(tile));
    QTEST(linkTileUrl(link, korean, dark), "url");
    QTEST(link.title.in(korean), "title");
  }

  // A Korean persona is the English slug with "kr-" before it, so one slug serves both languages.
  // The counts are fixed on purpose: adding or removing a sample, card or step has to be matched
  // here.
  void everySampleHasBothPersonas() {
    QCOMPARE(inspirationSamples().size(), size_t(5));
    for (const InspirationSample& sample : inspirationSamples()) {
      QCOMPARE(sampleLocation(sample, false),
               u"/demo?persona="_s + QString::fromUtf8(sample.slugEn));
      QCOMPARE(sampleLocation(sample, true),
               u"/demo?persona=kr-"_s + QString::fromUtf8(sample.slugEn));
    }
    QCOMPARE(navItems().size(), size_t(5));
    QCOMPARE(howToSteps().size(), size_t(6));
  }

  // The button closes at 500 ms or more (whole milliseconds), the layer only after more than
  // 500 ms; neither ever opens.
  void menuGuard_data() {
    // Microseconds, because the two closing rules part within a single millisecond. 499'999 is
    // still 499 whole milliseconds, so the button stays shut out; 500'001 is only 500 whole ones,
    // yet already enough for the layer.
    QTest::addColumn<qint64>("elapsedMicros");
    QTest::addColumn<bool>("buttonCloses");
    QTest::addColumn<bool>("layerCloses");
    QTest::newRow("at once") << qint64(0) << false << false;
    QTest::newRow("499.999 ms") << qint64(499'999) << false << false;
    QTest::newRow("exactly 500 ms") << qint64(500'000) << true << false;
    QTest::newRow("500.001 ms") << qint64(500'001) << true << true;
    QTest::newRow("a second") << qint64(1'000'000) << true << true;
  }
  void menuGuard() {
    QFETCH(qint64, elapsedMicros);
    // Must exist before the menus open, as the opening time is taken from this clock. It moves
    // only when told to, which makes an exact 500 ms possible.
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    // Two menus, since a press that closes changes the state: testing button and layer on one menu
    // would let the first press spoil the second.
    PopupMenuRules byButton;
    PopupMenuRules byLayer;
    QVERIFY(!byLayer.layerPress());  // closed: nothing to close
    QCOMPARE(byButton.toggle(), PopupMenuRules::Toggle::opened);
    QCOMPARE(byLayer.toggle(), PopupMenuRules::Toggle::opened);
    clock.advanceMicroseconds(elapsedMicros);
    QFETCH(bool, buttonCloses);
    QFETCH(bool, layerCloses);
    // A refused press on an open menu reports ignored and leaves it open; it is not reported as a
    // second opening.
    QCOMPARE(byButton.toggle(),
             buttonCloses ? PopupMenuRules::Toggle::closed : PopupMenuRules::Toggle::ignored);
    QCOMPARE(byButton.isOpen(), !buttonCloses);
    QCOMPARE(byLayer.layerPress(), layerCloses);
    QCOMPARE(byLayer.isOpen(), !layerCloses);
  }

  // The opening time is set only when the menu opens: a later reopening starts a fresh guard.
  void menuGuardRestartsOnReopen() {
    // The menu opens at 0 s, closes at 2 s and opens again at once. The next presses come 0.1 s
    // after that reopening. Measured from the first opening they would be 2.1 s late and would
    // close it; both are refused.
    Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    PopupMenuRules rules;
    (void)rules.toggle();
    clock.advanceSeconds(2);
    QVERIFY(rules.layerPress());
    QCOMPARE(rules.toggle(), PopupMenuRules::Toggle::opened);
    clock.advanceMicroseconds(100'000);
    QVERIFY(!rules.layerPress());
    QCOMPARE(rules.toggle(), PopupMenuRules::Toggle::ignored);
    // close() is not held back by the guard: it works here only 100 ms after the opening.
    rules.close();
    QVERIFY(!rules.isOpen());
  }

  // No uid means signed out, and the e-mail is then not used. The answer counts only in the rows
  // that reach the confirmation.
  void sampleFlow_data() {
    QTest::addColumn<std::optional<QString>>("uid");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QStringList>("steps");
    const QStringList goEn{u"go:/demo?persona=developer"_s};
    QTest::newRow("signed out: straight to the demo")
        << std::optional<QString>() << QString() << true << false << goEn;
    QTest::newRow("signed out, Korean persona")
        << std::optional<QString>() << QString() << true << true
        << QStringList{u"go:/demo?persona=kr-developer"_s};
    // The e-mail is empty here, so the uid alone is enough to recognise the demo account.
    QTest::newRow("demo account: no dialog")
        << std::optional<QString>(test::kHomeDemoUid) << QString() << true << false << goEn;
    // The reverse case: a foreign uid with the demo address in mixed case. Either match is enough,
    // and the address is compared without regard to case.
    QTest::newRow("demo account by e-mail in any case")
        << std::optional<QString>(u"other"_s) << u"Developer@Demo.Vantrel.test"_s << true << false
        << goEn;
    // The demo opens only after the sign-out, and the sign-out only after the confirmation.
    QTest::newRow("real account confirms: signed out first")
        << std::optional<QString>(u"u1"_s) << u"me@x.test"_s << true << false
        << QStringList{u"confirm"_s, u"signOut"_s, u"go:/demo?persona=developer"_s};
    QTest::newRow("real account cancels: stays")
        << std::optional<QString>(u"u1"_s) << u"me@x.test"_s << false << false
        << QStringList{u"confirm"_s};
  }
  void sampleFlow() {
    QFETCH(std::optional<QString>, uid);
    QFETCH(QString, email);
    FlowLog log;
    if (uid) log.user = user(*uid, email);
    QFETCH(bool, answer);
    QFETCH(bool, korean);
    log.answer = answer;
    // wait runs the flow to its end, so the steps are complete when they are compared and the log
    // is still alive while the parts use it.
    test::wait(openSample(developerSample(), korean, log.sampleParts()));
    QTEST(log.steps, "steps");
  }

  void sampleFlowStopsOnlyWhenGoneBeforeTheAnswerOrSignOutFails() {
    // Gone before the answer: nothing is signed out.
    FlowLog gone;
    gone.user = user(u"u1"_s, u"me@x.test"_s);
    // The answer stays true, so it is the missing page that stops the flow after the confirmation.
    gone.shown = false;
    test::wait(openSample(developerSample(), false, gone.sampleParts()));
    QCOMPARE(gone.steps, (QStringList{u"confirm"_s}));

    // The sign-out itself replaces the page: the flow still ends on the demo.
    FlowLog replaced;
    replaced.user = user(u"u1"_s, u"me@x.test"_s);
    // The page is there for the check after the answer and gone once the sign-out has run. That
    // the demo is still opened shows that a hidden page after the sign-out does not stop this
    // flow.
    replaced.signOutHides = true;
    test::wait(openSample(developerSample(), true, replaced.sampleParts()));
    QCOMPARE(replaced.steps,
             (QStringList{u"confirm"_s, u"signOut"_s, u"go:/demo?persona=kr-developer"_s}));

    FlowLog failing;
    failing.user = user(u"u1"_s, u"me@x.test"_s);
    failing.signOutError = u"network down"_s;
    // The failure leaves openSample as an exception instead of turning into a message. The steps
    // end at the sign-out, so the demo is not opened with the account still signed in.
    QVERIFY_THROWS_EXCEPTION(
        std::exception, test::wait(openSample(developerSample(), false, failing.sampleParts())));
    QCOMPARE(failing.steps, (QStringList{u"confirm"_s, u"signOut"_s}));
  }

  void signOutFlow_data() {
    QTest::addColumn<std::optional<QString>>("error");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("success goes to the root")
        << std::optional<QString>() << false << true << QStringList{u"signOut"_s, u"go:/"_s};
    // The rule differs from the sample flow: here the page is checked after a successful sign-out
    // too, and once it is gone there is no move to the root. The sign-out step is still there, as
    // the check comes after it.
    QTest::newRow("success after the page went: nothing")
        << std::optional<QString>() << false << false << QStringList{u"signOut"_s};
    QTest::newRow("failure in English")
        << std::optional<QString>(u"network down"_s) << false << true
        << QStringList{u"signOut"_s, u"message:Sign out failed: network down"_s};
    QTest::newRow("failure in Korean")
        << std::optional<QString>(u"network down"_s) << true << true
        << QStringList{u"signOut"_s, u"message:로그아웃 실패: network down"_s};
    QTest::newRow("failure after the page went: no message")
        << std::optional<QString>(u"network down"_s) << false << false << QStringList{u"signOut"_s};
  }
  void signOutFlow() {
    FlowLog log;
    QFETCH(std::optional<QString>, error);
    QFETCH(bool, korean);
    QFETCH(bool, shown);
    log.signOutError = error;
    log.shown = shown;
    // handleSignOut deals with the failure itself: the exception does not come out of wait, and
    // the error rows end normally with a message, or with nothing when the page is gone.
    test::wait(handleSignOut(korean, log.signOutParts()));
    QTEST(log.steps, "steps");
  }
};

// Starts a QCoreApplication only, so nothing tested here may create a widget. The moc file is
// included because the Q_OBJECT class stands in this .cpp file.
QTEST_GUILESS_MAIN(HomeLogicTest)
#include "home_logic_test.moc"
