/*
 * Builds the sign-in form and binds it to a LoginController, which holds the mode, the busy state
 * and most of the wording. Edits and clicks go from the widgets to the controller; its changed
 * signal comes back to render(), which rewrites texts, visibility and enabled state from scratch.
 * Colours follow a separate path, applyTheme(), run once at construction and again on palette or
 * style changes. Both functions use the widget pointers in w_, so the constructor calls them only
 * after the whole form exists.
 */
#include "features/auth/presentation/login_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/message_bar.h"
#include "data/services/firebase_bootstrap.h"
#include "features/auth/application/auth_service_provider.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

constexpr int kColumnWidth = 420;
constexpr int kMarkSize = 18;

// The Google mark: a bold "G" in Google's blue.
QIcon googleMark() {
  QIcon icon;
  // One pixmap per screen density. At ratio 2.0 it holds 36 x 36 pixels, but its device pixel
  // ratio lets the painter keep working in 18 x 18 logical units, so the same drawing code serves
  // both.
  for (qreal ratio : {1.0, 2.0}) {
    QPixmap pixmap(QSize(kMarkSize, kMarkSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(kMarkSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xFF4285F4));
    p.drawText(QRectF(0, 0, kMarkSize, kMarkSize), Qt::AlignCenter, QStringLiteral("G"));
    icon.addPixmap(pixmap);
  }
  return icon;
}

// The Apple mark: an apple silhouette with its leaf, in `color`.
QIcon appleMark(const QColor& color) {
  QIcon icon;
  for (qreal ratio : {1.0, 2.0}) {
    QPixmap pixmap(QSize(kMarkSize, kMarkSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPainterPath body;
    body.addEllipse(QRectF(2, 5, 7.5, 11.5));
    body.addEllipse(QRectF(8.5, 5, 7.5, 11.5));
    // The two ellipses overlap between x = 8.5 and x = 9.5. The default odd-even rule would leave
    // that strip empty; the winding rule fills it and joins both halves into one body.
    body.setFillRule(Qt::WindingFill);
    QPainterPath bite;
    // Reaches from x = 13 to 18 while the body ends at x = 16, so subtracting it cuts a notch open
    // to the right edge instead of a hole.
    bite.addEllipse(QRectF(13, 6.5, 5, 5));
    p.drawPath(body.subtracted(bite));
    QPainterPath leaf;
    // Two curves, from the stem point (9, 4.5) up to the tip (13, 0.5) and back, close the leaf
    // without a separate closing line.
    leaf.moveTo(9, 4.5);
    leaf.cubicTo(9, 2, 11, 0.5, 13, 0.5);
    leaf.cubicTo(13, 3, 11, 4.5, 9, 4.5);
    p.drawPath(leaf);
    icon.addPixmap(pixmap);
  }
  return icon;
}

QLineEdit* field(QWidget* parent, const char* name, bool obscured) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumHeight(44);
  if (obscured) edit->setEchoMode(QLineEdit::Password);
  return edit;
}

QLabel* fieldLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  QFont font = l->font();
  font.setPixelSize(13);
  l->setFont(font);
  return l;
}

QPushButton* wideButton(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumHeight(44);
  b->setCursor(Qt::PointingHandCursor);
  b->setIconSize(QSize(kMarkSize, kMarkSize));
  return b;
}

}  // namespace

// Plain pointers into the page's widget tree. Qt's parent-child ownership frees the widgets
// themselves; this struct only lets render() and applyTheme() reach them.
struct LoginPage::Widgets {
  QWidget* appBar = nullptr;
  QLabel* title = nullptr;
  QLabel* emailLabel = nullptr;
  QLineEdit* email = nullptr;
  QLabel* passwordLabel = nullptr;
  QLineEdit* password = nullptr;
  QLabel* confirmLabel = nullptr;
  QLineEdit* confirm = nullptr;
  QPushButton* submit = nullptr;
  QPushButton* modeSwitch = nullptr;
  QLabel* orLabel = nullptr;
  QFrame* lineLeft = nullptr;
  QFrame* lineRight = nullptr;
  QPushButton* google = nullptr;
  QPushButton* apple = nullptr;
};

// Delegates to the other constructor with dependencies taken from the app's providers. The backend
// flag and the language are passed as callbacks, so each call reads the value of that moment. The
// second callback holds `container` by reference, so the container must outlive the controller.
LoginPage::LoginPage(ProviderContainer& container, QWidget* parent)
    : LoginPage(
          container,
          LoginController::fromService(
              container.read(authServiceProvider), [] { return FirebaseBootstrap::initialized(); },
              [&container] { return isKorean(container.read(localeProvider)); }),
          parent) {}

// The controller is a child of the page and is destroyed with it. Signals are connected after the
// widgets are built, and the closing applyTheme() and render() calls give the form its first
// colours and texts without waiting for a signal.
LoginPage::LoginPage(ProviderContainer& container, LoginController::Dependencies deps,
                     QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("login.page"));
  controller_ = new LoginController(std::move(deps), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  w_->appBar = new QWidget(this);
  w_->appBar->setObjectName(QStringLiteral("login.appBar"));
  w_->appBar->setAutoFillBackground(true);
  w_->appBar->setFixedHeight(56);
  auto* bar = new QHBoxLayout(w_->appBar);
  bar->setContentsMargins(16, 0, 16, 0);
  w_->title = new QLabel(w_->appBar);
  w_->title->setObjectName(QStringLiteral("login.title"));
  QFont titleFont = w_->title->font();
  titleFont.setPixelSize(20);
  w_->title->setFont(titleFont);
  bar->addWidget(w_->title, 1);
  layout->addWidget(w_->appBar);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // The app root paints the page background (and learns of its first frame from that paint).
  scroll->viewport()->setAutoFillBackground(false);
  auto* body = new QWidget(scroll);
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(24, 24, 24, 24);
  auto* column = new QWidget(body);
  column->setMaximumWidth(kColumnWidth);
  auto* form = new QVBoxLayout(column);
  form->setContentsMargins(0, 0, 0, 0);
  form->setSpacing(8);
  // The column takes the width up to its maximum; the rest goes to both sides.
  auto* row = new QHBoxLayout();
  row->addStretch(1);
  // The stretch of 1000 against 1 + 1 gives the column nearly all the width until its maximum
  // stops it. In a 900 pixel viewport the margins leave 852, the column gets 420 and each side
  // about 216.
  row->addWidget(column, 1000);
  row->addStretch(1);
  outer->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(1);
  // The scroll area does not shrink its content below the minimum size, so in a very narrow window
  // the form scrolls sideways instead of squeezing the fields.
  column->setMinimumWidth(280);
  column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

  w_->emailLabel = fieldLabel(column);
  w_->email = field(column, "login.email", false);
  w_->email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
  w_->passwordLabel = fieldLabel(column);
  w_->password = field(column, "login.password", true);
  w_->confirmLabel = fieldLabel(column);
  w_->confirm = field(column, "login.confirm", true);
  form->addWidget(w_->emailLabel);
  form->addWidget(w_->email);
  form->addSpacing(4);
  form->addWidget(w_->passwordLabel);
  form->addWidget(w_->password);
  form->addSpacing(4);
  form->addWidget(w_->confirmLabel);
  form->addWidget(w_->confirm);
  form->addSpacing(12);
  w_->submit = wideButton(column, "login.submit");
  form->addWidget(w_->submit);
  w_->modeSwitch = new QPushButton(column);
  w_->modeSwitch->setObjectName(QStringLiteral("login.modeSwitch"));
  w_->modeSwitch->setFlat(true);
  w_->modeSwitch->setCursor(Qt::PointingHandCursor);
  form->addWidget(w_->modeSwitch, 0, Qt::AlignHCenter);

  auto* divider = new QHBoxLayout();
  w_->lineLeft = new QFrame(column);
  w_->lineLeft->setFrameShape(QFrame::HLine);
  // A plain line is painted in the palette's WindowText colour, which is the role applyTheme()
  // sets for both halves of the divider.
  w_->lineLeft->setFrameShadow(QFrame::Plain);
  w_->lineRight = new QFrame(column);
  w_->lineRight->setFrameShape(QFrame::HLine);
  w_->lineRight->setFrameShadow(QFrame::Plain);
  w_->orLabel = new QLabel(column);
  w_->orLabel->setObjectName(QStringLiteral("login.or"));
  divider->addWidget(w_->lineLeft, 1);
  divider->addWidget(w_->orLabel);
  divider->addWidget(w_->lineRight, 1);
  form->addSpacing(8);
  form->addLayout(divider);
  form->addSpacing(8);
  w_->google = wideButton(column, "login.google");
  w_->apple = wideButton(column, "login.apple");
  form->addWidget(w_->google);
  form->addWidget(w_->apple);

  scroll->setWidget(body);
  body->setAutoFillBackground(false);  // setWidget turns it on
  layout->addWidget(scroll, 1);
  layout->addWidget(new CopyrightFooter(container_, this));

  // The e-mail and password texts flow only from the field to the controller; render() never
  // writes them back. The confirmation flows both ways, see render().
  connect(w_->email, &QLineEdit::textChanged, this,
          [this](const QString& text) { controller_->setEmail(text); });
  connect(w_->password, &QLineEdit::textChanged, this,
          [this](const QString& text) { controller_->setPassword(text); });
  connect(w_->confirm, &QLineEdit::textChanged, this,
          [this](const QString& text) { controller_->setConfirmation(text); });
  // submitEmail() is a coroutine, so the slot has to hand it to spawn() rather than wait for it.
  // The button and the Return key in both password fields share this one path.
  const auto submit = [this] { spawn(controller_->submitEmail()); };
  connect(w_->submit, &QPushButton::clicked, this, submit);
  connect(w_->password, &QLineEdit::returnPressed, this, submit);
  connect(w_->confirm, &QLineEdit::returnPressed, this, submit);
  connect(w_->modeSwitch, &QPushButton::clicked, this, [this] { controller_->toggleMode(); });
  connect(w_->google, &QPushButton::clicked, this,
          [this] { spawn(controller_->signInWithGoogle()); });
  connect(w_->apple, &QPushButton::clicked, this,
          [this] { spawn(controller_->signInWithApple()); });
  connect(controller_, &LoginController::changed, this, [this] { render(); });
  connect(controller_, &LoginController::notice, this,
          [this](const QString& text, int ms) { MessageBar::show(this, text, ms); });
  connect(controller_, &LoginController::signedIn, this, [this] {
    // Router::of may find no router around the page; the sign-in then leaves the page where it is.
    if (router::Router* router = router::Router::of(this)) router->go(QStringLiteral("/home"));
  });
  // The labels written in render() depend on the locale, which can change without any change in
  // the controller, so this listener triggers the same full refresh.
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { render(); });
  applyTheme();
  render();
}

// Frees only the struct of pointers. The widgets go afterwards, when the QWidget base destroys its
// children.
LoginPage::~LoginPage() { delete w_; }

// Safe to repeat at any time: it derives everything from the controller and the current locale and
// keeps no state of its own. Title, main button and mode switch take their wording from the
// controller; the remaining texts are chosen here.
void LoginPage::render() {
  const LoginController& c = *controller_;
  const bool ko = isKorean(container_.read(localeProvider));
  w_->title->setText(c.title());
  w_->emailLabel->setText(ko ? QStringLiteral("이메일") : QStringLiteral("Email"));
  w_->passwordLabel->setText(ko ? QStringLiteral("비밀번호") : QStringLiteral("Password"));
  w_->confirmLabel->setText(ko ? QStringLiteral("비밀번호 확인")
                               : QStringLiteral("Confirm password"));
  w_->confirmLabel->setVisible(c.signUpMode());
  w_->confirm->setVisible(c.signUpMode());
  // Lets the controller change the confirmation, for example to empty it. The comparison matters:
  // setText moves the cursor to the end and emits textChanged, so writing an equal text on each
  // render would disturb someone typing in the middle.
  if (w_->confirm->text() != c.confirmation()) w_->confirm->setText(c.confirmation());
  w_->submit->setText(c.mainButtonText());
  w_->modeSwitch->setText(c.modeSwitchText());
  w_->orLabel->setText(ko ? QStringLiteral("또는") : QStringLiteral("or"));
  w_->google->setText(ko ? QStringLiteral("Google로 로그인")
                         : QStringLiteral("Sign in with Google"));
  w_->apple->setText(ko ? QStringLiteral("Apple로 로그인") : QStringLiteral("Sign in with Apple"));
  // All four buttons lock together, so no second sign-in or mode change can be started by a click
  // during a running one. The text fields stay editable.
  for (QPushButton* b : {w_->submit, w_->modeSwitch, w_->google, w_->apple})
    b->setEnabled(!c.busy());
}

// Sets palettes on the children only, never on the page. Changing the page's own palette here
// would send it another PaletteChange and lead back through changeEvent() into this function.
void LoginPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  const bool dark = theme.brightness == Brightness::dark;
  QPalette barPalette = palette();
  barPalette.setColor(QPalette::Window, theme.appBar);
  w_->appBar->setPalette(barPalette);
  QPalette filled = w_->submit->palette();
  filled.setColor(QPalette::Button, theme.primary);
  filled.setColor(QPalette::ButtonText, theme.onPrimary);
  w_->submit->setPalette(filled);
  QPalette link = w_->modeSwitch->palette();
  link.setColor(QPalette::ButtonText, theme.primary);
  // setColor without a group writes the active, inactive and disabled colours at once, so a
  // disabled colour has to be set after the general one or it would be overwritten.
  link.setColor(QPalette::Disabled, QPalette::ButtonText, colors.textMuted);
  w_->modeSwitch->setPalette(link);
  QPalette outlined = w_->google->palette();
  outlined.setColor(QPalette::Button, theme.scaffold);
  outlined.setColor(QPalette::ButtonText, colors.textPrimary);
  outlined.setColor(QPalette::Disabled, QPalette::ButtonText, colors.textMuted);
  w_->google->setPalette(outlined);
  w_->google->setIcon(googleMark());
  // Black with white text in the light theme, white with black text in the dark theme.
  const QColor appleFill = dark ? QColor(Qt::white) : QColor(Qt::black);
  const QColor appleText = dark ? QColor(Qt::black) : QColor(Qt::white);
  QPalette apple = w_->apple->palette();
  apple.setColor(QPalette::Button, appleFill);
  apple.setColor(QPalette::ButtonText, appleText);
  // Busy: the fill fades towards the page and the text is muted.
  apple.setColor(QPalette::Disabled, QPalette::Button, lerpColor(appleFill, theme.scaffold, 0.6));
  apple.setColor(QPalette::Disabled, QPalette::ButtonText, colors.textMuted);
  w_->apple->setPalette(apple);
  // The colour is baked into the pixmaps, so the icon is drawn anew for each theme: white on the
  // black button, black on the white one.
  w_->apple->setIcon(appleMark(appleText));
  QPalette muted = palette();
  muted.setColor(QPalette::WindowText, colors.textSecondary);
  for (QLabel* l : {w_->emailLabel, w_->passwordLabel, w_->confirmLabel, w_->orLabel})
    l->setPalette(muted);
  QPalette rule = palette();
  rule.setColor(QPalette::WindowText, colors.borderSubtle);
  w_->lineLeft->setPalette(rule);
  w_->lineRight->setPalette(rule);
}

// Theme changes arrive here as palette or style events. Language changes do not; they come through
// the localeProvider listener.
void LoginPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

}  // namespace vt
