// The home hub and the demo widgets offscreen over a fake world: the press-eating menus on a
// fake clock, the theme and account menus, the sign-out failure bar, the banners and their order,
// Retry, where the cards and tiles lead, the sample dialog, and the demo exit sequence.
#include "features/home/presentation/home_page.h"
#include "core/locale/locale_provider.h"
#include "core/services/url_launcher.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/legal_page.h"
#include "core/widgets/message_bar.h"
#include "features/demo/application/demo_exit.h"
#include "features/demo/presentation/demo_exit_button.h"
#include "features/demo/presentation/demo_mode_banner.h"
#include "features/demo/presentation/demo_mode_leading.h"
#include "features/home/presentation/popup_menu_button.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "tests/home/home_world.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace vt;
using namespace Qt::Literals::StringLiterals;

namespace {

// Routes the tests may land on. Moving a button to a new address means adding the address here, so
// that the router has a page for it.
const QStringList kPaths{u"/"_s,       u"/home"_s,        u"/login"_s,       u"/demo"_s,
                         u"/search"_s, u"/account"_s,     u"/cycle"_s,       u"/daily"_s,
                         u"/stats"_s,  u"/review-week"_s, u"/twelve-plan"_s, u"/integrations"_s};

// A window with the theme, the message-bar host and a router whose "/home" shows the hub over
// the world; every other route shows an empty page named after its path.
struct PageFixture {
  // Members are destroyed from the last to the first, so the folder with the preferences file
  // outlives the world that was given them.
  QTemporaryDir dir;
  // The clock stands still unless a test moves it, so the event loop turns in settle() add nothing
  // to the time a menu has been open.
  Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  std::unique_ptr<test::HomeWorld> world;
  std::unique_ptr<router::Router> router;
  std::unique_ptr<QWidget> window;
  router::RouterView* view = nullptr;

  explicit PageFixture(const QString& locale = u"en"_s, bool dark = false) {
    auto prefs = test::wait(SharedPreferences::open(dir.filePath(u"prefs.json"_s)));
    // The locale is written before the world is built on these preferences, so the first page
    // already comes up in that language.
    test::wait(prefs->setString(u"app_locale"_s, locale));
    world = std::make_unique<test::HomeWorld>(prefs);
    router::Router::Config config;
    for (const QString& path : kPaths) {
      router::RouteDef route;
      route.path = path;
      route.name = path;
      ProviderContainer* container = world->container.get();
      // Both captures are copies: the path because the loop variable ends with each round, the
      // container pointer because the router calls this long after the loop.
      route.build = [container, path](const router::RouteState&) -> QWidget* {
        if (path == u"/home"_s) return new HomePage(*container);
        auto* page = new QWidget();
        page->setObjectName(u"page:"_s + path);
        return page;
      };
      config.routes.push_back(route);
    }
    config.initialLocation = u"/home"_s;
    router = std::make_unique<router::Router>(std::move(config));
    window = std::make_unique<QWidget>();
    // The window owns the scope through the parent argument. It is put in place before the router
    // view, so pages are built below a window that has its theme.
    new ThemeScope(window.get(), dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    MessageBar::markHost(window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    view = new router::RouterView(*router, window.get());
    layout->addWidget(view);
    // A fixed size keeps the layout the same in every run, which the clicks need, as they go by
    // position.
    window->resize(1280, 720);
  }
  ~PageFixture() {
    // The window goes first, since its router view refers to the router and its pages to the
    // world's container. The router follows, while the container that its build functions point to
    // is still there.
    window.reset();
    router.reset();
  }

  void show() {
    window->show();
    // A failing QVERIFY returns only from show(), not from the test that called it; the test then
    // goes on with a window that was not exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    settle();
  }
  static void settle() { test::spin(30); }
  // Looks the page up at each call instead of keeping a pointer, so a page that the router has
  // rebuilt is found as well.
  HomePage* page() const { return window->findChild<HomePage*>(); }
  template <typename T = QWidget>
  T* find(const QString& name) const {
    // Finds hidden widgets too and gives null when there is no such name, so being found says
    // nothing about being visible.
    return window->findChild<T*>(name);
  }
  // A press and release where a real click at `point` of the window would land.
  void clickAt(QPoint point) {
    // childAt gives the topmost visible widget at the point. With a menu open that is its layer,
    // so the press goes where a user's would; sending it straight to a covered button would go
    // past the layer and prove nothing.
    QWidget* target = window->childAt(point);
    if (!target) target = window.get();
    // mouseClick expects a point in the target's own coordinates, hence the mapping from the
    // window.
    const QPoint local = target->mapFrom(window.get(), point);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    settle();
  }
  void clickCentre(QWidget* widget) {
    // The widget may be covered, but it has to lie within the window, because its centre decides
    // where the press lands.
    clickAt(widget->mapTo(window.get(), widget->rect().center()));
  }
  QString location() const { return router->location(); }
  QString topPageName() const { return view->currentPage()->objectName(); }
  DialogFrame* dialog() const { return window->findChild<DialogFrame*>(); }
};

// Names come in the order of the body's child list, not by position on the screen. Hidden and
// unnamed children are left out, so a banner that is off takes no place in the result.
QStringList visibleBodyOrder(HomePage* page) {
  QStringList names;
  for (QObject* child : page->body()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && widget->isVisible() && !widget->objectName().isEmpty()) {
      names << widget->objectName();
    }
  }
  return names;
}

}  // namespace

class HomePageTest : public QObject {
  Q_OBJECT

 private slots:
  // Set before a page is built: the demo tests sign in as this persona, and the developer tile is
  // expected to lead to this site.
  void initTestCase() {
    test::installHomeDemoPersona();
    WebSite::setBaseUrlForTesting(u"https://site.example/"_s);
  }

  // Within 500 ms of opening, a press anywhere (the theme button included) leaves the panel open
  // and reaches nothing beneath; a later press outside only closes it.
  void pressesWithinTheGuardAreEaten() {
    // The presses come 0, 300 and 501 ms after the opening. The one at 300 ms is refused, and so
    // is the one on the cycle card; the one at 501 ms is past the limit and closes the panel.
    PageFixture f;
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    f.show();
    home::PopupMenuButton* theme = f.page()->themeMenuButton();
    f.clickCentre(theme);
    QVERIFY(theme->isMenuOpen());
    QVERIFY(theme->panel()->isVisible());
    f.clock.advanceMicroseconds(300'000);
    f.clickCentre(theme);  // lands on the layer
    QVERIFY(theme->isMenuOpen());
    // The card lies under the layer. If the press got through, the location would change to
    // "/cycle".
    f.clickCentre(f.find(u"home.nav.cycle"_s));
    QVERIFY(theme->isMenuOpen());
    QCOMPARE(f.location(), u"/home"_s);
    f.clock.advanceMicroseconds(201'000);
    f.clickCentre(f.find(u"home.nav.cycle"_s));
    QVERIFY(!theme->isMenuOpen());
    QCOMPARE(f.location(), u"/home"_s);  // the closing press went no further
    // The very same click, now with no layer in the way, opens the card's page. This shows that
    // the earlier clicks were aimed correctly and stopped by the layer.
    f.clickCentre(f.find(u"home.nav.cycle"_s));
    QCOMPARE(f.location(), u"/cycle"_s);
  }

  // With the account panel open, a press on the theme button only closes the account panel.
  void aPressOnTheOtherButtonOnlyCloses() {
    PageFixture f;
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    f.show();
    home::PopupMenuButton* account = f.page()->accountMenuButton();
    home::PopupMenuButton* theme = f.page()->themeMenuButton();
    f.clickCentre(account);
    QVERIFY(account->isMenuOpen());
    // Well past 500 ms, so the layer may close and the guard plays no part here.
    f.clock.advanceSeconds(1);
    f.clickCentre(theme);
    QVERIFY(!account->isMenuOpen());
    QVERIFY(!theme->isMenuOpen());
    // A layer that has been deleted and one that is only hidden both count as gone.
    QVERIFY(!f.find(u"home.accountMenu.layer"_s) ||
            !f.find(u"home.accountMenu.layer"_s)->isVisible());
  }

  // The keyboard reaches the button's own close branch: at 500 ms or more it closes the panel.
  void keyboardClosesAfterTheGuard() {
    PageFixture f;
    f.show();
    home::PopupMenuButton* theme = f.page()->themeMenuButton();
    // Keys go straight to the focused button and pass by the layer, which a click can't do while
    // the panel is open.
    theme->setFocus();
    QTest::keyClick(theme, Qt::Key_Space);
    QVERIFY(theme->isMenuOpen());
    f.clock.advanceMicroseconds(499'000);
    QTest::keyClick(theme, Qt::Key_Space);
    QVERIFY(theme->isMenuOpen());
    // Brings the time to 499 + 1 = 500 ms exactly. That is enough for the button; a press on the
    // layer would still be refused at this point.
    f.clock.advanceMicroseconds(1'000);
    QTest::keyClick(theme, Qt::Key_Space);
    QVERIFY(!theme->isMenuOpen());
    // Down moves into the rows, Return chooses one, Escape closes.
    QTest::keyClick(theme, Qt::Key_Space);
    QTest::keyClick(theme, Qt::Key_Down);
    // After the first Down the focus has left the button for the rows, so the following keys go to
    // whichever widget has it now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"home.themeMenu.dark"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    f.settle();
    // The clock has not moved since this opening, so choosing a row is not subject to the guard.
    QVERIFY(!theme->isMenuOpen());
    QCOMPARE(f.world->container->read(themeModeProvider), ThemeMode::dark);
    f.clock.advanceSeconds(1);
    QTest::keyClick(theme, Qt::Key_Space);
    QVERIFY(theme->isMenuOpen());
    // Escape works at once too, with no time passed since the menu opened.
    QTest::keyClick(theme, Qt::Key_Escape);
    QVERIFY(!theme->isMenuOpen());
  }

  // Choosing "Dark" closes the panel before the mode changes, and the button then shows it.
  void choosingAModeClosesFirst() {
    PageFixture f;
    f.show();
    home::PopupMenuButton* theme = f.page()->themeMenuButton();
    // Taken before the change and compared as an image, since the button shows the mode through
    // its icon.
    const QImage before = theme->icon().pixmap(24).toImage();
    f.clickCentre(theme);
    // Starts as true, so the check below fails both when the panel was still open and when the
    // listener was not called.
    bool openWhenChanged = true;
    auto sub = f.world->container->listen(
        themeModeProvider, [&](const ThemeMode&) { openWhenChanged = theme->isMenuOpen(); }, false);
    f.clickCentre(f.find(u"home.themeMenu.dark"_s));
    QVERIFY(!openWhenChanged);
    QCOMPARE(f.world->container->read(themeModeProvider), ThemeMode::dark);
    QVERIFY(theme->icon().pixmap(24).toImage() != before);
    // The rows are gone from the window, not just hidden, as the lookup would find a hidden one.
    QCOMPARE(f.find<QAbstractButton>(u"home.themeMenu.light"_s), nullptr);
  }

  void accountPanelLabel_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("name and e-mail")
        << u"en"_s << u"mina@x.test"_s << u"Mina"_s << u"Mina(mina@x.test)"_s;
    QTest::newRow("no name: the e-mail alone")
        << u"en"_s << u"mina@x.test"_s << QString() << u"mina@x.test"_s;
    QTest::newRow("neither, English") << u"en"_s << QString() << QString() << u"(no email)"_s;
    QTest::newRow("neither, Korean") << u"ko"_s << QString() << QString() << u"(이메일 없음)"_s;
  }
  void accountPanelLabel() {
    QFETCH(QString, locale);
    QFETCH(QString, email);
    QFETCH(QString, name);
    PageFixture f(locale);
    // An empty name in the table stands for no name at all; the e-mail is passed on even when it
    // is empty.
    f.world->signIn(u"u1"_s, email, name.isEmpty() ? std::nullopt : std::optional<QString>(name));
    f.show();
    f.clickCentre(f.page()->accountMenuButton());
    auto* label = f.find<QLabel>(u"home.accountMenu.label"_s);
    QVERIFY(label);
    // The label is compared through its fullText property, not through the text it displays. The
    // panel may be at most 260 wide, however long the name and address are.
    QTEST(label->property("fullText").toString(), "label");
    QVERIFY(f.page()->accountMenuButton()->panel()->width() <= 260);
  }

  void signOutFailureShowsTheBar_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << u"en"_s << u"Sign out failed: network down"_s;
    QTest::newRow("Korean") << u"ko"_s << u"로그아웃 실패: network down"_s;
  }
  void signOutFailureShowsTheBar() {
    QFETCH(QString, locale);
    PageFixture f(locale);
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    // Prepared before the click, so the sign-out started from the menu is the one that fails.
    f.world->failSignOut(u"network down"_s);
    f.show();
    f.clickCentre(f.page()->accountMenuButton());
    f.clickCentre(f.find(u"home.accountMenu.signOut"_s));
    // The sign-out runs as a task, so the bar is waited for instead of expected right after the
    // click.
    QTRY_VERIFY(MessageBar::current(f.page()));
    QTEST(MessageBar::current(f.page())->text(), "text");
    QVERIFY(!MessageBar::current(f.page())->persistent());
    QCOMPARE(f.location(), u"/home"_s);
    // After a failure nothing has changed but the bar: same page, same account.
    QVERIFY(f.world->auth->currentUser().has_value());
  }

  void signOutGoesToTheRoot() {
    PageFixture f;
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    f.show();
    f.clickCentre(f.page()->accountMenuButton());
    f.clickCentre(f.find(u"home.accountMenu.signOut"_s));
    // Waits for the move to the root, which comes after the sign-out, so the account can be
    // checked right after it.
    QTRY_COMPARE(f.location(), u"/"_s);
    QVERIFY(!f.world->auth->currentUser().has_value());
  }

  void accountSettingsAndSearchArePushed() {
    PageFixture f;
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    f.show();
    f.clickCentre(f.page()->accountMenuButton());
    f.clickCentre(f.find(u"home.accountMenu.settings"_s));
    QCOMPARE(f.location(), u"/account"_s);
    QVERIFY(!f.page()->accountMenuButton()->isMenuOpen());
    // Being able to pop shows that the page was put on top of the hub. The pop brings the hub
    // back, and the search button is then tried from there.
    QVERIFY(f.router->canPop());
    f.router->pop();
    f.settle();
    f.clickCentre(f.find(u"home.search"_s));
    QCOMPARE(f.location(), u"/search"_s);
    QVERIFY(f.router->canPop());
  }

  void languageButtonToggles() {
    PageFixture f(u"ko"_s);
    f.show();
    auto* button = f.find<QAbstractButton>(u"home.locale"_s);
    // The button names the language it switches to, in that language: "English" while the hub is
    // Korean.
    QCOMPARE(button->toolTip(), u"English"_s);
    f.clickCentre(button);
    QCOMPARE(f.world->container->read(localeProvider), u"en"_s);
    // QTRY_COMPARE evaluates the whole expression anew on each try, so the button is looked up
    // again and may be a rebuilt one.
    QTRY_COMPARE(f.find<QAbstractButton>(u"home.locale"_s)->toolTip(), u"한국어"_s);
    QTRY_COMPARE(f.find<QWidget>(u"home.nav.cycle"_s)->accessibleName(), u"Cycle Setup"_s);
  }

  void navigationCardsGoToTheirRoutes_data() {
    // The same word serves as the end of the card's object name and as its path, so "stats" means
    // the card "home.nav.stats" and the address "/stats".
    QTest::addColumn<QString>("card");
    QTest::newRow("twelve-plan") << u"twelve-plan"_s;
    QTest::newRow("cycle") << u"cycle"_s;
    QTest::newRow("daily") << u"daily"_s;
    QTest::newRow("stats") << u"stats"_s;
    QTest::newRow("review-week") << u"review-week"_s;
  }
  void navigationCardsGoToTheirRoutes() {
    QFETCH(QString, card);
    PageFixture f;
    f.show();
    f.clickCentre(f.find(u"home.nav."_s + card));
    QCOMPARE(f.location(), u"/"_s + card);
    QVERIFY(!f.router->canPop());  // replaced, not stacked
  }

  void developerTileOpensTheLegalPage() {
    PageFixture f(u"ko"_s, /*dark=*/true);
    f.show();
    // Opened by focus and Space instead of a click, so the tile need not be within the visible
    // part of the page.
    f.page()->findChild<QWidget*>(u"home.link.developer"_s)->setFocus();
    QTest::keyClick(f.find(u"home.link.developer"_s), Qt::Key_Space);
    f.settle();
    // The cast gives null when any other page is on top, so the check below also proves that the
    // legal page was opened.
    auto* legal = qobject_cast<LegalPage*>(f.view->currentPage());
    QVERIFY(legal);
    // Korean and dark together: the Korean developer page has no language suffix, and the theme is
    // added as a query.
    QCOMPARE(legal->url(), u"https://site.example/developer.html?theme=dark"_s);
    QVERIFY(legal->findChild<QLabel*>(u"legal.title"_s)->text().contains(u"개발자 페이지"_s));
    // Popping returns to the hub, so the tile must have pushed its page and not replaced the hub.
    f.router->pop();
    f.settle();
    QVERIFY(f.page()->isVisible());
  }

  void sampleWithoutAccountGoesToTheDemo_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("location");
    QTest::newRow("English") << u"en"_s << u"/demo?persona=developer"_s;
    QTest::newRow("Korean") << u"ko"_s << u"/demo?persona=kr-developer"_s;
  }
  void sampleWithoutAccountGoesToTheDemo() {
    QFETCH(QString, locale);
    PageFixture f(locale);
    f.show();
    f.page()->body()->findChild<QWidget*>(u"home.sample.developer"_s)->setFocus();
    QTest::keyClick(f.find(u"home.sample.developer"_s), Qt::Key_Space);
    f.settle();
    // Checked after settle(), so a dialog would have had time to appear; signed out, there is no
    // account to ask about.
    QVERIFY(!f.dialog());
    // Read from the router's state, because the persona is in the query and has to be compared as
    // well.
    QTEST(f.router->state().location, "location");
  }

  void sampleWithARealAccountAsksFirst() {
    PageFixture f;
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    f.show();
    QWidget* card = f.find(u"home.sample.academic"_s);
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Space);
    QTRY_VERIFY(f.dialog());
    QCOMPARE(f.dialog()->findChild<QLabel*>(u"shell.dialog.title"_s)->text(),
             u"Open This Sample Routine?"_s);
    // Buttons are named by number in the dialog: 0 keeps the account, 1 goes ahead. Adding a
    // button before them would shift these names.
    f.dialog()->findChild<QPushButton*>(u"shell.dialog.button.0"_s)->click();  // Cancel
    f.settle();
    QVERIFY(f.world->auth->currentUser().has_value());
    QCOMPARE(f.location(), u"/home"_s);

    // Looked up again, so the second round does not rest on a pointer from before the dialog.
    card = f.find(u"home.sample.academic"_s);
    card->setFocus();
    QTest::keyClick(card, Qt::Key_Space);
    QTRY_VERIFY(f.dialog());
    f.dialog()->findChild<QPushButton*>(u"shell.dialog.button.1"_s)->click();  // Sign Out & View
    // The move to the demo comes last in the flow, so once it is seen the sign-out must be
    // finished.
    QTRY_COMPARE(f.router->state().location, u"/demo?persona=academic"_s);
    QVERIFY(!f.world->auth->currentUser().has_value());
  }

  // Banners in order: demo, reconnect, sync error; outside demo mode no exit button or banner.
  void bannersStandInOrder() {
    PageFixture f;
    f.world->signIn(test::kHomeDemoUid, test::kHomeDemoEmail);
    f.world->setDemo(test::homeDemoState());
    // All three causes are on at the same time, as only then does the order of the banners show.
    f.world->setReconnect(true);
    SyncState error;
    error.status = SyncStatus::error;
    f.world->setSync(error);
    f.show();
    // Only the first four names are compared: the three banners and the hero below them. What
    // follows in the body is free to change.
    QTRY_COMPARE(visibleBodyOrder(f.page()).mid(0, 4),
                 (QStringList{u"demo.banner"_s, u"reconnectBanner"_s, u"home.syncBanner"_s,
                              u"home.hero"_s}));
    QVERIFY(f.find(u"home.leading"_s)->isVisible());
    QCOMPARE(f.find(u"home.leading"_s)->width(), 128);
    // The error state was set without a message, so the banner shows the general English sentence.
    QCOMPARE(f.find<QLabel>(u"home.syncBanner.text"_s)->text(),
             u"Cloud sync needs repair before planner data is safe."_s);

    // With all the causes taken back on the living page, the hero moves up to first place and the
    // slot with the exit button disappears.
    f.world->setDemo(DemoModeState::signedOut());
    f.world->setReconnect(false);
    f.world->setSync(SyncState{});
    QTRY_COMPARE(visibleBodyOrder(f.page()).first(), u"home.hero"_s);
    QVERIFY(!f.find(u"home.leading"_s)->isVisible());
  }

  // Retry downloads again: the banner goes while it runs and returns with the new message.
  void retryDownloadsAgain() {
    PageFixture f;
    f.world->signIn(u"u1"_s, u"me@x.test"_s);
    SyncState error;
    error.status = SyncStatus::error;
    // Differs from what the fake download reports, so the text afterwards tells whether the banner
    // shows the old failure or the new one.
    error.errorMessage = u"first failure"_s;
    f.world->setSync(error);
    f.show();
    QTRY_VERIFY(f.find(u"home.syncBanner.retry"_s));
    QCOMPARE(f.find<QLabel>(u"home.syncBanner.text"_s)->text(), u"first failure"_s);
    f.clickCentre(f.find(u"home.syncBanner.retry"_s));
    // One entry with the account's uid: a single press starts exactly one download, and for the
    // signed-in user.
    QTRY_COMPARE(f.world->engine->downloads, QStringList{u"u1"_s});
    // The download fails again, this time with "offline", and this message replaces "first
    // failure".
    QTRY_COMPARE(f.find<QLabel>(u"home.syncBanner.text"_s)->text(), u"offline"_s);
  }

  void demoExitTexts_data() {
    QTest::addColumn<bool>("korean");
    QTest::addColumn<bool>("toLogin");
    QTest::addColumn<QString>("ending");
    QTest::newRow("exit button, Korean")
        << true << false << u"돌아갑니다. 실제 계정 데이터는 변경되지 않습니다."_s;
    QTest::newRow("sign-up paths, Korean")
        << true << true << u"이동합니다. 실제 계정 데이터는 변경되지 않습니다."_s;
    // In English toLogin makes no difference; only the Korean text has two verbs for leaving, one
    // for going back and one for moving on.
    QTest::newRow("English either way")
        << false << false << u"return to login. Real account data will not be changed."_s;
  }
  void demoExitTexts() {
    QFETCH(bool, korean);
    QFETCH(bool, toLogin);
    QFETCH(QString, ending);
    QVERIFY(vt::demoExitTexts(korean, toLogin).body.endsWith(ending));
    QCOMPARE(vt::demoExitTexts(false, true).body, vt::demoExitTexts(false, false).body);
  }

  // The exit button: "Keep Exploring" leaves the session; "Leave Demo" signs out and opens
  // "/login". The banner's button does the same with its own wording.
  void demoExitSequence() {
    PageFixture f(u"ko"_s);
    f.world->signIn(test::kHomeDemoUid, test::kHomeDemoEmail);
    f.world->setDemo(test::homeDemoState());
    f.show();
    auto* exit = f.find<DemoExitButton>(u"demo.exitButton"_s);
    // The button appears once the demo state has reached the page, which may take some turns of
    // the event loop.
    QTRY_VERIFY(exit->isVisible());
    QCOMPARE(exit->text(), u"돌아가기"_s);
    exit->click();
    QTRY_VERIFY(f.dialog());
    QVERIFY(f.dialog()
                ->findChild<QLabel*>(u"shell.dialog.message"_s)
                ->text()
                .contains(u"돌아갑니다"_s));
    QCOMPARE(f.dialog()->findChild<QLabel*>(u"shell.dialog.title"_s)->text(),
             u"샘플 모드를 종료할까요?"_s);
    QVERIFY(f.dialog()->findChild<QLabel*>(u"shell.dialog.icon"_s));
    // Keeping the session must leave the account signed in; the second half of the test needs it
    // for the banner's button.
    f.dialog()->findChild<QPushButton*>(u"shell.dialog.button.0"_s)->click();  // Keep Exploring
    f.settle();
    QVERIFY(f.world->auth->currentUser().has_value());

    // The second way out, with the "moving on" wording. Its dialog has the same button numbers,
    // and 1 is now pressed to go all the way.
    f.find<QPushButton>(u"demo.banner.button"_s)->click();
    QTRY_VERIFY(f.dialog());
    QVERIFY(f.dialog()
                ->findChild<QLabel*>(u"shell.dialog.message"_s)
                ->text()
                .contains(u"이동합니다"_s));
    f.dialog()->findChild<QPushButton*>(u"shell.dialog.button.1"_s)->click();  // Leave Demo
    // The login page is the last step, so the account must already be signed out when it shows.
    QTRY_COMPARE(f.location(), u"/login"_s);
    QVERIFY(!f.world->auth->currentUser().has_value());
  }

  // Outside demo mode, and while the demo state is still loading, the elements are empty and
  // the leading slot shows its child alone.
  void demoElementsOutsideDemoMode() {
    PageFixture f;
    ProviderContainer& c = *f.world->container;
    // The widgets stand in a window of their own, and the fixture lends only its container. The
    // host is declared after the fixture and so is destroyed first, while the container its
    // widgets refer to still exists.
    QWidget host;
    new ThemeScope(&host, AppTheme::lightTheme());
    auto* layout = new QVBoxLayout(&host);
    auto* child = new QLabel(u"back"_s);
    auto* leading = new DemoModeLeading(c, child, QColor(Qt::white));
    auto* banner = new DemoModeBanner(c);
    layout->addWidget(leading);
    layout->addWidget(banner);
    host.show();
    f.settle();
    // No demo state has been set at this point, so this is the case of a state still loading. The
    // child has to be visible all the same.
    QVERIFY(!leading->exitButton()->isVisible());
    QVERIFY(child->isVisible());
    QVERIFY(!banner->isVisible());
    QCOMPARE(banner->sizeHint().height() > 0 && banner->isVisible(), false);

    // The same widgets change with the state, without being built again.
    f.world->setDemo(test::homeDemoState());
    f.settle();
    QVERIFY(leading->exitButton()->isVisible());
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->findChild<QLabel*>(u"demo.banner.text"_s)->text(),
             u"You are viewing the [Developer] sample. You can explore, but edits are not saved."
             u" Create your own planner to try editing directly."_s);
    QCOMPARE(banner->findChild<QPushButton*>(u"demo.banner.button"_s)->text(), u"Create Planner"_s);
    QCOMPARE(leading->exitButton()->text(), u"Exit Demo"_s);

    // Going back must hide them again, so it is not enough for the widgets to react to the first
    // demo state.
    f.world->setDemo(DemoModeState::signedOut());
    f.settle();
    QVERIFY(!leading->exitButton()->isVisible());
    QVERIFY(!banner->isVisible());
  }
};

// Creates a QApplication, which the widgets here need.
QTEST_MAIN(HomePageTest)
#include "home_page_test.moc"
