/*
 * Builds a static page that explains how to connect the app to its Firebase project. The
 * constructor creates the widgets once, taking its texts from commands() and lastErrorLine(), and
 * ends with applyTheme for the colours. It keeps pointers only to the widgets that applyTheme
 * recolours, and changeEvent calls that method again when the palette or style changes. The
 * widgets are owned through Qt's parent chain.
 */
#include "features/setup/presentation/firebase_setup_page.h"

#include "core/theme/theme_scope.h"
#include "data/services/firebase_bootstrap.h"
#include "platform/errors/error.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

// The order matters: the second command writes the configuration file into config/ before the
// third builds and runs the app. Adjacent literals join into one string, so the list has three
// entries, and the constructor numbers its boxes by their index here.
QStringList FirebaseSetupPage::commands() {
  return {QStringLiteral("firebase login"),
          QStringLiteral("firebase apps:sdkconfig web --project <your-project-id> > "
                         "config/firebase_options.json"),
          QStringLiteral("scripts/build.sh && scripts/run.sh")};
}

QString FirebaseSetupPage::lastErrorLine() {
  const std::exception_ptr error = FirebaseBootstrap::initError();
  // A null exception_ptr means no error was kept; the constructor takes the empty string as the
  // sign to add no error label.
  if (!error) return {};
  return QStringLiteral("Last error: ") + describeError(error);
}

FirebaseSetupPage::FirebaseSetupPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("firebaseSetup.page"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  appBar_ = new QWidget(this);
  appBar_->setObjectName(QStringLiteral("firebaseSetup.appBar"));
  // Lets the bar paint its palette's Window colour, which applyTheme sets.
  appBar_->setAutoFillBackground(true);
  appBar_->setFixedHeight(56);
  auto* bar = new QHBoxLayout(appBar_);
  bar->setContentsMargins(16, 0, 16, 0);
  auto* title = new QLabel(QStringLiteral("Firebase Setup Required"), appBar_);
  title->setObjectName(QStringLiteral("firebaseSetup.title"));
  QFont titleFont = title->font();
  titleFont.setPixelSize(20);
  title->setFont(titleFont);
  bar->addWidget(title, 1);
  layout->addWidget(appBar_);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  // The content follows the viewport's width, so the word-wrapped labels wrap instead of scrolling
  // sideways.
  scroll->setWidgetResizable(true);
  // The app root paints the page background (and learns of its first frame from that paint).
  scroll->viewport()->setAutoFillBackground(false);
  auto* list = new QWidget(scroll);
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(12);

  auto* intro = new QLabel(
      QStringLiteral("Firebase is not connected yet. Generate the cloud project's configuration "
                     "for this build with the Firebase command-line tool, then build and start "
                     "the app again:"),
      list);
  intro->setObjectName(QStringLiteral("firebaseSetup.intro"));
  intro->setWordWrap(true);
  column->addWidget(intro);

  const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QStringList lines = commands();
  for (int i = 0; i < lines.size(); ++i) {
    auto* box = new QLabel(lines[i], list);
    box->setObjectName(QStringLiteral("firebaseSetup.command.%1").arg(i));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWordWrap(true);
    box->setMargin(10);
    // As with the bar, the inset colour set by applyTheme shows only if the label fills its
    // background.
    box->setAutoFillBackground(true);
    box->setFont(mono);
    box->setCursor(Qt::IBeamCursor);
    commandBoxes_ << box;
    column->addWidget(box);
  }

  const QString error = lastErrorLine();
  // Without an error, lastError_ stays null, and applyTheme checks for that.
  if (!error.isEmpty()) {
    auto* line = new QLabel(error, list);
    line->setObjectName(QStringLiteral("firebaseSetup.lastError"));
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lastError_ = line;
    column->addSpacing(8);
    column->addWidget(line);
  }
  // Takes up the spare height, so the labels stay together at the top of a tall window.
  column->addStretch(1);
  scroll->setWidget(list);
  list->setAutoFillBackground(false);  // setWidget turns it on
  layout->addWidget(scroll, 1);
  // Has to come last, since it uses appBar_, commandBoxes_ and lastError_ as filled in above.
  applyTheme();
}

void FirebaseSetupPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  QPalette barPalette = palette();
  barPalette.setColor(QPalette::Window, theme.appBar);
  appBar_->setPalette(barPalette);
  // Each box starts from its own palette and replaces two roles, leaving the others, such as the
  // selection colours, as they were.
  for (QWidget* box : commandBoxes_) {
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colors.insetSurface);
    p.setColor(QPalette::WindowText, colors.textPrimary);
    box->setPalette(p);
  }
  if (lastError_) {
    QPalette p = lastError_->palette();
    p.setColor(QPalette::WindowText, theme.error);
    lastError_->setPalette(p);
  }
}

void FirebaseSetupPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // applyTheme sets palettes on child widgets only, so it does not trigger another PaletteChange
  // on the page itself.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

}  // namespace vt
