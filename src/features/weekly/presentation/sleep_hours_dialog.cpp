/*
 * Builds the dialog, runs it and waits for its end with the page's modal flag set. The slider
 * counts quarter hours, so hours are multiplied by 4 on the way in and divided by 4 on the way
 * out. Save and Delete wrap their controller write in a coroutine and hand it to submitAndClose
 * together with the error line. The coroutines reach the controller through a QPointer, because it
 * can be destroyed while they are suspended.
 */
#include "features/weekly/presentation/sleep_hours_dialog.h"

#include "core/theme/theme_scope.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/dialog_submit.h"
#include "features/weekly/application/weekly_grid_layout.h"
#include "features/weekly/presentation/weekly_section_look.h"
#include "platform/async/task.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace vt::weekly {

QCoro::Task<> runSleepHoursDialog(QWidget* parent, WeeklyPageController& pageController,
                                  DateTime day) {
  QPointer<QWidget> self(parent);
  auto& c = pageController;
  const DateTime d0 = PlannerDateUtils::toLocalCalendarDate(day);
  const double value = c.sleepHoursFor(d0).value_or(7.0);
  c.setModalOpen(true);
  auto* dialog = new DialogFrame(parent, QStringLiteral("Sleep Hours – ") + weekly::dayLabel(d0));
  dialog->setObjectName(QStringLiteral("weekly.sleepDialog"));
  const AppSemanticColors& colours = semanticColors(parent);
  auto* big = new QLabel(dialog);
  big->setObjectName(QStringLiteral("weekly.sleepDialog.hours"));
  big->setFont(pxFont(26, QFont::Bold));
  big->setStyleSheet(QStringLiteral("color: %1;").arg(colours.sleepText.name()));
  auto* slider = new QSlider(Qt::Horizontal, dialog);
  slider->setObjectName(QStringLiteral("weekly.sleepDialog.slider"));
  slider->setRange(0, 56);
  // Rounds to the nearest quarter: 7.3 h gives 29.2, so 29, which is 7.25 h. The slider then
  // clamps to its range, so 16 h gives 64 and is held at 56.
  slider->setValue(static_cast<int>(std::lround(value * 4)));
  auto* valueLabel = new QLabel(dialog);
  auto show = [big, valueLabel](double v) {
    big->setText(weekly::sleepHoursText(v));
    // Two decimals are enough for quarters. 7.50 becomes 7.5, and 7.00 becomes 7. and then 7; the
    // point stops the loop, so 10.00 keeps the zero of its 10.
    QString text = QString::number(v, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    valueLabel->setText(text + QLatin1Char('h'));
  };
  show(value);
  QObject::connect(slider, &QSlider::valueChanged, dialog, [show](int v) { show(v / 4.0); });
  dialog->contentLayout()->addWidget(big);
  dialog->contentLayout()->addWidget(slider);
  dialog->contentLayout()->addWidget(valueLabel);
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("weekly.sleepDialog.error"));
  // Save and Delete stay in the dialog while they write: a failed write leaves it open with the
  // slider where it was and the cause of the failure, and the same button writes again.
  QPointer<WeeklyPageController> controller(&pageController);
  QPointer<DialogFrame> guard(dialog);
  // The write is started without being awaited here, and false keeps the dialog open meanwhile;
  // closing is left to submitAndClose.
  auto submitting = [guard, error](DialogWrite write, int result) {
    spawn(submitAndClose(guard, error, std::move(write), result));
    return false;
  };
  auto failure = [controller](bool written) -> std::optional<QString> {
    if (!controller || written) return std::nullopt;
    return controller->lastWriteFailure();
  };
  constexpr int kSave = 3;
  dialog->addButton(c.korean() ? QStringLiteral("삭제") : QStringLiteral("Delete"),
                    DialogFrame::Role::destructive, 0, [controller, d0, submitting, failure] {
                      // This lambda is a coroutine whose captures live in the lambda object, not
                      // in the coroutine frame. failure is used after the await, so the
                      // DialogWrite has to outlive the task it returns.
                      return submitting(
                          [controller, d0, failure]() -> QCoro::Task<std::optional<QString>> {
                            if (!controller) co_return std::nullopt;
                            auto task = controller->deleteManagedSleepForDay(d0);
                            co_return failure(co_await std::move(task));
                          },
                          QDialog::Accepted);
                    });
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  // The value saved is the slider's: stored hours above its 14 h end show as 14 h and are saved
  // so. Return presses Save.
  QPointer<QSlider> sliderGuard(slider);
  QPushButton* save = dialog->addButton(
      QStringLiteral("Save"), DialogFrame::Role::custom, kSave,
      [controller, d0, sliderGuard, submitting, failure] {
        if (!sliderGuard) return true;
        // Read at the press, so the value written is the one shown when Save was pressed.
        const double chosen = sliderGuard->value() / 4.0;
        return submitting(
            [controller, d0, chosen, failure]() -> QCoro::Task<std::optional<QString>> {
              if (!controller) co_return std::nullopt;
              auto task = controller->saveSleepHoursForDay(d0, chosen);
              co_return failure(co_await std::move(task));
            },
            kSave);
      });
  save->setAutoDefault(true);
  save->setDefault(true);
  // The first show had the stored hours; this one has what the slider kept after rounding and
  // clamping. The slider was connected after its value was set, so no signal has done it.
  show(slider->value() / 4.0);
  slider->setFocus();
  co_await DialogFrame::run(dialog);
  // The parent owns the controller, so c may refer to a destroyed object once the parent is gone.
  if (!self) co_return;
  c.setModalOpen(false);
}

}  // namespace vt::weekly
