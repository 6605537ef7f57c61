#include "features/weekly/presentation/block_edit_dialogs.h"

#include "core/services/category_names_service.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/slot_utils.h"
#include "core/widgets/dialog_frame.h"
#include "features/weekly/domain/weekly_grid_layout.h"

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

constexpr int kTitleLimit = 200;

QLineEdit* titleField(DialogFrame* dialog, const QString& text) {
  auto* field = new QLineEdit(text, dialog);
  field->setObjectName(QStringLiteral("weekly.blockDialog.title"));
  field->setMaxLength(kTitleLimit);
  field->setMinimumWidth(320);
  return field;
}

QComboBox* categoryChoice(DialogFrame* dialog, const QString& chosen) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(QStringLiteral("weekly.blockDialog.category"));
  for (const auto& c : CategoryNamesService::categories()) box->addItem(c.defaultName, c.key);
  box->setCurrentIndex(box->findData(chosen));  // another key shows no selection
  return box;
}

QComboBox* durationChoice(DialogFrame* dialog, const std::vector<int>& options, int chosen) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(QStringLiteral("weekly.blockDialog.duration"));
  for (int n : options) box->addItem(weekly::lengthLabel(n), n);
  box->setCurrentIndex(box->findData(chosen));
  return box;
}

void showOpened(DialogFrame* dialog, const std::function<void(DialogFrame*)>& opened) {
  if (!opened) return;
  QPointer<DialogFrame> guard(dialog);
  QTimer::singleShot(0, dialog, [guard, opened] {
    if (guard) opened(guard);
  });
}

}  // namespace

QCoro::Task<std::optional<BlockEditDialogs::CreateResult>> BlockEditDialogs::create(
    QWidget* parent, DateTime day, int slot, std::function<void(DialogFrame*)> opened) {
  auto* dialog = new DialogFrame(parent, QStringLiteral("Add block (Weekly)"));
  dialog->setObjectName(QStringLiteral("weekly.blockDialog"));
  dialog->setMessage(weekly::dayLabel(day) + QStringLiteral(" · ") + weekly::slotLabel(slot));
  auto* form = new QFormLayout();
  QLineEdit* title = titleField(dialog, QString());
  QComboBox* category = categoryChoice(dialog, QStringLiteral("impact_direct"));
  QComboBox* duration = durationChoice(dialog, timeBlockDurationOptions(), 1);
  form->addRow(QStringLiteral("Title"), title);
  form->addRow(QStringLiteral("Category"), category);
  form->addRow(QStringLiteral("Duration"), duration);
  dialog->contentLayout()->addLayout(form);
  QObject::connect(category, &QComboBox::activated, dialog, [title, category](int index) {
    if (category->itemData(index).toString() == QLatin1String("sleep") && title->text().isEmpty())
      title->setText(QStringLiteral("Sleep"));
  });
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  dialog->addButton(QStringLiteral("Save"), DialogFrame::Role::accept);
  QPointer<QLineEdit> titleGuard(title);
  QPointer<QComboBox> categoryGuard(category);
  QPointer<QComboBox> durationGuard(duration);
  showOpened(dialog, opened);
  const int result = co_await DialogFrame::run(dialog);
  if (result != QDialog::Accepted || !titleGuard) co_return std::nullopt;
  CreateResult out;
  out.title = titleGuard->text();
  out.category = categoryGuard->currentData().toString();
  out.length = durationGuard->currentData().toInt();
  co_return out;
}

QCoro::Task<std::optional<BlockEditDialogs::EditResult>> BlockEditDialogs::edit(
    QWidget* parent, PlannerTimeBlock block, weekly::EditChoices choices,
    std::function<void(DialogFrame*)> opened) {
  auto* dialog = new DialogFrame(parent, QStringLiteral("Edit / Move Block"));
  dialog->setObjectName(QStringLiteral("weekly.blockDialog"));
  auto* form = new QFormLayout();
  QLineEdit* title = titleField(dialog, block.title);
  QComboBox* category = categoryChoice(dialog, block.category);
  QComboBox* duration = durationChoice(dialog, choices.durations, choices.duration);
  auto* date = new QComboBox(dialog);
  date->setObjectName(QStringLiteral("weekly.blockDialog.date"));
  for (const DateTime& d : choices.dates)
    date->addItem(weekly::dayLabel(d), PlannerDateUtils::dateKey(d));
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
  QPushButton* remove =
      dialog->addButton(QStringLiteral("Delete"), DialogFrame::Role::custom, kDeleteResult);
  // Drawn as the frame draws destructive buttons; it finishes with its own result.
  remove->setProperty("vtDialogRole", static_cast<int>(DialogFrame::Role::destructive));
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  dialog->addButton(QStringLiteral("Save"), DialogFrame::Role::accept);
  QPointer<QLineEdit> titleGuard(title);
  QPointer<QComboBox> categoryGuard(category);
  QPointer<QComboBox> durationGuard(duration);
  QPointer<QComboBox> dateGuard(date);
  QPointer<QComboBox> startGuard(start);
  showOpened(dialog, opened);
  const int result = co_await DialogFrame::run(dialog);
  if (!titleGuard) co_return std::nullopt;
  EditResult out;
  if (result == kDeleteResult) {
    out.action = EditResult::Action::remove;
    co_return out;
  }
  if (result != QDialog::Accepted) co_return std::nullopt;
  out.action = EditResult::Action::save;
  out.title = titleGuard->text();
  // A category outside the list stays chosen until another one is picked.
  out.category =
      categoryGuard->currentIndex() < 0 ? block.category : categoryGuard->currentData().toString();
  out.length = durationGuard->currentData().toInt();
  out.date = choices.dates[static_cast<std::size_t>(std::max(0, dateGuard->currentIndex()))];
  out.start = startGuard->currentData().toInt();
  co_return out;
}

}  // namespace vt
