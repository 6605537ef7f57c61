/*
 * Builds the add and edit dialogs of a weekly block and hands the user's choice back as a
 * coroutine result. Shared helpers create the fields, and an `answer` lambda reads them when Save
 * is pressed. The button handler stores that answer in `submitted`, which the coroutine returns
 * once the dialog has ended with an accepting result. With a `submit` function the handler starts
 * the write and leaves closing to `submitAndClose`; without one the dialog closes at once and the
 * caller gets the answer to act on.
 */
#include "features/weekly/presentation/block_edit_dialogs.h"

#include "core/services/category_names_service.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/slot_utils.h"
#include "core/widgets/block_title_field.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/dialog_submit.h"
#include "features/weekly/application/weekly_grid_layout.h"
#include "platform/async/task.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vt {

namespace {

BlockTitleField* titleField(DialogFrame* dialog, const QString& text) {
  auto* field = new BlockTitleField(text, dialog);
  field->setObjectName(QStringLiteral("weekly.blockDialog.title"));
  field->setMinimumWidth(320);
  return field;
}

// The key travels as item data, so selecting and reading back do not depend on the displayed name.
QComboBox* categoryChoice(DialogFrame* dialog, const QString& chosen) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(QStringLiteral("weekly.blockDialog.category"));
  for (const auto& c : CategoryNamesService::categories()) box->addItem(c.defaultName, c.key);
  box->setCurrentIndex(box->findData(chosen));  // another key shows no selection
  return box;
}

// `chosen` must be among `options`: `findData` gives -1 for another value, which leaves no
// selection and makes the length read back as 0.
QComboBox* durationChoice(DialogFrame* dialog, const std::vector<int>& options, int chosen) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(QStringLiteral("weekly.blockDialog.duration"));
  for (int n : options) box->addItem(weekly::lengthLabel(n), n);
  box->setCurrentIndex(box->findData(chosen));
  return box;
}

// The write of `answer` through `submit`.
template <typename Answer>
DialogWrite writeOf(BlockEditDialogs::Submit<Answer> submit, Answer answer) {
  // Both values are owned by the closure because the write outlives the button handler that builds
  // it. `answer` stays const inside, so calling the write again submits the same values.
  return [submit = std::move(submit), answer = std::move(answer)] { return submit(answer); };
}

void showOpened(DialogFrame* dialog, const std::function<void(DialogFrame*)>& opened) {
  if (!opened) return;
  QPointer<DialogFrame> guard(dialog);
  // The zero timer defers the callback to the event loop, after the caller has gone on to
  // `DialogFrame::run`. `opened` is captured by copy since the reference may be gone by then, and
  // using the dialog as context drops the call if it is destroyed first.
  QTimer::singleShot(0, dialog, [guard, opened] {
    if (guard) opened(guard);
  });
}

}  // namespace

QCoro::Task<std::optional<BlockEditDialogs::CreateResult>> BlockEditDialogs::create(
    QWidget* parent, DateTime day, int slot, std::function<void(DialogFrame*)> opened,
    Submit<CreateResult> submit) {
  auto* dialog = new DialogFrame(parent, QStringLiteral("Add block (Weekly)"));
  dialog->setObjectName(QStringLiteral("weekly.blockDialog"));
  dialog->setMessage(weekly::dayLabel(day) + QStringLiteral(" · ") + weekly::slotLabel(slot));
  auto* form = new QFormLayout();
  BlockTitleField* title = titleField(dialog, QString());
  QComboBox* category = categoryChoice(dialog, QStringLiteral("impact_direct"));
  QComboBox* duration = durationChoice(dialog, timeBlockDurationOptions(), 1);
  form->addRow(QStringLiteral("Title"), title);
  form->addRow(QStringLiteral("Category"), category);
  form->addRow(QStringLiteral("Duration"), duration);
  dialog->contentLayout()->addLayout(form);
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("weekly.blockDialog.error"));
  // `activated` fires only for a choice by the user, not for the preset index. The title is filled
  // only while empty, so typed text survives a switch to sleep.
  QObject::connect(category, &QComboBox::activated, dialog, [title, category](int index) {
    if (category->itemData(index).toString() == QLatin1String("sleep") && title->text().isEmpty())
      title->setText(QStringLiteral("Sleep"));
  });
  QPointer<DialogFrame> guard(dialog);
  // Holds raw widget pointers, so it may run only while the dialog exists; the Save handler is its
  // one caller.
  auto answer = [title, category, duration] {
    CreateResult out;
    out.title = title->text();
    out.category = category->currentData().toString();
    out.length = duration->currentData().toInt();
    return out;
  };
  // Shared by the handler and this coroutine, so the answer can still be read after the dialog has
  // finished, without touching its widgets.
  auto submitted = std::make_shared<std::optional<CreateResult>>();
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  dialog->addButton(
      QStringLiteral("Save"), DialogFrame::Role::accept, 0,
      [guard, error, answer, submit, submitted]() -> bool {
        *submitted = answer();
        // True lets the dialog close with the button's result; false below keeps it open while the
        // spawned write runs.
        if (!submit) return true;
        spawn(submitAndClose(guard, error, writeOf(submit, **submitted), QDialog::Accepted));
        return false;
      });
  showOpened(dialog, opened);
  const int result = co_await DialogFrame::run(dialog);
  // The result code decides, not `submitted`: a Save press fills that before its write has ended,
  // so it may hold a value even when the dialog is then cancelled.
  if (result != QDialog::Accepted) co_return std::nullopt;
  co_return *submitted;
}

QCoro::Task<std::optional<BlockEditDialogs::EditResult>> BlockEditDialogs::edit(
    QWidget* parent, PlannerTimeBlock block, weekly::EditChoices choices,
    std::function<void(DialogFrame*)> opened, Submit<EditResult> submit) {
  auto* dialog = new DialogFrame(parent, QStringLiteral("Edit / Move Block"));
  dialog->setObjectName(QStringLiteral("weekly.blockDialog"));
  auto* form = new QFormLayout();
  BlockTitleField* title = titleField(dialog, block.title);
  QComboBox* category = categoryChoice(dialog, block.category);
  QComboBox* duration = durationChoice(dialog, choices.durations, choices.duration);
  auto* date = new QComboBox(dialog);
  date->setObjectName(QStringLiteral("weekly.blockDialog.date"));
  for (const DateTime& d : choices.dates)
    date->addItem(weekly::dayLabel(d), PlannerDateUtils::dateKey(d));
  // Items follow the order of `choices.dates`, so the combo index is also the index into that
  // list; `answer` relies on this.
  date->setCurrentIndex(choices.dateIndex);
  auto* start = new QComboBox(dialog);
  start->setObjectName(QStringLiteral("weekly.blockDialog.start"));
  for (int s : choices.starts) start->addItem(weekly::slotLabel(s), s);
  start->setCurrentIndex(start->findData(choices.start));
  form->addRow(QStringLiteral("Title"), title);
  form->addRow(QStringLiteral("Category"), category);
  form->addRow(QStringLiteral("Duration"), duration);
  form->addRow(QStringLiteral("Date"), date);
  form->addRow(QStringLiteral("Start"), start);
  dialog->contentLayout()->addLayout(form);
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("weekly.blockDialog.error"));
  QPointer<DialogFrame> guard(dialog);
  const QString storedCategory = block.category;
  const std::vector<DateTime> dates = choices.dates;
  auto answer = [title, category, duration, date, start, storedCategory, dates] {
    EditResult out;
    out.action = EditResult::Action::save;
    out.title = title->value();
    // Carried apart from the text so the caller can tell a typed title from one left as it was.
    out.titleChanged = title->changedByUser();
    // A category outside the list stays chosen until another one is picked.
    out.category =
        category->currentIndex() < 0 ? storedCategory : category->currentData().toString();
    out.length = duration->currentData().toInt();
    // No selection is index -1 and falls back to the first date, so the list needs at least one
    // entry.
    out.date = dates[static_cast<std::size_t>(std::max(0, date->currentIndex()))];
    out.start = start->currentData().toInt();
    return out;
  };
  auto submitted = std::make_shared<std::optional<EditResult>>();
  // Delete ends with its own result code, so the check after `run` can accept it besides Save and
  // still treat everything else as a cancel.
  QPushButton* remove = dialog->addButton(
      QStringLiteral("Delete"), DialogFrame::Role::custom, kDeleteResult,
      [guard, error, submit, submitted]() -> bool {
        // Only `action` is set; the other fields keep their defaults, so callers must look at
        // `action` before reading them.
        EditResult removal;
        removal.action = EditResult::Action::remove;
        *submitted = removal;
        if (!submit) return true;
        spawn(submitAndClose(guard, error, writeOf(submit, removal), kDeleteResult));
        return false;
      });
  // Drawn as the frame draws destructive buttons; it finishes with its own result.
  remove->setProperty("vtDialogRole", static_cast<int>(DialogFrame::Role::destructive));
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  dialog->addButton(
      QStringLiteral("Save"), DialogFrame::Role::accept, 0,
      [guard, error, answer, submit, submitted]() -> bool {
        *submitted = answer();
        if (!submit) return true;
        spawn(submitAndClose(guard, error, writeOf(submit, **submitted), QDialog::Accepted));
        return false;
      });
  showOpened(dialog, opened);
  const int result = co_await DialogFrame::run(dialog);
  // Save and Delete both write to `submitted`, so the returned value is that of the last one
  // pressed.
  if (result != QDialog::Accepted && result != kDeleteResult) co_return std::nullopt;
  co_return *submitted;
}

}  // namespace vt
