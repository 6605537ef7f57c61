// The gallery: every registered screen rendered offscreen with fixture data in both sizes, both
// themes and both languages. Fails when a screen cannot be built, renders blank, draws text in
// a font the app does not ship, emoji that no font of it draws, or shows a button whose "&" the
// toolkit takes as a shortcut marker.
#include "tests/gallery/gallery.h"

#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_style.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/widgets/message_bar.h"
#include "platform/errors/error.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

namespace vt::gallery {
namespace {

struct Screen {
  QString feature;
  QString state;
  Builder builder;
  Overrides overrides;
  std::vector<QSize> sizes;
};

std::vector<Screen>& screens() {
  static std::vector<Screen> all;
  return all;
}

}  // namespace

// True when the picture has at most one colour.
bool blank(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) {
      if (image.pixel(x, y) != first) return false;
    }
  }
  return true;
}

// The colour emoji font of the system, the themes' emoji fallback on this platform.
const QString& emojiFamily() {
  static const QString family = QStringLiteral("Noto Color Emoji");
  return family;
}

// Whether one of `families` (each on its own, without the font database's fallbacks) has a
// glyph for `code`.
bool covered(char32_t code, const QStringList& families) {
  for (const QString& family : families) {
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != family) continue;
    if (QFontMetrics(font).inFontUcs4(code)) return true;
  }
  return false;
}

// Whether `code` is an emoji of the emoji blocks (pictographs, emoticons, transport, symbols;
// the older symbol blocks hold many signs that are no emoji, such as the close cross).
bool emoji(char32_t code) { return code >= 0x1F000 && code <= 0x1FAFF; }

// The emoji of `text` that none of `families` draws.
QString missingEmoji(const QString& text, const QStringList& families) {
  QString missing;
  for (const char32_t code : text.toUcs4()) {
    if (emoji(code) && !covered(code, families)) missing += QString::fromUcs4(&code, 1);
  }
  return missing;
}

// The text widgets of `root` whose font is none of the app's own (a style sheet applied before
// the widget joined the themed tree keeps the toolkit's default family, for one), or whose emoji
// neither their font's families nor the colour emoji font draw (they would show as boxes).
QStringList foreignFonts(const QWidget& root) {
  // The system's fixed-pitch font, where commands and keys are set on purpose; the colour emoji
  // font, which the themes fall back to.
  static const QSet<QString> own = {
      QStringLiteral("Noto Sans KR"), QStringLiteral("Inter"),
      QString::fromLatin1(vt::AppFonts::kIconFontFamily),
      QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family(), emojiFamily()};
  QStringList found;
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
      text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      text = button->text();
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      text = field->text().isEmpty() ? field->placeholderText() : field->text();
    }
    if (text.trimmed().isEmpty()) continue;
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    const QString family = QFontInfo(widget->font()).family();
    if (!own.contains(family)) {
      found << QStringLiteral("%1 \"%2\" in %3").arg(name, text.left(24), family);
      continue;
    }
    // The families the font falls back through before the system's, and the emoji font.
    QStringList families = widget->font().families();
    if (families.isEmpty()) families << family;
    if (!families.contains(emojiFamily())) families << emojiFamily();
    const QString missing = missingEmoji(text, families);
    if (!missing.isEmpty()) {
      found << QStringLiteral("%1 \"%2\": no glyph for \"%3\" in %4")
                   .arg(name, text.left(24), missing, families.join(QStringLiteral(", ")));
    }
  }
  return found;
}

// The shown buttons of `root` whose text the toolkit reads as holding a shortcut marker: a single
// "&" that is not drawn ("Sign Out & View" read as "Sign Out_View").
QStringList markedButtons(const QWidget& root) {
  QStringList found;
  for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || QKeySequence::mnemonic(button->text()).isEmpty()) continue;
    found << QStringLiteral("%1 \"%2\" has a shortcut marker")
                 .arg(button->objectName().isEmpty()
                          ? QString::fromLatin1(button->metaObject()->className())
                          : button->objectName(),
                      button->text());
  }
  return found;
}

bool registerScreen(const QString& feature, const QString& state, Builder builder,
                    std::vector<QSize> sizes) {
  if (sizes.empty()) sizes = {QSize(1280, 720), QSize(620, 720)};
  screens().push_back({feature, state, std::move(builder), {}, std::move(sizes)});
  return true;
}

bool registerScreen(const QString& feature, const QString& state, Builder builder,
                    Overrides overrides) {
  screens().push_back({feature,
                       state,
                       std::move(builder),
                       std::move(overrides),
                       {QSize(1280, 720), QSize(620, 720)}});
  return true;
}

}  // namespace vt::gallery

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setStyle(new vt::AppStyle);
  vt::AppFonts::loadBundledFonts();
  vt::AppTheme::useFamiliesAsApplicationFont();
  vt::Clock::Override clock(vt::DateTime::local(2026, 3, 4, 10, 30));
  const QString out = QStringLiteral(VT_GALLERY_OUTPUT_DIR);
  QDir().mkpath(out);
  // Every picture's preference store has a folder in this one. A page's work may still write
  // there after its picture is taken (a report closed with its consent dialog open records the
  // answer), which would make a folder of the picture's own again once it had gone.
  QTemporaryDir folders;
  if (!folders.isValid()) {
    std::fprintf(stderr, "gallery: no temporary folder: %s\n", qPrintable(folders.errorString()));
    return 1;
  }
  int failures = 0;
  int pictures = 0;
  const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  for (const auto& screen : vt::gallery::screens()) {
    if (!only.isEmpty() && screen.feature != only) continue;
    for (const QSize size : screen.sizes) {
      for (const bool dark : {false, true}) {
        for (const char* code : {"ko", "en"}) {
          const QString locale = QString::fromLatin1(code);
          const QString name = QStringLiteral("%1-%2-%3x%4-%5-%6.png")
                                   .arg(screen.feature, screen.state)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(dark ? "dark" : "light", locale);
          try {
            const QString folder = folders.filePath(name.chopped(4));
            auto prefs =
                vt::test::wait(vt::SharedPreferences::open(folder + QStringLiteral("/prefs.json")));
            vt::test::wait(prefs->setString("app_locale", locale));
            vt::test::wait(prefs->setString("theme_mode", dark ? "dark" : "light"));
            std::vector<vt::Override> overrides{vt::sharedPrefsProvider.overrideWithValue(prefs)};
            if (screen.overrides) {
              for (vt::Override& o : screen.overrides()) overrides.push_back(std::move(o));
            }
            vt::ProviderContainer container(std::move(overrides));
            vt::gallery::Fixture fixture{container, locale, dark, size};
            // The root the screen sits in, as the app root gives it: theme and message-bar host.
            QWidget root;
            root.setAttribute(Qt::WA_DontShowOnScreen);
            root.setAutoFillBackground(true);
            vt::ThemeScope scope(&root,
                                 dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme());
            vt::MessageBar::markHost(&root);
            auto* layout = new QVBoxLayout(&root);
            layout->setContentsMargins(0, 0, 0, 0);
            root.resize(size);
            QWidget* widget = screen.builder(fixture);
            if (!widget) throw vt::Error(std::string("the builder returned no widget"));
            if (!widget->parentWidget() || widget->window() != &root) layout->addWidget(widget);
            root.show();
            vt::test::spin(60);
            QImage image(size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            root.render(&image);
            if (vt::gallery::blank(image)) {
              std::fprintf(stderr, "gallery: %s renders blank\n", qPrintable(name));
              ++failures;
            }
            for (const QString& line : vt::gallery::markedButtons(root)) {
              std::fprintf(stderr, "gallery: %s: %s\n", qPrintable(name), qPrintable(line));
              ++failures;
            }
            for (const QString& line : vt::gallery::foreignFonts(root)) {
              std::fprintf(stderr, "gallery: %s: %s\n", qPrintable(name), qPrintable(line));
              ++failures;
            }
            image.save(out + "/" + name);
            ++pictures;
          } catch (...) {
            std::fprintf(stderr, "gallery: %s cannot be built: %s\n", qPrintable(name),
                         qPrintable(vt::describeError(std::current_exception())));
            ++failures;
          }
        }
      }
    }
  }
  vt::test::spin(200);  // what the last pictures' pages still write, before the folders go
  std::fprintf(stderr, "gallery: %d pictures in %s, %d failures\n", pictures, qPrintable(out),
               failures);
  return failures == 0 && pictures > 0 ? 0 : 1;
}
