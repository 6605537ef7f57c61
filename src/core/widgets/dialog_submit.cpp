#include "core/widgets/dialog_submit.h"

#include "core/theme/theme_scope.h"
#include "core/widgets/dialog_frame.h"
#include "platform/errors/error.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// Grows `dialog` to hold its content at its width: the minimum size its layout gives a window does
// not count the lines of a wrapped text that has appeared, so the fields would be squeezed.
void growToContents(QWidget* dialog) {
  if (QLayout* layout = dialog->layout()) layout->activate();
  const int needed = dialog->hasHeightForWidth() ? dialog->heightForWidth(dialog->width())
                                                 : dialog->sizeHint().height();
  if (needed > dialog->height()) dialog->resize(dialog->width(), needed);
}

}  // namespace

QLabel* addWriteErrorLine(DialogFrame* dialog, const QString& objectName) {
  auto* label = new QLabel(dialog);
  label->setObjectName(objectName);
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ThemeScope::of(dialog).error);
  label->setPalette(palette);
  label->hide();
  dialog->contentLayout()->addWidget(label);
  return label;
}

QCoro::Task<> submitAndClose(QPointer<DialogFrame> dialog, QPointer<QLabel> error,
                             DialogWrite write, int result) {
  if (!dialog) co_return;
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) b->setEnabled(false);
  std::optional<QString> failure;
  try {
    failure = co_await write();
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  if (!dialog) co_return;
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) b->setEnabled(true);
  if (failure) {
    if (error) {
      error->setText(*failure);
      error->show();
      growToContents(dialog);
    }
    co_return;
  }
  dialog->done(result);
}

}  // namespace vt
