/*
 * Checks the landing page in two halves: LandingLayoutTest calls the sizing, label and address
 * functions with plain numbers and no window, and LandingPageTest drives a real page in a window.
 * The page tests go through Screen, which sets up preferences, providers, theme, router and window
 * in that order. They find widgets by object name and poll with the QTRY macros where a change
 * comes later in the event loop. Animations are paused and set to chosen times. main() prepares
 * style and fonts, runs both classes and returns the sum of their failures.
 */
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/services/url_launcher.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/legal_page.h"
#include "features/landing/application/landing_content.h"
#include "features/landing/application/landing_layout.h"
#include "features/landing/application/landing_motion.h"
#include "features/landing/presentation/device_picture.h"
#include "features/landing/presentation/landing_page.h"
#include "features/landing/presentation/persona_card_widget.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

using namespace vt;
using namespace vt::landing;

namespace {

// The page at "/" of a router with "/login" and "/demo" beside it, in a themed window. The page
// is built whole unless `staged`; `settle` lets the first frames paint before the test goes on.
struct Screen {
  // Members are destroyed from last to first, so the window and the page in it go before the
  // router, the container and the preferences they use, and the folder outlasts them all.
  // Declaring the window above the router would leave the page with references to dead objects.
  QTemporaryDir dir;
  std::shared_ptr<SharedPreferences> prefs;
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<router::Router> router;
  QWidget window;
  std::unique_ptr<ThemeScope> scope;

  // `animate` and `staged` reach the page through its options when the route builds it. With
  // `settle` false the constructor returns straight after show(), so a test can look at the page
  // or install event filters before the first paint.
  Screen(const QString& locale, bool dark, QSize size, bool animate = false, bool staged = false,
         bool settle = true) {
    prefs = test::wait(SharedPreferences::open(dir.filePath("prefs.json")));
    // The locale is stored before the container exists, so the page is built in that language from
    // the start and no test begins with a change of language.
    test::wait(prefs->setString("app_locale", locale));
    container = std::make_unique<ProviderContainer>(
        std::vector<Override>{sharedPrefsProvider.overrideWithValue(prefs)});
    scope = std::make_unique<ThemeScope>(&window,
                                         dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    // The route's builder runs after this statement and is kept by the router, so it captures this
    // pointer by value. A reference to the local variable would dangle once the constructor
    // returns.
    ProviderContainer* c = container.get();
    router::Router::Config config;
    config.routes = {
        {QStringLiteral("/"),
         QStringLiteral("root"),
         [c, animate, staged](const router::RouteState&) -> QWidget* {
           LandingPage::Options options;
           options.animate = animate;
           options.belowFoldAfterFirstPaint = staged;
           return new LandingPage(*c, options);
         },
         {}},
        {QStringLiteral("/login"),
         QStringLiteral("login"),
         [](const router::RouteState&) { return new QWidget(); },
         {}},
        {QStringLiteral("/demo"),
         QStringLiteral("demo"),
         [](const router::RouteState&) { return new QWidget(); },
         {}},
    };
    router = std::make_unique<router::Router>(std::move(config));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new router::RouterView(*router, &window);
    layout->addWidget(view);
    window.resize(size);
    window.show();
    if (settle) QTest::qWait(30);
  }

  LandingPage* page() { return window.findChild<LandingPage*>(); }
  template <typename T>
  T* find(const QString& name) {
    // Gives the first match, or null when there is none, so tests also use it to prove that a
    // widget is absent. A rebuild of the page replaces widgets, so look them up again afterwards
    // and do not keep the old pointer.
    return window.findChild<T*>(name);
  }
};

}  // namespace

// A slot whose name ends in _data fills a table, and QTest runs the slot of the same name without
// the ending once for each row. A failing row is reported under its row name.
class LandingLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void personaCardWidth_data() {
    QTest::addColumn<double>("space");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("perRow");
    // With gaps of 16 between the cards, five of them share 1200 - 4 x 16 = 1136, which gives
    // 227.2 for each.
    QTest::newRow("1200: a fifth less the gaps") << 1200.0 << 227.2 << 5;
    // A fifth of this space would be (1100 - 64) / 5 = 207.2, which is raised to 220. Five such
    // cards need 1164 with their gaps, so a row holds four.
    QTest::newRow("1100: the clamp's floor") << 1100.0 << 220.0 << 4;
    // One pixel less changes the rule to thirds: (1099 - 2 x 16) / 3 = 355.67. The cards become
    // wider and fewer at this step, not gradually.
    QTest::newRow("1099: a third less the gaps") << 1099.0 << 355.66666666666669 << 3;
    QTest::newRow("720: a third") << 720.0 << 229.33333333333334 << 3;
    // Between 720 and 700 the rule changes from thirds to the whole width, limited to 360. Two
    // cards of 360 and a gap would need 736, so one stands alone.
    QTest::newRow("700: the whole, clamped") << 700.0 << 360.0 << 1;
    QTest::newRow("300: the whole") << 300.0 << 300.0 << 1;
    // The floor wins over the space here: the card is 40 wider than its room, and the count per
    // row stays at 1 instead of falling to 0.
    QTest::newRow("180: never below 220") << 180.0 << 220.0 << 1;
  }
  void personaCardWidth() {
    QFETCH(double, space);
    QFETCH(double, width);
    QFETCH(int, perRow);
    // QCOMPARE allows a small relative difference between doubles, so the thirds in the table need
    // not match to the last bit.
    QCOMPARE(landing::personaCardWidth(space), width);
    QCOMPARE(personasPerRow(space), perRow);
  }

  void cardArrangements_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("featureColumns");
    QTest::addColumn<double>("featureWidth");
    QTest::addColumn<int>("previewColumns");
    // The rows expect a feature width of 0 with three columns or one, and a computed width with
    // two: (800 - 48) / 2 = 376, and likewise 276 at 600 and 256 at 560.
    QTest::newRow("1000") << 1000.0 << 3 << 0.0 << 4;
    QTest::newRow("900") << 900.0 << 3 << 0.0 << 2;
    QTest::newRow("800") << 800.0 << 2 << 376.0 << 2;
    QTest::newRow("600") << 600.0 << 2 << 276.0 << 1;
    QTest::newRow("560") << 560.0 << 2 << 256.0 << 1;
    QTest::newRow("559") << 559.0 << 1 << 0.0 << 1;
  }
  void cardArrangements() {
    QFETCH(double, width);
    QFETCH(int, featureColumns);
    QFETCH(double, featureWidth);
    QFETCH(int, previewColumns);
    // The feature arrangement is compared as a whole, columns and width together, while the
    // preview cards are checked for their columns alone.
    QCOMPARE(landing::featureCards(width), (CardArrangement{featureColumns, featureWidth}));
    QCOMPARE(landing::previewCards(width).columns, previewColumns);
  }

  void breakpoints() {
    // Limits are checked with neighbouring values, so a slip between < and <= shows up: 499 is
    // compact and 500 is not.
    QVERIFY(compactTopBar(499));
    QVERIFY(!compactTopBar(500));
    QVERIFY(heroSideBySide(700));
    QVERIFY(!heroSideBySide(699));
    QVERIFY(heroSmallType(899));
    QVERIFY(!heroSmallType(900));
    // This limit falls on the other side of its round number: 800 still stacks the section, while
    // the hero is already side by side at exactly 700.
    QVERIFY(philosophySideBySide(801));
    QVERIFY(!philosophySideBySide(800));
    QCOMPARE(heroPhoneWidth(359), 108.0);
    QCOMPARE(heroPhoneWidth(360), 150.0);
    // With 720 as the second argument the limit lies between 661 and 663. The value 662 is left
    // untested, so the exact rounding there is not fixed by this test.
    QVERIFY(revealDue(661, 720));
    QVERIFY(!revealDue(663, 720));
  }

  void heroGradientMoves() {
    const GradientLine start = heroGradient(0);
    // From progress 0 to 1 both x ends move right by 1.4, from -1.7 and 0.3 to -0.3 and 1.7, so
    // the line keeps its length of 2 and the colours slide without stretching.
    QCOMPARE(start.x1, -1.7);
    QCOMPARE(start.x2, 0.3);
    QCOMPARE(start.y1, -1.0);
    QCOMPARE(start.y2, 1.0);
    const GradientLine end = heroGradient(1);
    QVERIFY(qFuzzyCompare(end.x1, -0.3));
    QVERIFY(qFuzzyCompare(end.x2, 1.7));
  }

  // The label fit with a font whose every character is `px` / 2 wide: one line as long as it
  // fits at 14..12, then two balanced lines at 13..11.
  void personaLabelFits_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("buttonWidth");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QStringList>("lines");
    const QString label = QStringLiteral("Explore Entrepreneur Blueprint");  // 30 characters
    // The room is the width less 2 x 12 of inset, the 20 of the icon and its 6 of gap.
    QTest::newRow("wide: 14 on one line") << label << 260.0 << 14 << QStringList{label};
    // At 13 the 30 characters take 30 x 6.5 = 195, and 245 - 50 leaves exactly 195, so an equal
    // width counts as fitting. At 14 they would need 210, which is why the size steps down.
    QTest::newRow("13 on one line") << label << 245.0 << 13 << QStringList{label};
    QTest::newRow("12 on one line") << label << 230.0 << 12 << QStringList{label};
    // The room is 134 and one line needs 180 even at 12, so the label breaks. After "Entrepreneur"
    // the wider line has 20 characters, or 130 at 13; after "Explore" it would have 22, or 143,
    // and not fit.
    QTest::newRow("two lines at 13, the wider line narrowest")
        << label << 184.0 << 13
        << QStringList{QStringLiteral("Explore Entrepreneur"), QStringLiteral("Blueprint")};
    // The room is 110. The 20 characters of the first line need 120 at 12 and exactly 110 at 11,
    // the smallest size.
    QTest::newRow("two lines at 11")
        << label << 160.0 << 11
        << QStringList{QStringLiteral("Explore Entrepreneur"), QStringLiteral("Blueprint")};
    // The room of 30 is too small for either line, yet the fit still returns both lines whole;
    // shortening them is left to whoever draws the label.
    QTest::newRow("nothing fits: two lines at 11 to elide")
        << label << 80.0 << 11
        << QStringList{QStringLiteral("Explore Entrepreneur"), QStringLiteral("Blueprint")};
    // There is no space to break at, and the room of 40 - 50 is negative. The result must still be
    // one unbroken line at the smallest size, not an empty list.
    QTest::newRow("one word stays one line")
        << QStringLiteral("Blueprints") << 40.0 << 11 << QStringList{QStringLiteral("Blueprints")};
  }
  void personaLabelFits() {
    QFETCH(QString, label);
    QFETCH(double, buttonWidth);
    QFETCH(int, pixelSize);
    QFETCH(QStringList, lines);
    // The text measure is passed in as a function, so the expected sizes follow from simple
    // arithmetic and do not depend on the fonts of the machine.
    const PersonaLabelFit fit = fitPersonaLabel(
        label, buttonWidth, [](const QString& text, int px) { return text.size() * px / 2.0; });
    QCOMPARE(fit.pixelSize, pixelSize);
    QCOMPARE(fit.lines, lines);
  }

  // The boxes grow with what their texts need; the button sits at the bottom of a taller card.
  void personaCardGeometryGrowsWithItsTexts() {
    // The text width is 240 less 18 on both sides. The needs of 40 and 30 lie below the two
    // minimums, so the minimums count and the height is the base of 292.
    const PersonaCardGeometry base = personaCardGeometry(240, 40, 30, 42);
    QCOMPARE(base.textWidth, 204.0);
    QCOMPARE(base.taglineHeight, kPersonaTaglineMin);
    QCOMPARE(base.focusHeight, kPersonaFocusMin);
    QCOMPARE(base.height, 292.0);
    QCOMPARE(base.buttonTop, 292.0 - 18 - 42);
    // Fractions are rounded up so that no text is cut: 62.3 becomes 63 and 52.1 becomes 53. That
    // is 15 and 3 above the minimums, and with a button 8 taller the card grows from 292 to 318.
    const PersonaCardGeometry tall = personaCardGeometry(240, 62.3, 52.1, 50);
    QCOMPARE(tall.taglineHeight, 63.0);
    QCOMPARE(tall.focusTop, tall.taglineTop + 63 + 8);
    QCOMPARE(tall.focusHeight, 53.0);
    QCOMPARE(tall.buttonHeight, 50.0);
    QCOMPARE(tall.height, 292.0 + 15 + 3 + 8);
    // The last argument asks for a taller card, as when a neighbour in the row needs more height.
    // The 28 extra pixels go above the button, whose top moves from 232 to 260.
    const PersonaCardGeometry inRow = personaCardGeometry(240, 40, 30, 42, 320);
    QCOMPARE(inRow.height, 320.0);
    QCOMPARE(inRow.buttonTop, 320.0 - 18 - 42);
    // These are the two button heights fed to the geometry above: 42 for a label on one line and
    // 50 for a label on two.
    QCOMPARE(personaButtonHeight(1, 20.3), 42.0);
    QCOMPARE(personaButtonHeight(2, 18.8), 50.0);
  }

  void personaCardLooks_data() {
    QTest::addColumn<double>("hover");
    QTest::addColumn<double>("pulse");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("glow");
    QTest::addColumn<int>("spread");
    // At rest the pulse moves the glow from 0.16 to 0.26, so half a pulse gives 0.21, while scale
    // and spread stay as they are.
    QTest::newRow("resting, pulse low") << 0.0 << 0.0 << 1.0 << 0.16 << 6;
    QTest::newRow("resting, pulse half") << 0.0 << 0.5 << 1.0 << 0.21 << 6;
    QTest::newRow("resting, pulse high") << 0.0 << 1.0 << 1.0 << 0.26 << 6;
    // Growing blends from the pulse's glow towards a fixed 0.38: halfway from 0.26 is 0.32. The
    // spread does not blend; it is still 6 here and already 10 at 0.75.
    QTest::newRow("growing") << 0.5 << 1.0 << 1.025 << 0.32 << 6;
    // Three quarters of the way from 0.16 to 0.38 is 0.16 + 0.75 x 0.22 = 0.325, and the scale is
    // 1 + 0.75 x 0.05 = 1.0375.
    QTest::newRow("mostly grown") << 0.75 << 0.0 << 1.0375 << 0.325 << 10;
    QTest::newRow("hovered, the pulse does not show") << 1.0 << 1.0 << 1.05 << 0.38 << 10;
    QTest::newRow("hovered, pulse low") << 1.0 << 0.0 << 1.05 << 0.38 << 10;
  }
  void personaCardLooks() {
    QFETCH(double, hover);
    QFETCH(double, pulse);
    QFETCH(double, scale);
    QFETCH(double, glow);
    QFETCH(int, spread);
    const PersonaCardLook look = personaCardLook(hover, pulse);
    QVERIFY2(qFuzzyCompare(look.scale, scale), qPrintable(QString::number(look.scale)));
    QVERIFY2(qFuzzyCompare(look.glowOpacity, glow), qPrintable(QString::number(look.glowOpacity)));
    QCOMPARE(look.glowSpread, spread);
    QVERIFY(qFuzzyCompare(look.borderWidth, 1 + hover));
  }

  void personaLinksAndLabels_data() {
    QTest::addColumn<QString>("slug");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("label");
    // For Korean the address names the sample "kr-" plus the slug, for English the bare slug, so
    // the language of the page decides which sample opens.
    QTest::newRow("developer, ko") << "developer" << true << "/demo?persona=kr-developer"
                                   << "개발자 청사진 보기";
    QTest::newRow("developer, en") << "developer" << false << "/demo?persona=developer"
                                   << "Explore Developer Blueprint";
    QTest::newRow("freelancer, en") << "freelancer" << false << "/demo?persona=freelancer"
                                    << "Explore Freelancer Blueprint";
    QTest::newRow("academic, ko") << "academic" << true << "/demo?persona=kr-academic"
                                  << "대학생 청사진 보기";
  }
  void personaLinksAndLabels() {
    QFETCH(QString, slug);
    QFETCH(bool, korean);
    QFETCH(QString, location);
    QFETCH(QString, label);
    const auto& cards = personaCards();
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [&slug](const PersonaCard& c) { return c.slug == slug; });
    // A slug missing from the list fails here, before the end iterator would be dereferenced
    // below.
    QVERIFY(card != cards.end());
    QCOMPARE(personaDemoLocation(*card, korean), location);
    QCOMPARE(personaButtonLabel(*card, korean), label);
  }

  void sitePagesCarryTheTheme() {
    // The base address ends in a slash and the expected addresses have a single one before the
    // page name, so both parts must agree on who supplies it.
    WebSite::setBaseUrlForTesting(QStringLiteral("https://site.test/"));
    QCOMPARE(sitePageAddress(QStringLiteral("manual_en.html"), true),
             QStringLiteral("https://site.test/manual_en.html?theme=dark"));
    QCOMPARE(sitePageAddress(QStringLiteral("terms_ko.html"), false),
             QStringLiteral("https://site.test/terms_ko.html?theme=light"));
    QCOMPARE(previewImagePath(QStringLiteral("stats"), true),
             QStringLiteral("previews/stats_dark.png"));
  }
};

class LandingPageTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls init() before each test function and each of its data rows, so every page test
  // starts with the same site address whatever ran before it.
  void init() { WebSite::setBaseUrlForTesting(QStringLiteral("https://site.test/")); }

  void aNarrowWindowHasTheCompactTopBar() {
    // 480 lies below the top bar's limit of 500, so the bar is compact and the two headlines below
    // carry fixed line breaks.
    Screen s(QStringLiteral("en"), false, QSize(480, 720));
    QVERIFY(s.find<QWidget>(QStringLiteral("landing.title")));
    QVERIFY(s.find<QWidget>(QStringLiteral("landing.language")));
    QVERIFY(s.find<QWidget>(QStringLiteral("landing.getStarted")));
    for (const char* name :
         {"landing.theme", "landing.guide", "landing.developer", "landing.login"}) {
      // The lookup also finds hidden widgets, so this demands that the four buttons were not
      // created at all, not merely that they are out of sight.
      QVERIFY2(!s.find<QWidget>(QString::fromLatin1(name)), name);
    }
    QCOMPARE(s.find<QLabel>(QStringLiteral("landing.featuresHeadline"))->text(),
             QStringLiteral("A 12-week routine\nbuilt for execution."));
    QCOMPARE(s.find<QLabel>(QStringLiteral("landing.previewHeadline"))->text(),
             QStringLiteral("Design Your 12-Week\nJourney at a Glance"));
  }

  void aWideWindowHasTheWholeTopBar() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720));
    for (const char* name :
         {"landing.theme", "landing.guide", "landing.developer", "landing.login"}) {
      QVERIFY2(s.find<QWidget>(QString::fromLatin1(name)), name);
    }
    QCOMPARE(s.find<QLabel>(QStringLiteral("landing.featuresHeadline"))->text(),
             QStringLiteral("A 12-week routine built for execution."));
    // Narrowing the window rebuilds the bar.
    s.window.resize(480, 720);
    // The bar is not rebuilt inside resize() but once the event loop has handled it, hence the
    // polling.
    QTRY_VERIFY(!s.find<QWidget>(QStringLiteral("landing.theme")));
  }

  void callsToActionGoToLogin_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Get Started") << "landing.getStarted";
    QTest::newRow("Login") << "landing.login";
    QTest::newRow("hero") << "landing.heroCta";
  }
  void callsToActionGoToLogin() {
    QFETCH(QString, button);
    Screen s(QStringLiteral("en"), false, QSize(1280, 720));
    auto* b = s.find<QAbstractButton>(button);
    QVERIFY(b);
    // click() triggers the button directly, without a mouse position, so it does not matter where
    // the button lies on the page or whether it is scrolled into view.
    b->click();
    QTRY_COMPARE(s.router->location(), QStringLiteral("/login"));
  }

  void theLanguageToggleLeadsPersonasToKoreanSamples() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720));
    QCOMPARE(s.find<QToolButton>(QStringLiteral("landing.language"))->text(), QStringLiteral("EN"));
    s.find<QToolButton>(QStringLiteral("landing.language"))->click();
    // The button is looked up anew at each try, because the change of language rebuilds the page
    // and a pointer kept from before the click could refer to a deleted button.
    QTRY_COMPARE(s.find<QToolButton>(QStringLiteral("landing.language"))->text(),
                 QStringLiteral("한"));
    QCOMPARE(s.container->read(localeProvider), QStringLiteral("ko"));
    QCOMPARE(s.find<QPushButton>(QStringLiteral("landing.getStarted"))->text(),
             QStringLiteral("시작하기"));
    // Taken after the rebuild for the same reason; the name and the click below must belong to the
    // Korean card.
    auto* card = s.find<QWidget>(QStringLiteral("landing.persona.developer"));
    QVERIFY(card);
    QCOMPARE(card->accessibleName(), QStringLiteral("개발자 청사진 보기"));
    // A click on the card's button, as the user makes it.
    s.page()->scrollArea()->ensureWidgetVisible(card);
    QTest::qWait(20);
    // Counted up from the card's bottom edge: 18 is the space under the button and 21 is half of
    // its height of 42, so the click lands in the button and not on the text above it.
    const QPoint button(card->width() / 2, card->height() - 8 - 18 - 21);
    QTest::mouseClick(card, Qt::LeftButton, {}, button);
    QTRY_COMPARE(s.router->location(), QStringLiteral("/demo?persona=kr-developer"));
  }

  void aClickBesideThePersonaButtonDoesNothing() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720));
    auto* card = s.find<QWidget>(QStringLiteral("landing.persona.academic"));
    s.page()->scrollArea()->ensureWidgetVisible(card);
    QTest::qWait(20);
    // 40 from the top is far above the button, which sits at the bottom of the card.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 40));
    // Gives a wrongly triggered navigation time to happen. Compared at once, the location could
    // still be "/" and the test would pass for the wrong reason.
    QTest::qWait(20);
    QCOMPARE(s.router->location(), QStringLiteral("/"));
  }

  void sitePagesOpenWithTheTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::newRow("guide, dark") << true << "landing.guide"
                                 << "https://site.test/manual_en.html?theme=dark"
                                 << "UserGuide";
    QTest::newRow("developer, light") << false << "landing.developer"
                                      << "https://site.test/developer_en.html?theme=light"
                                      << "Developer";
    QTest::newRow("terms, dark") << true << "landing.footer.terms"
                                 << "https://site.test/terms_en.html?theme=dark"
                                 << "Terms of Service";
    QTest::newRow("privacy, light") << false << "landing.footer.privacy"
                                    << "https://site.test/privacy_en.html?theme=light"
                                    << "Privacy Policy";
  }
  void sitePagesOpenWithTheTheme() {
    QFETCH(bool, dark);
    QFETCH(QString, button);
    QFETCH(QString, url);
    QFETCH(QString, title);
    // The window's theme is the one input that the address must pick up: a dark window has to open
    // the page with theme=dark, a light one with theme=light.
    Screen s(QStringLiteral("en"), dark, QSize(1280, 720));
    s.find<QAbstractButton>(button)->click();
    QTRY_VERIFY(s.find<LegalPage>(QString()) || s.window.findChild<LegalPage*>());
    auto* legal = s.window.findChild<LegalPage*>();
    QCOMPARE(legal->url(), url);
    QCOMPARE(s.window.findChild<QLabel*>(QStringLiteral("legal.title"))->text(), title);
    // The landing page stays below it.
    QVERIFY(s.router->canPop());
  }

  void previewPicturesShowOnceDecoded() {
    // The pictures decode on the thread pool after the page is built; every preview card then
    // shows its picture (a frame still waiting for it is one flat colour).
    Screen s(QStringLiteral("ko"), true, QSize(1280, 720));
    for (const char* name : {"plan", "weekly", "stats", "review"}) {
      auto* panel = s.find<QWidget>(QStringLiteral("landing.preview.") + QString::fromLatin1(name));
      QVERIFY2(panel, name);
      // Counts distinct colours on every fourth pixel in both directions, in a strip of 200
      // starting 16 inside the panel. grab() renders the panel itself, so it need not be scrolled
      // into view.
      const auto colours = [panel] {
        const QImage image = panel->grab(QRect(16, 16, panel->width() - 32, 200)).toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 4) {
          for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
        }
        return seen.size();
      };
      // The panel is grabbed again at each try until the decoded picture shows. The limit of 20
      // leaves room for a few border or text colours without taking them for a picture.
      QTRY_VERIFY2(colours() > 20, name);
    }
  }

  void thePreviewPicturesShip() {
    // Every preview picture in both themes is in the asset folder (else a card shows the
    // broken-image placeholder).
    for (const char* name : {"plan", "weekly", "stats", "review"}) {
      for (const bool dark : {false, true}) {
        const QString path = QDir(AppFonts::assetFolder())
                                 .filePath(previewImagePath(QString::fromLatin1(name), dark));
        // QImage is null for a file that is missing and also for one it cannot decode, so both
        // cases fail with the path in the message.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
      }
    }
  }

  // Every persona card shows its whole texts at every width in both languages: each line of the
  // button's label with the play icon fits inside the button, the tagline and the focus line fit
  // their boxes, the name fits its line, and the card is tall enough for all of it.
  void personaCardsFitTheirTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("width");
    for (const char* locale : {"en", "ko"}) {
      // 1099 and 1100 stand on both sides of a step in the card width rule, though these are
      // widths of the window and not of the space left for the cards. With two languages the table
      // has 20 rows.
      for (const int width : {480, 620, 800, 1024, 1099, 1100, 1280, 1440, 1600, 1920}) {
        QTest::addRow("%s, %d", locale, width) << QString::fromLatin1(locale) << width;
      }
    }
  }
  void personaCardsFitTheirTexts() {
    QFETCH(QString, locale);
    QFETCH(int, width);
    Screen s(locale, false, QSize(width, 720));
    const bool korean = locale == QStringLiteral("ko");
    for (const PersonaCard& persona : personaCards()) {
      // Asked for by its concrete type, because the checks below need layout(), the fonts and the
      // boxes that the card really uses.
      auto* card = s.find<PersonaCardWidget>(QStringLiteral("landing.persona.") + persona.slug);
      QVERIFY2(card, qPrintable(persona.slug));
      const PersonaCardWidget::Layout layout = card->layout();
      const PersonaCardGeometry& g = layout.geometry;
      const QString what = persona.slug + QLatin1Char(' ');

      // The label, whole, in lines that fit the pill with the icon and some pill on each side.
      QCOMPARE(layout.label.lines.join(QLatin1Char(' ')), personaButtonLabel(persona, korean));
      QVERIFY(layout.label.pixelSize >= 11);
      QCOMPARE(layout.labelFont.pixelSize(), layout.label.pixelSize);
      const QFontMetricsF label(layout.labelFont);
      for (const QString& line : layout.label.lines) {
        const double needed = label.horizontalAdvance(line) + kPersonaPlayIcon + kPersonaPlayGap;
        // Text, icon and gap together must leave at least 8 on both sides. A line needing 180 thus
        // asks for a text width of 196 or more.
        QVERIFY2(
            needed + 2 * 8 <= g.textWidth,
            qPrintable(what + line + QStringLiteral(": %1 in %2").arg(needed).arg(g.textWidth)));
      }
      QVERIFY2(label.height() * layout.label.lines.size() <= g.buttonHeight, qPrintable(what));

      // The texts in their boxes.
      const auto wrapped = [&](const QFont& font, const QString& text) {
        // The height of 10000 is far more than any of these texts needs, so the result is the true
        // wrapped height at this width and not one limited by the box.
        return QFontMetricsF(font)
            .boundingRect(QRectF(0, 0, g.textWidth, 10000), Qt::AlignLeft | Qt::TextWordWrap, text)
            .height();
      };
      const double tagline =
          wrapped(layout.taglineFont, korean ? persona.taglineKo : persona.taglineEn);
      QVERIFY2(
          tagline <= g.taglineHeight,
          qPrintable(what + QStringLiteral("tagline %1 in %2").arg(tagline).arg(g.taglineHeight)));
      const double focus = wrapped(layout.focusFont, korean ? persona.focusKo : persona.focusEn);
      QVERIFY2(focus <= g.focusHeight,
               qPrintable(what + QStringLiteral("focus %1 in %2").arg(focus).arg(g.focusHeight)));
      // The name is measured as a single line without wrapping, since it has one line of fixed
      // height in the card.
      QVERIFY2(QFontMetricsF(layout.nameFont)
                       .horizontalAdvance(korean ? persona.nameKo : persona.nameEn) <= g.textWidth,
               qPrintable(what));

      // Top to bottom without overlap, inside the card as laid out.
      QVERIFY(g.taglineTop >= g.nameTop + kPersonaNameHeight);
      // Checked as a chain, each box starting at or below the end of the one before it, so growth
      // in one text must push down all that follows.
      QVERIFY(g.focusTop >= g.taglineTop + g.taglineHeight);
      QVERIFY(g.buttonTop >= g.focusTop + g.focusHeight);
      // Compares the height the card asks for at its present width with the height it was given,
      // less the inset above and below. A card that is given too little height fails here.
      QVERIFY(card->layoutFor(card->width()).geometry.height <=
              card->height() - 2 * PersonaCardWidget::kInset);
      QVERIFY(card->buttonRect().bottom() <= card->contentRect().bottom());
    }
  }

  // The animations are driven by setting their time, never by waiting on the clock.
  void personaCardsGrowOnHoverAndPulseUntilThePageGoes() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720), true);
    auto* card = s.find<QWidget>(QStringLiteral("landing.persona.academic"));
    QVERIFY(card);
    // QPointer becomes null when its object is deleted. That lets the end of this test ask whether
    // the motion and its animations are gone without touching freed memory.
    QPointer<PersonaCardMotion> motion =
        card->findChild<PersonaCardMotion*>(QStringLiteral("landing.persona.academic.motion"));
    QVERIFY(motion);

    // The pulse: 0 -> 1 -> 0 over 2 x 1,800 ms, without end.
    QPointer<QVariantAnimation> pulse = motion->pulseAnimation();
    QVERIFY(pulse);
    QCOMPARE(pulse->state(), QAbstractAnimation::Running);
    QCOMPARE(pulse->loopCount(), -1);
    QCOMPARE(pulse->duration(), 2 * 1800);
    // A paused animation keeps the time it is given. Left running, it could move on between
    // setCurrentTime() and the comparison and make the test depend on the speed of the machine.
    pulse->pause();
    for (const auto& [ms, value] : {std::pair{0, 0.0}, {900, 0.5}, {1800, 1.0}, {2700, 0.5}}) {
      pulse->setCurrentTime(ms);
      // qFuzzyCompare() works with relative differences and is of no use near 0, so 1 is added to
      // both sides.
      QVERIFY2(qFuzzyCompare(1 + motion->pulse(), 1 + value), qPrintable(QString::number(ms)));
    }
    pulse->setCurrentTime(1800);
    QVERIFY(qFuzzyCompare(motion->look().glowOpacity, 0.26));

    // Hover: the pointer's entry runs the growth to 1 in 180 ms, ease-out cubic.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), card->mapToGlobal(QPointF(20, 20)));
    // The event is sent straight to the card, so the test needs no real pointer and is not
    // disturbed by where the pointer happens to be.
    QApplication::sendEvent(card, &enter);
    QVERIFY(motion->hovered());
    QPointer<QVariantAnimation> grow = motion->hoverAnimation();
    QVERIFY(grow);
    // Paused right after it started, before its 180 ms can run out, so that the times set below
    // decide the value.
    grow->pause();
    QCOMPARE(grow->duration(), 180);
    QCOMPARE(grow->easingCurve().type(), QEasingCurve::OutCubic);
    QCOMPARE(grow->startValue().toDouble(), 0.0);
    QCOMPARE(grow->endValue().toDouble(), 1.0);
    grow->setCurrentTime(90);
    QVERIFY(qFuzzyCompare(motion->hover(), 0.875));  // 1 - (1 - 0.5)^3
    grow->setCurrentTime(180);
    QCOMPARE(motion->hover(), 1.0);
    QVERIFY(qFuzzyCompare(motion->look().scale, 1.05));
    QVERIFY(qFuzzyCompare(motion->look().glowOpacity, 0.38));
    QCOMPARE(motion->look().glowSpread, 10);

    // Leaving runs it back; entering again halfway starts from where it got to.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card, &leave);
    QVERIFY(!motion->hovered());
    QPointer<QVariantAnimation> shrink = motion->hoverAnimation();
    // Leaving creates a new animation instead of turning the old one round, so the pointer has to
    // be fetched again.
    QVERIFY(shrink && shrink != grow);
    shrink->pause();
    QCOMPARE(shrink->startValue().toDouble(), 1.0);
    QCOMPARE(shrink->endValue().toDouble(), 0.0);
    shrink->setCurrentTime(90);
    // The same curve run from 1 down to 0: after half the time 0.875 of the way is done, which
    // leaves 0.125.
    QVERIFY(qFuzzyCompare(motion->hover(), 0.125));
    QApplication::sendEvent(card, &enter);
    QPointer<QVariantAnimation> again = motion->hoverAnimation();
    QVERIFY(again);
    again->pause();
    // Starting again from 0 would make the card jump when the pointer returns quickly, so the new
    // growth takes over the value reached so far.
    QVERIFY(qFuzzyCompare(again->startValue().toDouble(), 0.125));
    QTRY_VERIFY(!shrink);  // the interrupted one is gone

    // Leaving the page ends both animations with it.
    s.router->go(QStringLiteral("/login"));
    // The page is removed some time after the router has moved on, so the motion is polled for.
    // The animations are then expected to be gone as well, without further waiting.
    QTRY_VERIFY(!motion);
    QVERIFY(!pulse);
    QVERIFY(!again);
  }

  void theHeroButtonsGradientRunsBackAndForthUntilThePageGoes() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720), true);
    auto* button = s.find<QWidget>(QStringLiteral("landing.heroCta"));
    QVERIFY(button);
    // Searched for without a name, so this relies on the button having a single animation of this
    // type among its children.
    QPointer<QVariantAnimation> gradient = button->findChild<QVariantAnimation*>();
    QVERIFY(gradient);
    QCOMPARE(gradient->state(), QAbstractAnimation::Running);
    QCOMPARE(gradient->loopCount(), -1);
    QCOMPARE(gradient->duration(), 2 * 4000);
    gradient->pause();
    // One loop of 8,000 ms holds the way there and back: 2,000 and 6,000 both give 0.5, and the
    // peak of 1 is at 4,000.
    for (const auto& [ms, value] : {std::pair{0, 0.0}, {2000, 0.5}, {4000, 1.0}, {6000, 0.5}}) {
      gradient->setCurrentTime(ms);
      QVERIFY2(qFuzzyCompare(1 + gradient->currentValue().toDouble(), 1 + value),
               qPrintable(QString::number(ms)));
    }
    s.router->go(QStringLiteral("/login"));
    // An endless animation that outlived its page would keep running for nothing, so it must be
    // deleted with the button.
    QTRY_VERIFY(!gradient);
  }

  void withoutAnimationHoverIsAtOnceAndNothingPulses() {
    Screen s(QStringLiteral("en"), true, QSize(1280, 720), false);
    auto* card = s.find<QWidget>(QStringLiteral("landing.persona.developer"));
    auto* motion = card->findChild<PersonaCardMotion*>();
    QVERIFY(motion);
    // The motion object exists even without animation, because it still holds the hover value;
    // what is missing is the pulse.
    QVERIFY(!motion->pulseAnimation());
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), card->mapToGlobal(QPointF(20, 20)));
    QApplication::sendEvent(card, &enter);
    // Compared at once and without polling: the value must jump to its end inside the event
    // handler, and no animation object may be left behind.
    QCOMPARE(motion->hover(), 1.0);
    QVERIFY(!motion->hoverAnimation());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card, &leave);
    QCOMPARE(motion->hover(), 0.0);
    QCOMPARE(motion->pulse(), 0.0);
  }

  void theSectionsBelowTheHeroFollowTheFirstPaint() {
    // The last argument keeps the constructor from waiting. Its 30 ms would be enough to let the
    // first paint happen and the lower sections appear.
    Screen s(QStringLiteral("en"), false, QSize(1280, 720), false, true, false);
    // Shown, not yet painted: the top bar and the hero only.
    QVERIFY(s.find<QWidget>(QStringLiteral("landing.getStarted")));
    QVERIFY(s.find<QWidget>(QStringLiteral("landing.section.hero")));
    QVERIFY(!s.find<QWidget>(QStringLiteral("landing.section.philosophy")));
    QVERIFY(!s.find<QWidget>(QStringLiteral("landing.footer")));
    QTRY_VERIFY(s.find<QWidget>(QStringLiteral("landing.footer")));
    // In page order, the footer last.
    const QStringList order = {"landing.section.hero", "landing.section.philosophy",
                               "landing.section.features", "landing.section.personas",
                               "landing.footer"};
    // A section can exist before it is shown and laid out, so the positions are read once the last
    // one is visible.
    QTRY_VERIFY(s.find<QWidget>(order.last())->isVisible());
    // Starts below 0 so that a hero at the very top, at y = 0, still counts as lower than what
    // came before.
    int previous = -1;
    for (const QString& name : order) {
      QWidget* widget = s.find<QWidget>(name);
      // Positions are taken relative to the window, since the widgets may have different parents
      // and their own y values could not be compared.
      const int top = widget->mapTo(widget->window(), QPoint(0, 0)).y();
      QVERIFY2(top > previous, qPrintable(name));
      previous = top;
    }
  }

  void theHeroAppearsWithItsPicturesAtItsFinalWidth() {
    // The staged start as the app has it: animated, pictures decoded in the background.
    Screen s(QStringLiteral("en"), false, QSize(1280, 720), true, true, false);
    auto* hero = s.find<QWidget>(QStringLiteral("landing.section.hero"));
    auto* picture = s.find<DevicePicture>(QStringLiteral("landing.devicePicture"));
    QVERIFY(hero && picture);
    struct FirstPaint : QObject {
      DevicePicture* picture = nullptr;
      QScrollBar* bar = nullptr;
      bool seen = false, ready = false, barShown = false, belowBuilt = false;
      bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the event before the hero paints, so what it notes is the state in which
        // that first frame is drawn. Later paints are ignored.
        if (event->type() == QEvent::Paint && !seen) {
          seen = true;
          ready = picture->ready();
          barShown = bar->isVisible();
          // Looks among the children of the hero's parent, where the later sections would be, and
          // turns the found pointer into a yes or no.
          belowBuilt = watched->parent()->findChild<QWidget*>("landing.section.philosophy");
        }
        // Returning false lets the event through; true would swallow it, and the hero would not
        // paint.
        return false;
      }
    } first;
    first.picture = picture;
    first.bar = s.page()->scrollArea()->verticalScrollBar();
    // The filter is in place before the event loop runs again, so it cannot miss the first paint.
    hero->installEventFilter(&first);
    QTRY_VERIFY(first.seen);
    QVERIFY(first.ready);
    // A scroll bar that came only with the later sections would take width from the hero after it
    // had painted, so it must be there while nothing lies below yet.
    QVERIFY(first.barShown);
    QVERIFY(!first.belowBuilt);
    // The rest follows the hero's fade, and the page scrolls as a whole.
    QTRY_VERIFY_WITH_TIMEOUT(s.find<QWidget>(QStringLiteral("landing.footer")), 3000);
    // The bar is visible before there is anything to scroll; its range becomes greater than 0 once
    // the later sections have been laid out.
    QTRY_VERIFY(first.bar->maximum() > 0);
    QVERIFY(first.bar->isVisible());
  }

  void theHeroPaintsInTheFirstFrameOnceItsPicturesAreReady_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("width");
    QTest::newRow("en light wide") << "en" << false << 1280;
    // Two languages and two themes are spread over four rows, with one wide and one narrow window
    // for each, instead of all eight combinations.
    QTest::newRow("ko dark wide") << "ko" << true << 1280;
    QTest::newRow("en dark narrow") << "en" << true << 480;
    QTest::newRow("ko light narrow") << "ko" << false << 480;
  }

  void theHeroPaintsInTheFirstFrameOnceItsPicturesAreReady() {
    QFETCH(QString, locale);
    QFETCH(bool, dark);
    QFETCH(int, width);
    // The start as the app has it: animated, staged, pictures decoded in the background.
    Screen s(locale, dark, QSize(width, 720), true, true, false);
    auto* content = s.find<QWidget>(QStringLiteral("landing.content"));
    auto* hero = s.find<QWidget>(QStringLiteral("landing.section.hero"));
    auto* headline = s.find<QWidget>(QStringLiteral("landing.headline"));
    auto* picture = s.find<DevicePicture>(QStringLiteral("landing.devicePicture"));
    QVERIFY(content && hero && headline && picture);
    // Counts the frames that paint the hero's place once the pictures are there, and notes
    // the frame in which the headline and the picture first paint.
    struct Frames : QObject {
      QWidget* content = nullptr;
      QWidget* hero = nullptr;
      QObject* headline = nullptr;
      DevicePicture* picture = nullptr;
      // 0 means "not painted yet" for the two notes, which is why frames are counted from 1.
      int frames = 0, headlineFrame = 0, pictureFrame = 0;
      bool eventFilter(QObject* watched, QEvent* event) override {
        // Frames before the pictures are decoded do not count, since the hero may rightly be blank
        // until then.
        if (event->type() != QEvent::Paint || !picture->ready()) return false;
        if (watched == content) {
          // The content is painted before the widgets inside it, so the count is already raised
          // when the headline or the picture paints in the same frame. Repaints that do not touch
          // the hero's area are left out.
          if (static_cast<QPaintEvent*>(event)->region().intersects(hero->geometry())) ++frames;
        } else if (watched == headline && !headlineFrame) {
          headlineFrame = frames;
        } else if (watched == picture && !pictureFrame) {
          pictureFrame = frames;
        }
        return false;
      }
    } seen;
    seen.content = content;
    seen.hero = hero;
    seen.headline = headline;
    seen.picture = picture;
    content->installEventFilter(&seen);
    headline->installEventFilter(&seen);
    picture->installEventFilter(&seen);
    QTRY_VERIFY(seen.headlineFrame > 0 && seen.pictureFrame > 0);
    // 1 means the very first frame that could show the hero did show the headline. A fade that
    // began with an empty frame would give 2 or more.
    QCOMPARE(seen.headlineFrame, 1);
    QCOMPARE(seen.pictureFrame, 1);
    // The fade still runs to the end, and the page follows it.
    QTRY_VERIFY_WITH_TIMEOUT(s.page()->sectionShown(0), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(s.find<QWidget>(QStringLiteral("landing.footer")), 3000);
  }

  void aRebuildBeforeTheFirstPaintBuildsThePageOnce() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720), false, true, false);
    // Another breakpoint before anything painted: the rebuild makes the whole page.
    s.window.resize(480, 720);
    // Two builds are in play here, the pending later stage and the rebuild for the new width. If
    // both added sections, this count would be 2.
    QTRY_COMPARE(s.window.findChildren<QWidget*>(QStringLiteral("landing.footer")).size(), 1);
    QTRY_COMPARE(s.window.findChildren<QWidget*>(QStringLiteral("landing.section.hero")).size(), 1);
    // Leaves time for a late second build to show itself, so that the counts below are not taken
    // too early.
    QTest::qWait(30);
    for (const char* name : {"landing.section.hero", "landing.section.features", "landing.footer"})
      QCOMPARE(s.window.findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1);
  }

  void sectionsRevealOnceInView() {
    Screen s(QStringLiteral("en"), false, QSize(1280, 720), true);
    LandingPage* page = s.page();
    // The hero is on screen at the first frame: it shows without scrolling.
    QTRY_VERIFY(page->sectionShown(0));
    // Being built is not enough to be revealed: this section exists but still lies below the
    // visible part of the page.
    QVERIFY(!page->sectionShown(3));
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    // Jumps to the end in one step, without passing through the positions between, and the section
    // must be revealed all the same.
    bar->setValue(bar->maximum());
    QTRY_VERIFY(page->sectionShown(3));
    // Shown sections stay shown when the page is rebuilt for another language.
    test::wait(s.container->notifier(localeProvider)->setLocale(QStringLiteral("ko")));
    // The rebuild follows the change of language in the event loop. The checks below are not
    // polled, so a section that hid itself and faded in anew would be caught.
    QTest::qWait(20);
    QVERIFY(page->sectionShown(0));
    QVERIFY(page->sectionShown(3));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Fusion is drawn by Qt itself, so sizes and looks do not follow the platform's own style. It is
  // set before any widget is created.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The fonts must be known before the first text is measured; with a fallback font the card
  // checks would judge other widths than those the app shows.
  AppFonts::loadBundledFonts();
  int failures = 0;
  {
    // Each test object lives in its own block, so the first is gone before the second one starts.
    LandingLayoutTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    LandingPageTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  // The exit status is 0 only when both classes passed, which is what a test runner looks at.
  return failures;
}

#include "landing_test.moc"
