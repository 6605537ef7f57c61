// Theme mode and language settings, the colour tables, the animated theme change.
#include "app/app_router.h"
#include "core/locale/locale_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_semantic_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/system_brightness.h"
#include "core/theme/theme_providers.h"
#include "core/theme/theme_scope.h"
#include "engine/api/channels/appearance_api.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace vt;

// The data tables keep their cells by meta type, so ThemeMode needs this before it can be a
// column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(vt::ThemeMode)

namespace {

// A preference file with `content` (JSON text), opened.
std::shared_ptr<SharedPreferences> prefsWith(const QTemporaryDir& dir, const QByteArray& content) {
  const QString path = dir.filePath("prefs.json");
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(content);
  // Closing flushes the buffered text to disk. The store opened next would otherwise find an empty
  // or partial file.
  file.close();
  return test::wait(SharedPreferences::open(path));
}

// The desktop's preference as the engine would report it.
class FakeAppearance final : public engine::AppearanceApi {
 public:
  // Empty means that the desktop states no preference, which is different from false.
  std::optional<bool> dark;
  std::function<void()> listener;
  std::optional<bool> prefersDark() override { return dark; }
  // There is one listener at a time. A new one replaces the old, and an empty function removes it.
  void setListener(std::function<void()> changed) override { listener = std::move(changed); }
  // The value is set before the listener runs, so a listener that asks prefersDark() gets the new
  // answer. Without a listener only the value changes.
  void change(std::optional<bool> value) {
    dark = value;
    if (listener) listener();
  }
};

// The resident kB of this process's mappings of the shipped font files.
int residentFontKb() {
  // The kernel lists mappings by their resolved paths, so the names are made canonical first. A
  // path through a symbolic link would match nothing.
  QSet<QByteArray> files;
  for (const QString& file : AppFonts::bundledFontFiles()) {
    files.insert(QFile::encodeName(QFileInfo(AppFonts::fontFilePath(file)).canonicalFilePath()));
  }
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  // -1 tells "could not be read" apart from 0, "no page resident". The tests compare with exactly
  // 0 or ask for more than 0, so -1 passes neither.
  if (!smaps.open(QIODevice::ReadOnly)) return -1;
  int kb = 0;
  // Carries the answer from a mapping's first line down to its field lines, until the next mapping
  // begins.
  bool font = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    // A mapping's first line starts with its address range, its fields with "Name:".
    if (!line.left(line.indexOf(' ')).endsWith(':')) {
      // The path runs from the first slash to the end of the line. Anonymous mappings have no
      // slash, so indexOf gives -1 and their pages are not counted.
      const int slash = line.indexOf('/');
      font = slash > 0 && files.contains(line.mid(slash));
      continue;
    }
    // "Rss:   12 kB" loses its first four characters, is trimmed to "12 kB" and split, and adds
    // 12. A file mapped in several pieces contributes each of them.
    if (font && line.startsWith("Rss:")) kb += line.mid(4).trimmed().split(' ').front().toInt();
  }
  return kb;
}

// A label of `text` in the bundled family at `pixelSize` and `weight`, drawn.
QImage drawn(const QString& text, int pixelSize, QFont::Weight weight) {
  QLabel label(text);
  QFont font(QStringLiteral("Noto Sans KR"));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label.setFont(font);
  // The label is never shown: grab() renders it as it is, so it needs its size first. Equal
  // arguments can then be compared pixel by pixel.
  label.resize(label.sizeHint());
  return label.grab().toImage();
}

// Whether the process maps the shipped font file `file` at all.
bool mapsFontFile(const QString& file) {
  const QByteArray path =
      QFile::encodeName(QFileInfo(AppFonts::fontFilePath(file)).canonicalFilePath());
  // Unlike residentFontKb(), this finds a mapping even when none of its pages are in memory. The
  // result is also false when the list can't be opened.
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.endsWith(path)) return true;
  }
  return false;
}

// The top left pixel is taken as the ground, and any other pixel value counts as ink, without a
// threshold. The image must not be empty, and its corner has to be free of text.
bool hasInk(const QImage& image) {
  const QRgb ground = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != ground) return true;
    }
  }
  return false;
}

}  // namespace

// The settings tests give a ProviderContainer a store made from a temporary file, and the theme
// tests attach a ThemeScope to a plain widget. The font tests share the process's font database,
// so what one of them registers stays for those after it. Qt Test runs the slots in the order they
// are declared.
class ThemeTest : public QObject {
  Q_OBJECT

 private slots:
  // Names are matched exactly. "Dark" with a capital, a number, a missing key and a file that is
  // not valid JSON all end in system mode.
  void themeModeFromTheStoredValue_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ThemeMode>("mode");
    QTest::newRow("light") << QByteArray(R"({"theme_mode":"light"})") << ThemeMode::light;
    QTest::newRow("dark") << QByteArray(R"({"theme_mode":"dark"})") << ThemeMode::dark;
    QTest::newRow("system") << QByteArray(R"({"theme_mode":"system"})") << ThemeMode::system;
    QTest::newRow("bogus") << QByteArray(R"({"theme_mode":"Dark"})") << ThemeMode::system;
    QTest::newRow("wrong type") << QByteArray(R"({"theme_mode":1})") << ThemeMode::system;
    QTest::newRow("none") << QByteArray("{}") << ThemeMode::system;
    QTest::newRow("damaged file") << QByteArray("[1,2") << ThemeMode::system;
  }
  void themeModeFromTheStoredValue() {
    QFETCH(QByteArray, file);
    QFETCH(ThemeMode, mode);
    QTemporaryDir dir;
    // The directory is declared before the container and so outlives it, which keeps the
    // preference file in place for the whole test.
    ProviderContainer container({sharedPrefsProvider.overrideWithValue(prefsWith(dir, file))});
    QCOMPARE(container.read(themeModeProvider), mode);
  }

  void setThemeModeTellsAtOnceAndStoresTheName() {
    QTemporaryDir dir;
    auto prefs = prefsWith(dir, "{}");
    ProviderContainer container({sharedPrefsProvider.overrideWithValue(prefs)});
    std::vector<ThemeMode> seen;
    auto sub = container.listen(themeModeProvider, [&](ThemeMode m) { seen.push_back(m); });
    auto task = container.notifier(themeModeProvider)->setThemeMode(ThemeMode::dark);
    // Compared before the task is waited for, so the listener has to run within the call itself.
    // The list holds dark alone: the starting value is not reported on listening.
    QCOMPARE(seen, std::vector<ThemeMode>{ThemeMode::dark});
    // The name counts as stored only once the task has finished, so the store is read after this
    // wait.
    test::wait(std::move(task));
    QCOMPARE(prefs->getString("theme_mode"), std::optional<QString>("dark"));
    test::wait(container.notifier(themeModeProvider)->setThemeMode(ThemeMode::system));
    QCOMPARE(prefs->getString("theme_mode"), std::optional<QString>("system"));
    // The next start reads what was stored.
    auto reopened = test::wait(SharedPreferences::open(prefs->path()));
    // A second container shares no state with the first, so its mode can only come from the
    // reopened file.
    ProviderContainer next({sharedPrefsProvider.overrideWithValue(reopened)});
    QCOMPARE(next.read(themeModeProvider), ThemeMode::system);
  }

  // Any stored string is taken as it is, even "fr", while a missing or non-string value gives
  // "ko". Toggling leads from "ko" to "en" and from any other code in these rows to "ko".
  void languageFromTheStoredValue_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("toggled");
    QTest::newRow("none") << QByteArray("{}") << "ko"
                          << "en";
    QTest::newRow("en") << QByteArray(R"({"app_locale":"en"})") << "en"
                        << "ko";
    QTest::newRow("unexpected") << QByteArray(R"({"app_locale":"fr"})") << "fr"
                                << "ko";
    QTest::newRow("wrong type") << QByteArray(R"({"app_locale":true})") << "ko"
                                << "en";
  }
  void languageFromTheStoredValue() {
    QFETCH(QByteArray, file);
    QFETCH(QString, code);
    QFETCH(QString, toggled);
    QTemporaryDir dir;
    auto prefs = prefsWith(dir, file);
    ProviderContainer container({sharedPrefsProvider.overrideWithValue(prefs)});
    QCOMPARE(container.read(localeProvider), code);
    test::wait(container.notifier(localeProvider)->toggle());
    QCOMPARE(container.read(localeProvider), toggled);
    QCOMPARE(prefs->getString("app_locale"), std::optional<QString>(toggled));
  }

  // From an empty file the language starts as "ko", so the steps are "en" and then "ko". The store
  // is checked after each, since the final state alone would not show the first write.
  void toggleTwiceReturnsAndStoresEachStep() {
    QTemporaryDir dir;
    auto prefs = prefsWith(dir, "{}");
    ProviderContainer container({sharedPrefsProvider.overrideWithValue(prefs)});
    test::wait(container.notifier(localeProvider)->toggle());
    QCOMPARE(prefs->getString("app_locale"), std::optional<QString>("en"));
    test::wait(container.notifier(localeProvider)->toggle());
    QCOMPARE(prefs->getString("app_locale"), std::optional<QString>("ko"));
    QCOMPARE(container.read(localeProvider), QString("ko"));
  }

  // The container has no override for the store here, and both settings have to throw instead of
  // falling back to a default.
  void withoutThePreferenceStoreReadingFails() {
    ProviderContainer container;
    QVERIFY_THROWS_EXCEPTION(std::exception, (void)container.read(themeModeProvider));
    QVERIFY_THROWS_EXCEPTION(std::exception, (void)container.read(localeProvider));
  }

  // The numbers are in the order alpha, red, green, blue. The `u` suffix matters because QCOMPARE
  // wants both sides to be of one type, and rgba() returns an unsigned value.
  void schemeColours() {
    const ThemeData& light = AppTheme::lightTheme();
    const ThemeData& dark = AppTheme::darkTheme();
    QCOMPARE(light.primary.rgba(), 0xFF4F46E5u);
    QCOMPARE(dark.primary.rgba(), 0xFF818CF8u);
    QCOMPARE(light.secondary.rgba(), 0xFFC47D3Au);
    QCOMPARE(dark.tertiary.rgba(), 0xFF00E5FFu);
    QCOMPARE(light.error.rgba(), 0xFFB00020u);
    QCOMPARE(dark.appBar.rgba(), 0xFF0A0A0Fu);
    QCOMPARE(dark.scaffold.rgba(), 0xFF0A0A0Fu);
    // The inner parentheses keep the commas of the list from being read as separate macro
    // arguments. The order is part of the check: text family first, emoji families after it.
    QCOMPARE(light.fontFamilies, (QStringList{"Noto Sans KR", "Apple Color Emoji", "Segoe UI Emoji",
                                              "Noto Color Emoji"}));
    QCOMPARE(light.colors(), AppSemanticColors::light());
    QCOMPARE(dark.colors(), AppSemanticColors::dark());
  }

  void semanticColourTables_data() {
    // The number counts the colours in declaration order from cardSurface, which is 0. Adding or
    // moving a member ahead of a tested one shifts its number, and the row has to follow.
    QTest::addColumn<int>("field");
    QTest::addColumn<uint>("light");
    QTest::addColumn<uint>("dark");
    QTest::newRow("cardSurface") << 0 << 0xFFFFFFFFu << 0xFF121218u;
    QTest::newRow("borderStrong") << 2 << 0x42000000u << 0x28FFFFFFu;
    QTest::newRow("textPrimary") << 3 << 0xDD000000u << 0xFFE8E6F0u;
    QTest::newRow("textSecondary") << 4 << 0x73000000u << 0xFF8B87A0u;
    QTest::newRow("currentWeekFill") << 9 << 0xFFEEF2FFu << 0x1E4F46E5u;
    QTest::newRow("strategyWeekFill") << 10 << 0xFFFFF3E0u << 0x1EE0976Eu;
    QTest::newRow("textMuted") << 14 << 0x42000000u << 0x40E8E6F0u;
    QTest::newRow("sleepText") << 17 << 0xFF3949ABu << 0xFF8B87A0u;
  }
  void semanticColourTables() {
    QFETCH(int, field);
    QFETCH(uint, light);
    QFETCH(uint, dark);
    auto at = [](const AppSemanticColors& c, int i) {
      const QColor* fields = &c.cardSurface;
      return fields[i].rgba();
    };
    QCOMPARE(at(AppSemanticColors::light(), field), light);
    QCOMPARE(at(AppSemanticColors::dark(), field), dark);
  }

  void lerpMixesEveryChannel() {
    // Halves round up: (255 + 18) / 2 is 136.5 and becomes 137, 0x89, and (255 + 24) / 2 is 139.5
    // and becomes 140, 0x8C. The alphas 31 and 20 give 25.5, so 26, 0x1A.
    const AppSemanticColors mid = AppSemanticColors::light().lerp(&AppSemanticColors::dark(), 0.5);
    // The per-channel midpoint of 0xFFFFFFFF and 0xFF121218.
    QCOMPARE(mid.cardSurface, QColor(0x89, 0x89, 0x8C, 0xFF));
    // Alpha too: 0x1F000000 and 0x14FFFFFF.
    QCOMPARE(mid.borderSubtle, QColor(0x80, 0x80, 0x80, 0x1A));
    // With no other set to mix in, the colours stay as they are, whatever the fraction. At 1.0 the
    // result has to equal the other set exactly, with no rounding left over.
    QCOMPARE(AppSemanticColors::light().lerp(nullptr, 0.5), AppSemanticColors::light());
    QCOMPARE(AppSemanticColors::light().lerp(&AppSemanticColors::dark(), 1.0),
             AppSemanticColors::dark());
  }

  void aBareThemeGivesTheLightSet() {
    QWidget outside;
    QCOMPARE(semanticColors(&outside), AppSemanticColors::light());
    QWidget root;
    // A copy, so that dropping the extension leaves the shared dark theme whole for the other
    // tests.
    ThemeData bare = AppTheme::darkTheme();
    bare.extension.reset();
    ThemeScope scope(&root, bare);
    QWidget child(&root);
    QCOMPARE(semanticColors(&child), AppSemanticColors::light());
    // The child already exists when the theme changes, so this also shows that the colours are
    // looked up on each call and not fixed when the widget is made.
    scope.setTheme(AppTheme::darkTheme(), false);
    QCOMPARE(semanticColors(&child), AppSemanticColors::dark());
  }

  // Addresses are compared, so themeFor has to return the shared themes themselves and not copies.
  // The brightness counts only in system mode; an explicit mode overrides it.
  void systemModeFollowsTheSystemSetting() {
    QCOMPARE(&themeFor(ThemeMode::system, Brightness::dark), &AppTheme::darkTheme());
    QCOMPARE(&themeFor(ThemeMode::system, Brightness::light), &AppTheme::lightTheme());
    QCOMPARE(&themeFor(ThemeMode::light, Brightness::dark), &AppTheme::lightTheme());
    QCOMPARE(&themeFor(ThemeMode::dark, Brightness::light), &AppTheme::darkTheme());
  }

  void systemBrightnessFollowsTheDesktopUntilStopped() {
    QTemporaryDir dir;
    ProviderContainer container(
        {sharedPrefsProvider.overrideWithValue(prefsWith(dir, R"({"theme_mode":"system"})"))});
    FakeAppearance appearance;
    appearance.dark = true;
    // The desktop's present value is taken over right here: the next check expects dark although
    // change() has not been called yet.
    followSystemBrightness(container, appearance);
    QCOMPARE(container.read(systemBrightnessProvider), Brightness::dark);
    QCOMPARE(&themeFor(container.read(themeModeProvider), container.read(systemBrightnessProvider)),
             &AppTheme::darkTheme());

    std::vector<Brightness> seen;
    auto sub = container.listen(systemBrightnessProvider, [&](Brightness b) { seen.push_back(b); });
    appearance.change(false);
    appearance.change(std::nullopt);  // no preference: light
    appearance.change(true);
    // Three changes give two entries. No preference after false is light again, and an unchanged
    // brightness is not reported.
    QCOMPARE(seen, (std::vector<Brightness>{Brightness::light, Brightness::dark}));

    stopFollowingSystemBrightness(appearance);
    QVERIFY(!appearance.listener);
    // After stopping, the provider keeps the last brightness it was given and does not ask the
    // desktop again.
    appearance.dark = false;
    QCOMPARE(container.read(systemBrightnessProvider), Brightness::dark);
  }

  void aThemeChangeRunsOver200Milliseconds() {
    QWidget root;
    ThemeScope scope(&root, AppTheme::lightTheme());
    std::vector<QColor> backgrounds;
    QElapsedTimer clock;
    qint64 finishedAt = -1;
    // Runs on every step of the change and records the background the root has at that moment.
    connect(&scope, &ThemeScope::changed, this, [&] {
      backgrounds.push_back(root.palette().color(QPalette::Window));
      // The end is the first signal sent with animating() already false, so the scope has to clear
      // that state before it sends its last change. Later signals don't move the time.
      if (!scope.animating() && finishedAt < 0) finishedAt = clock.elapsed();
    });
    clock.start();
    scope.setTheme(AppTheme::darkTheme(), true);
    // Right after the call the change is only under way: target() already names the dark theme,
    // while current() reaches it at the end.
    QVERIFY(scope.animating());
    QCOMPARE(scope.target(), AppTheme::darkTheme());
    // This wait runs the event loop, without which the animation could not advance. It ends as
    // soon as the animation does, or fails after two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!scope.animating(), 2000);
    QCOMPARE(scope.current(), AppTheme::darkTheme());
    QCOMPARE(root.palette().color(QPalette::Window), AppTheme::darkTheme().scaffold);
    // Steps in between: colours strictly between the two themes' backgrounds.
    QVERIFY(backgrounds.size() >= 3);
    const int lightRed = AppTheme::lightTheme().scaffold.red();
    const int darkRed = AppTheme::darkTheme().scaffold.red();
    bool between = false;
    for (const QColor& c : backgrounds)
      between = between || (c.red() < lightRed && c.red() > darkRed);
    QVERIFY(between);
    // Timers may fire slightly early, so 20 ms are allowed. For a duration of 200 the end may come
    // at 180 or later.
    QVERIFY2(finishedAt >= ThemeScope::kAnimationMs - 20, qPrintable(QString::number(finishedAt)));
  }

  // This has to run before any test that loads the bundled fonts, because its first check needs a
  // process in which they are not registered yet.
  void theBundledFontsRegisterOnTheirOwnThread() {
    // A font resolved before the registration must not stay cached without it (where the
    // system has no font of that name).
    const bool systemHasIt = QFontDatabase::families().contains(QStringLiteral("Noto Sans KR"));
    QFont korean(QStringLiteral("Noto Sans KR"));
    korean.setPixelSize(17);
    if (!systemHasIt) QVERIFY(QFontInfo(korean).family() != QStringLiteral("Noto Sans KR"));
    // Started twice on purpose: the second start must do no harm, and both loads after it have to
    // return the full number of files.
    AppFonts::startLoadingBundledFonts();
    AppFonts::startLoadingBundledFonts();
    const int files = int(AppFonts::bundledFontFiles().size());
    QCOMPARE(AppFonts::loadBundledFonts(), files);
    QCOMPARE(AppFonts::loadBundledFonts(), files);
    // Seen from this thread: the families and the fonts resolved for them.
    for (const QString& family : {QStringLiteral("Noto Sans KR"), QStringLiteral("Inter"),
                                  QString::fromLatin1(AppFonts::kIconFontFamily)}) {
      QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
      // QFontInfo gives the family that was really matched, where QFont would only repeat the name
      // asked for.
      QCOMPARE(QFontInfo(QFont(family)).family(), family);
    }
    // The same QFont object that was resolved before the registration, so an outdated match kept
    // for it would show here.
    QCOMPARE(QFontInfo(korean).family(), QStringLiteral("Noto Sans KR"));
    QFont bold(QStringLiteral("Noto Sans KR"));
    bold.setWeight(QFont::Black);
    QCOMPARE(QFontInfo(bold).weight(), int(QFont::Black));
  }

  // The pages of the font files that drawn glyphs mapped go back to the system; Korean text still
  // resolves to the bundled family and draws the same, glyphs drawn before and new ones alike.
  void releasedFontPagesStillDrawTheBundledFont_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("later");
    QTest::addColumn<int>("weight");
    QTest::newRow("regular") << "오늘의 계획과 주간 리뷰"
                             << "수면 기록과 사이클 목표" << 400;
    QTest::newRow("bold") << "이번 주 성장 리포트"
                          << "Deep work 몰입 시간" << 700;
  }
  void releasedFontPagesStillDrawTheBundledFont() {
    QFETCH(QString, text);
    QFETCH(QString, later);
    QFETCH(int, weight);
    const int files = int(AppFonts::bundledFontFiles().size());
    QCOMPARE(AppFonts::loadBundledFonts(), files);
    const auto w = static_cast<QFont::Weight>(weight);
    const QImage before = drawn(text, 23, w);
    QVERIFY(hasInk(before));
    // Shows that pages are in memory before the release. Without this the 0 afterwards could also
    // mean that nothing had been mapped.
    QVERIFY2(residentFontKb() > 0, "the drawn face maps its file");
    AppFonts::releaseMappedFontPages();
    QCOMPARE(residentFontKb(), 0);
    QFont korean(QStringLiteral("Noto Sans KR"));
    korean.setWeight(w);
    QCOMPARE(QFontInfo(korean).family(), QStringLiteral("Noto Sans KR"));
    // Compares whole images, so a fallback font or a glyph drawn differently after the release
    // fails, even where the family name still matches.
    QCOMPARE(drawn(text, 23, w), before);
    // Glyphs and a size not drawn yet read the file again.
    const QImage fresh = drawn(later, 29, w);
    QVERIFY(hasInk(fresh));
    QVERIFY(residentFontKb() > 0);
    // A second round, now with the glyphs read after the first release, shows that releasing can
    // be repeated.
    AppFonts::releaseMappedFontPages();
    QCOMPARE(drawn(later, 29, w), fresh);
  }

  // What a closed page drew with is given back after navigation: a weight no open widget draws
  // is no longer mapped; the open widget, Hangul and Latin, draws the same as before, also text
  // it had not drawn yet.
  void theQuietMomentDropsTheFacesOfClosedPages_data() {
    // In each row the closed and the open weight differ, so once the label is deleted no widget
    // uses the closed file.
    QTest::addColumn<int>("closedWeight");
    QTest::addColumn<QString>("closedFile");
    QTest::addColumn<int>("openWeight");
    QTest::newRow("black closed, regular open") << 900 << "NotoSansKR-Black.ttf" << 400;
    QTest::newRow("semibold closed, bold open") << 600 << "NotoSansKR-SemiBold.ttf" << 700;
  }
  void theQuietMomentDropsTheFacesOfClosedPages() {
    QFETCH(int, closedWeight);
    QFETCH(QString, closedFile);
    QFETCH(int, openWeight);
    const int files = int(AppFonts::bundledFontFiles().size());
    QCOMPARE(AppFonts::loadBundledFonts(), files);
    QWidget window;
    // Declared after the window, so it is destroyed first and the window never deletes this stack
    // object as its child.
    QLabel open(QStringLiteral("오늘의 계획 Deep work"), &window);
    QFont openFont(QStringLiteral("Noto Sans KR"));
    openFont.setPixelSize(21);
    openFont.setWeight(static_cast<QFont::Weight>(openWeight));
    open.setFont(openFont);
    open.resize(400, 40);
    window.resize(400, 200);
    window.show();
    const QImage before = open.grab().toImage();
    QVERIFY(hasInk(before));
    {
      // The block ends the life of both the label and its local font, so neither keeps the face in
      // use when the release runs.
      auto* closed = new QLabel(QStringLiteral("이번 주 성장 리포트"), &window);
      QFont closedFont(QStringLiteral("Noto Sans KR"));
      closedFont.setPixelSize(27);
      closedFont.setWeight(static_cast<QFont::Weight>(closedWeight));
      closed->setFont(closedFont);
      closed->setGeometry(0, 60, 400, 50);
      QVERIFY(hasInk(closed->grab().toImage()));
      delete closed;
    }
    // Deleting the label alone leaves the file mapped, so its absence after the next call is the
    // work of the release.
    QVERIFY(mapsFontFile(closedFile));
    app::releaseWhatClosedPagesHeld();
    QVERIFY2(!mapsFontFile(closedFile), qPrintable(closedFile));
    QCOMPARE(open.grab().toImage(), before);
    // New text in the open label needs glyphs that were not drawn before the release, so its face
    // must still be usable and not only its cached glyphs.
    open.setText(QStringLiteral("수면 기록과 사이클 목표 Review notes"));
    const QImage later = open.grab().toImage();
    QVERIFY(hasInk(later));
    app::releaseWhatClosedPagesHeld();
    QCOMPARE(open.grab().toImage(), later);
  }

  void anUnanimatedChangeAppliesAtOnce() {
    QWidget root;
    ThemeScope scope(&root, AppTheme::lightTheme());
    scope.setTheme(AppTheme::darkTheme(), false);
    // No event loop runs between the call and these checks, so setTheme itself has to put the new
    // palette on the root.
    QVERIFY(!scope.animating());
    QCOMPARE(root.palette().color(QPalette::Window), AppTheme::darkTheme().scaffold);
  }
};

// The application object has to exist before the tests create widgets or ask for fonts. qExec
// returns the number of failed tests, so the exit code is 0 only when all pass.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ThemeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "theme_test.moc"
