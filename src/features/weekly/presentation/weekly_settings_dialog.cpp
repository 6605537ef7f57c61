/*
 * Edits a draft of the week settings in a dialog and hands it to the controller only when Save is
 * pressed. The widgets' handlers and the Save button share that draft: the date and hour handlers
 * write into it at once, while the label texts are collected from their fields on Save. The
 * coroutine sets the modal flag, waits until the dialog has finished and then clears the flag, so
 * Cancel just lets the draft go.
 */
#include "features/weekly/presentation/weekly_settings_dialog.h"

#include "core/services/category_names_service.h"
#include "core/theme/theme_scope.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/dialog_submit.h"
#include "features/weekly/application/weekly_grid_layout.h"
#include "features/weekly/presentation/weekly_section_look.h"
#include "platform/async/task.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace vt::weekly {

QCoro::Task<> runWeeklySettingsDialog(QWidget* parent, WeeklyPageController& pageController) {
  QPointer<QWidget> self(parent);
  auto& c = pageController;
  // The handlers below each capture this pointer, so a change made by one is seen by the others
  // and by Save.
  auto choice = std::make_shared<WeeklyPageController::SettingsChoice>(c.settingsDraft());
  c.setModalOpen(true);
  auto* dialog = new DialogFrame(parent, QStringLiteral("Weekly Settings"));
  dialog->setObjectName(QStringLiteral("weekly.settingsDialog"));
  auto* content = dialog->contentLayout();
  auto* weekOne = new QPushButton(dialog);
  weekOne->setObjectName(QStringLiteral("weekly.settings.weekOne"));
  auto showWeekOne = [weekOne, choice] {
    weekOne->setText(QStringLiteral("Week 1 start\n") +
                     PlannerDateUtils::dateKey(choice->weekOneStart));
  };
  showWeekOne();
  content->addWidget(weekOne);
  QObject::connect(weekOne, &QPushButton::clicked, dialog, [dialog, choice, showWeekOne] {
    auto* picker = new DialogFrame(dialog, QStringLiteral("Week 1 start"));
    auto* calendar = new QCalendarWidget(picker);
    calendar->setMinimumDate(QDate(2020, 1, 1));
    calendar->setMaximumDate(QDate(2100, 1, 1));
    calendar->setSelectedDate(choice->weekOneStart.date());
    picker->contentLayout()->addWidget(calendar);
    picker->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
    picker->addButton(QStringLiteral("OK"), DialogFrame::Role::accept);
    QPointer<QCalendarWidget> cal(calendar);
    // open() does not block, so the result arrives here. A cancelled picker leaves the draft
    // alone; an accepted date first goes through mondayOf, and the button then shows that result,
    // not the day clicked.
    QObject::connect(picker, &QDialog::finished, dialog, [cal, choice, showWeekOne](int r) {
      if (r != QDialog::Accepted || !cal) return;
      const QDate date = cal->selectedDate();
      choice->weekOneStart =
          WeeklyPageController::mondayOf(DateTime::local(date.year(), date.month(), date.day()));
      showWeekOne();
    });
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->open();
  });
  content->addSpacing(8);
  // Each item carries its hour as data, since index and hour differ in the end box: 9:00 is index
  // 9 in the box from 0 to 23 but index 8 in the one from 1 to 24. Reading and selecting therefore
  // go through itemData and findData.
  auto hourBox = [dialog](const QString& name, int from, int to) {
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(name);
    for (int h = from; h <= to; ++h) combo->addItem(QStringLiteral("%1:00").arg(h), h);
    return combo;
  };
  auto* startLabel = new QLabel(QStringLiteral("Day start hour"), dialog);
  auto* start = hourBox(QStringLiteral("weekly.settings.startHour"), 0, 23);
  auto* endLabel = new QLabel(QStringLiteral("Day end hour"), dialog);
  auto* end = hourBox(QStringLiteral("weekly.settings.endHour"), 1, 24);
  // Sets both boxes from the draft, because a choice in one may change the other hour as well. The
  // blockers keep these selections from emitting signals.
  auto sync = [start, end, choice] {
    QSignalBlocker a(start);
    QSignalBlocker b(end);
    start->setCurrentIndex(start->findData(choice->startHour));
    end->setCurrentIndex(end->findData(choice->endHour));
  };
  sync();
  // activated comes only from a choice by the user, also when the same hour is picked again, so
  // hoursTouched is not set when sync fills the boxes.
  QObject::connect(start, &QComboBox::activated, dialog, [start, choice, sync](int index) {
    const auto [s, e] = WeeklyPageController::chooseStartHour(choice->startHour, choice->endHour,
                                                              start->itemData(index).toInt());
    choice->startHour = s;
    choice->endHour = e;
    choice->hoursTouched = true;
    sync();
  });
  QObject::connect(end, &QComboBox::activated, dialog, [end, choice, sync](int index) {
    const auto [s, e] = WeeklyPageController::chooseEndHour(choice->startHour, choice->endHour,
                                                            end->itemData(index).toInt());
    choice->startHour = s;
    choice->endHour = e;
    choice->hoursTouched = true;
    sync();
  });
  content->addWidget(startLabel);
  content->addWidget(start);
  content->addSpacing(8);
  content->addWidget(endLabel);
  content->addWidget(end);
  content->addSpacing(16);
  auto* heading = new QLabel(QStringLiteral("Category Labels"), dialog);
  heading->setFont(pxFont(13, QFont::Bold));
  content->addWidget(heading);
  auto* note =
      new QLabel(QStringLiteral("Customize the name shown for each color in Time Record."), dialog);
  note->setFont(pxFont(11));
  note->setStyleSheet(
      QStringLiteral("color: %1;").arg(semanticColors(parent).textSecondary.name()));
  content->addWidget(note);
  content->addSpacing(8);
  std::vector<QLineEdit*> fields;
  // fields gets one entry per label in the same order; Save relies on this to pair them by index.
  for (size_t i = 0; i < choice->labels.size(); ++i) {
    const QString key = choice->labels[i].first;
    auto* line = new QHBoxLayout;
    auto* swatch = new QLabel(dialog);
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;")
                              .arg(weekly::categoryColor(key).name()));
    line->addWidget(swatch);
    line->addSpacing(8);
    auto* field = new QLineEdit(choice->labels[i].second, dialog);
    field->setObjectName(QStringLiteral("weekly.settings.label.") + key);
    const QString* name = CategoryNamesService::defaultName(key);
    const QString defaultName = name ? *name : key;
    field->setPlaceholderText(defaultName);
    field->setToolTip(defaultName);
    field->setFont(pxFont(13));
    // textEdited reports the user's typing, not text set by code, and a key is noted once however
    // many characters are typed.
    QObject::connect(field, &QLineEdit::textEdited, dialog, [choice, key] {
      if (!choice->labelsTouched.contains(key)) choice->labelsTouched << key;
    });
    fields.push_back(field);
    // The field is labelled with the category's default name, also once it holds a label.
    auto* named = new QVBoxLayout;
    named->setSpacing(2);
    auto* caption = new QLabel(defaultName, dialog);
    caption->setObjectName(QStringLiteral("weekly.settings.labelName.") + key);
    caption->setFont(pxFont(11));
    caption->setBuddy(field);
    caption->setStyleSheet(
        QStringLiteral("color: %1;").arg(semanticColors(parent).textSecondary.name()));
    named->addWidget(caption);
    named->addWidget(field);
    line->addLayout(named, 1);
    content->addLayout(line);
    content->addSpacing(8);
  }
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("weekly.settingsDialog.error"));
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  // Save stays in the dialog while it writes: a failed save leaves it open with the chosen values
  // and the cause of the failure, and Save writes again.
  QPointer<WeeklyPageController> controller(&pageController);
  QPointer<DialogFrame> guard(dialog);
  dialog->addButton(QStringLiteral("Save"), DialogFrame::Role::accept, 0,
                    [guard, error, controller, fields, choice] {
                      // Every text is copied, touched or not, while labelsTouched tells which were
                      // edited. Outer spaces go: " Work " becomes "Work", and a field of spaces
                      // only becomes empty.
                      for (size_t i = 0; i < fields.size(); ++i) {
                        choice->labels[i].second = fields[i]->text().trimmed();
                      }
                      // A copy by value fixes what this write sends: edits made while it runs
                      // reach only the draft and go out with the next Save.
                      const WeeklyPageController::SettingsChoice chosen = *choice;
                      DialogWrite write = [controller,
                                           chosen]() -> QCoro::Task<std::optional<QString>> {
                        if (!controller) co_return std::nullopt;
                        auto task = controller->saveSettings(chosen);
                        const bool written = co_await std::move(task);
                        // The controller can be destroyed during the wait, so it is checked again
                        // before lastWriteFailure is called. An empty result means there is no
                        // failure to show, whether the write succeeded or the controller is gone.
                        if (!controller || written) co_return std::nullopt;
                        co_return controller->lastWriteFailure();
                      };
                      spawn(submitAndClose(guard, error, std::move(write), QDialog::Accepted));
                      // Returning false keeps the click itself from closing the dialog; that is
                      // left to submitAndClose.
                      return false;
                    });
  co_await DialogFrame::run(dialog);
  // The parent owns the controller, so once it is gone the reference c is no longer valid and the
  // flag must be left alone.
  if (!self) co_return;
  c.setModalOpen(false);
}

}  // namespace vt::weekly
