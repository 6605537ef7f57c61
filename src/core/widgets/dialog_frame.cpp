/*
 * Builds a modal dialog from an optional icon, a title, an optional message, a content area and a
 * row of buttons, and lets a coroutine await its result. A button's role decides how a click
 * closes the dialog and how applyTheme styles the button. run opens the dialog, suspends on
 * FinishedAwaiter until it finishes or is destroyed, then schedules its deletion and returns the
 * code; confirm wraps that for a two-button question. applyTheme runs again after each button or
 * icon is added, on show and on palette changes, so it has to tolerate repeated calls.
 */
#include "core/widgets/dialog_frame.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/button_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <coroutine>
#include <memory>

namespace vt {
namespace {

// Awaits a dialog's finished signal (or its destruction); resumes from the event loop, never
// inside the signal.
struct FinishedAwaiter {
  QPointer<QDialog> dialog;
  int result = QDialog::Rejected;

  // A dialog that is already gone will send no signal, so the coroutine does not suspend and gets
  // the initial Rejected.
  bool await_ready() const noexcept { return !dialog; }
  void await_suspend(std::coroutine_handle<> handle) {
    // Shared by both copies of `resume`, so that finished followed by destroyed resumes the handle
    // only once; resuming it twice would be undefined behaviour.
    auto done = std::make_shared<bool>(false);
    // Shared because `resume` is copied into the connections before their handles exist; the
    // copies see the handles once they are assigned below.
    auto connections =
        std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
    auto resume = [this, handle, done, connections](int code) {
      if (*done) return;
      *done = true;
      QObject::disconnect(connections->first);
      QObject::disconnect(connections->second);
      result = code;
      // Posted to the application object rather than the dialog, because events still queued for a
      // destroyed object are discarded and the coroutine would then never continue.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    };
    connections->first = QObject::connect(dialog, &QDialog::finished, resume);
    connections->second =
        QObject::connect(dialog, &QObject::destroyed, [resume] { resume(QDialog::Rejected); });
  }
  int await_resume() const noexcept { return result; }
};

}  // namespace

DialogFrame::DialogFrame(QWidget* parent, const QString& title) : QDialog(parent) {
  setObjectName(QStringLiteral("shell.dialog"));
  setWindowTitle(title);
  setWindowModality(Qt::WindowModal);
  setAutoFillBackground(true);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(12);
  title_ = new QLabel(title, this);
  title_->setObjectName(QStringLiteral("shell.dialog.title"));
  title_->setWordWrap(true);
  QFont titleFont = title_->font();
  titleFont.setPixelSize(18);
  titleFont.setWeight(QFont::DemiBold);
  title_->setFont(titleFont);
  layout->addWidget(title_);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("shell.dialog.message"));
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  message_->setVisible(false);
  layout->addWidget(message_);
  content_ = new QVBoxLayout();
  content_->setSpacing(8);
  layout->addLayout(content_);
  layout->addSpacing(4);
  buttons_ = new QHBoxLayout();
  buttons_->setSpacing(8);
  // The leading stretch pushes the buttons to the right, in the order they are added.
  buttons_->addStretch(1);
  layout->addLayout(buttons_);
  setMinimumWidth(320);
  applyTheme();
}

DialogFrame::~DialogFrame() = default;

void DialogFrame::setTitle(const QString& title) {
  title_->setText(title);
  setWindowTitle(title);
}

void DialogFrame::setMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
}

QPushButton* DialogFrame::addButton(const QString& text, Role role, int customResult,
                                    std::function<bool()> beforeFinish) {
  auto* button = new QPushButton(buttonText(text), this);
  // The number rises with each button, so the order of the addButton calls fixes the object names.
  button->setObjectName(QStringLiteral("shell.dialog.button.%1").arg(buttonCount_++));
  button->setCursor(Qt::PointingHandCursor);
  // applyTheme reads this back to style the button, since it finds buttons by type and not through
  // a list.
  button->setProperty("vtDialogRole", static_cast<int>(role));
  // Push buttons in a QDialog are auto-default unless told otherwise; switching that off for the
  // other roles keeps Enter from pressing them.
  button->setAutoDefault(role == Role::accept);
  button->setDefault(role == Role::accept);
  connect(button, &QPushButton::clicked, this, [this, role, customResult, beforeFinish] {
    // A hook that returns false keeps the dialog open, for example while its input is not
    // acceptable.
    if (beforeFinish && !beforeFinish()) return;
    switch (role) {
      case Role::cancel:
        reject();
        break;
      case Role::accept:
      // Destructive ends with the same Accepted code as accept; the two differ only in looks and
      // in the default button.
      case Role::destructive:
        accept();
        break;
      case Role::custom:
        // Rejected is 0 and Accepted is 1, so a custom result needs another value to be told apart
        // from them.
        done(customResult);
        break;
    }
  });
  buttons_->addWidget(button);
  applyTheme();
  return button;
}

void DialogFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyTheme();
  QDialog::changeEvent(event);
}

void DialogFrame::showEvent(QShowEvent* event) {
  // The theme may have changed (or the dialog moved) since it was built.
  applyTheme();
  QDialog::showEvent(event);
}

void DialogFrame::setIcon(const QString& iconName) {
  iconName_ = iconName;
  // The label is made on the first call only, and goes in at index 0, above the title. Later calls
  // just change the picture.
  if (!icon_) {
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("shell.dialog.icon"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, icon_);
  }
  applyTheme();
}

void DialogFrame::applyTheme() {
  // A dialog is a window of its own: it takes the theme of the widget that opened it.
  const ThemeData& theme = ThemeScope::of(parentWidget());
  QPalette p = theme.palette();
  p.setColor(QPalette::Window, theme.colors().cardSurface);
  // setPalette sends a PaletteChange, which leads through changeEvent back into this method. The
  // comparison stops that recursion: the nested call finds equal palettes and goes on without
  // setting them.
  if (palette() != p) setPalette(p);
  QFont font = this->font();
  if (font.families() != theme.fontFamilies) {
    font.setFamilies(theme.fontFamilies);
    setFont(font);
  }
  QPalette secondary = p;
  secondary.setColor(QPalette::WindowText, theme.colors().textSecondary);
  message_->setPalette(secondary);
  if (icon_) {
    icon_->setPixmap(AppIcons::pixmap(iconName_, theme.primary, 32, devicePixelRatioF()));
  }
  // The search is recursive, so push buttons placed in the content area are restyled too. One
  // without the role property reads as 0 and is treated as the role with that value.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    const auto role = static_cast<Role>(button->property("vtDialogRole").toInt());
    QPalette bp = p;
    bp.setColor(QPalette::ButtonText, role == Role::destructive ? theme.error : theme.primary);
    button->setPalette(bp);
    button->setFlat(role != Role::accept);
  }
}

QCoro::Task<int> DialogFrame::run(DialogFrame* dialog) {
  // The dialog can be destroyed during the wait, for instance along with its parent, so the
  // pointer is checked again before deleteLater.
  QPointer<DialogFrame> guard(dialog);
  if (!guard) co_return QDialog::Rejected;
  // open() returns at once without a nested event loop; the waiting happens in the co_await.
  dialog->open();
  // Named, not a temporary inside the co_await (g++ 12 destroys such temporaries twice).
  FinishedAwaiter awaiter{QPointer<QDialog>(dialog)};
  const int result = co_await awaiter;
  // The awaiter resumes from a fresh turn of the event loop, outside every signal of the dialog.
  if (guard) guard->deleteLater();
  co_return result;
}

// The reference parameters are read only before the co_await, so the caller's strings need not
// outlive the wait. The dialog is not deleted here because run does it.
QCoro::Task<bool> DialogFrame::confirm(QWidget* parent, const QString& title,
                                       const QString& message, const QString& confirmLabel,
                                       const QString& cancelLabel, bool destructive) {
  auto* dialog = new DialogFrame(parent, title);
  dialog->setMessage(message);
  dialog->addButton(cancelLabel, Role::cancel);
  dialog->addButton(confirmLabel, destructive ? Role::destructive : Role::accept);
  const int result = co_await run(dialog);
  // Cancelling, closing the window and destruction of the dialog all arrive as Rejected and so
  // give false.
  co_return result == QDialog::Accepted;
}

}  // namespace vt
