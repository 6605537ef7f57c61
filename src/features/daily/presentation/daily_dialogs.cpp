/*
 * Builds the dialogs for creating and editing a time block, setting sleep hours and picking a
 * time, and waits for their answers as coroutines. Each ask function fills a DialogFrame, suspends
 * in DialogFrame::run and turns the result code into an optional answer, with none for a cancelled
 * dialog. In the block and sleep dialogs the pressed button first stores a snapshot of the answer
 * in a shared `submitted`. Without a submit function its handler then returns true; with one it
 * starts submitAndClose and returns false, so the dialog stays open during the write. After the
 * await the coroutine reads `submitted`, not the fields.
 */
#include "features/daily/presentation/daily_dialogs.h"

#include "core/theme/theme_scope.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/slot_utils.h"
#include "core/widgets/block_title_field.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/dialog_submit.h"
#include "features/daily/domain/daily_rules.h"
#include "platform/async/task.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vt::daily {

namespace {

// Must differ from QDialog::Rejected (0) and QDialog::Accepted (1), because the awaiting coroutine
// tells the buttons apart by this number.
constexpr int kDeleteResult = 2;

QLabel* fieldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setPixelSize(12);
  f.setBold(true);
  label->setFont(f);
  return label;
}

void addField(DialogFrame* dialog, const QString& label, QWidget* field) {
  auto* box = new QVBoxLayout();
  box->setSpacing(4);
  box->addWidget(fieldLabel(label, dialog));
  box->addWidget(field);
  dialog->contentLayout()->addLayout(box);
  dialog->contentLayout()->addSpacing(4);
}

// Shows the category names and keeps the keys as item data, so answers carry keys. A `current`
// that matches no key leaves the first entry selected, as a combo box selects its first item when
// it is filled.
QComboBox* categoryBox(DialogFrame* dialog, const QString& name, const QString& current) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(name);
  for (const DialogCategory& c : dialogCategories())
    box->addItem(QString::fromLatin1(c.name), QString::fromLatin1(c.key));
  const int index = box->findData(current);
  if (index >= 0) box->setCurrentIndex(index);
  return box;
}

// Offers the slots of the half-open range [first, endBound) with the slot number as item data: 12
// and 40 give the entries 12 to 39. findData returns -1 for a `current` outside the range, and
// std::max turns that into the first entry.
QComboBox* slotBox(DialogFrame* dialog, const QString& name, int first, int endBound, int current) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(name);
  for (int slot = first; slot < endBound; ++slot) box->addItem(slotLabel(slot), slot);
  const int index = box->findData(current);
  box->setCurrentIndex(std::max(0, index));
  box->setMaxVisibleItems(16);
  return box;
}

// Same scheme as slotBox, but over an explicit list: the slot count is the item data, and a count
// that is not among `options` selects the first one.
QComboBox* durationBox(DialogFrame* dialog, const QString& name, const std::vector<int>& options,
                       int current) {
  auto* box = new QComboBox(dialog);
  box->setObjectName(name);
  for (int n : options) box->addItem(durationLabel(n), n);
  const int index = box->findData(current);
  box->setCurrentIndex(std::max(0, index));
  box->setMaxVisibleItems(16);
  return box;
}

// Typing is limited to 200 characters; a longer stored title stays whole until it is changed.
BlockTitleField* titleField(DialogFrame* dialog, const QString& name, const QString& text) {
  auto* field = new BlockTitleField(text, dialog);
  field->setObjectName(name);
  field->setMinimumWidth(320);
  auto* counter = new QLabel(dialog);
  counter->setObjectName(name + QStringLiteral(".counter"));
  counter->setAlignment(Qt::AlignRight);
  // Runs once by hand for the initial text, since that text was set before the connection existed.
  // The label is the connection's context, so the updates stop when the label is destroyed.
  const auto update = [field, counter] {
    counter->setText(
        QStringLiteral("%1/%2").arg(field->text().size()).arg(BlockTitleField::kMaxLength));
  };
  QObject::connect(field, &QLineEdit::textChanged, counter, update);
  update();
  auto* box = new QVBoxLayout();
  box->setSpacing(4);
  box->addWidget(fieldLabel(QStringLiteral("Title"), dialog));
  box->addWidget(field);
  box->addWidget(counter);
  dialog->contentLayout()->addLayout(box);
  return field;
}

void paintDestructive(QPushButton* button, QWidget* context) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, ThemeScope::of(context).error);
  button->setPalette(palette);
}

}  // namespace

QCoro::Task<std::optional<CreateAnswer>> askCreateBlock(QWidget* parent, int slot, int visibleStart,
                                                        int visibleEnd,
                                                        Submit<CreateAnswer> submit) {
  auto* dialog = new DialogFrame(parent, QStringLiteral("New Time Block"));
  dialog->setObjectName(QStringLiteral("daily.createDialog"));
  BlockTitleField* title =
      titleField(dialog, QStringLiteral("daily.createDialog.title"), QString());
  QComboBox* category = categoryBox(dialog, QStringLiteral("daily.createDialog.category"),
                                    QStringLiteral("impact_direct"));
  addField(dialog, QStringLiteral("Category"), category);
  // A slot outside the visible range is moved to its nearest end: with a range of 12 to 40, slot
  // 45 becomes 39. visibleEnd has to be greater than visibleStart, because std::clamp needs
  // ordered bounds.
  const int start = std::clamp(slot, visibleStart, visibleEnd - 1);
  QComboBox* starts =
      slotBox(dialog, QStringLiteral("daily.createDialog.start"), visibleStart, visibleEnd, start);
  addField(dialog, QStringLiteral("Start"), starts);
  QComboBox* duration = durationBox(dialog, QStringLiteral("daily.createDialog.duration"),
                                    timeBlockDurationOptions(), 1);
  addField(dialog, QStringLiteral("Duration"), duration);
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("daily.createDialog.error"));
  QPointer<DialogFrame> guard(dialog);
  // Reads the fields when it is called, which is at the press of Save, so a second press after a
  // failed write picks up what was changed in between.
  auto answer = [title, category, starts, duration] {
    return CreateAnswer{title->text(), category->currentData().toString(),
                        starts->currentData().toInt(), duration->currentData().toInt()};
  };
  auto submitted = std::make_shared<std::optional<CreateAnswer>>();
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  QPushButton* save = dialog->addButton(
      QStringLiteral("Save"), DialogFrame::Role::accept, 0,
      [guard, error, answer, submit, submitted]() -> bool {
        *submitted = answer();
        if (!submit) return true;
        const CreateAnswer value = **submitted;
        spawn(submitAndClose(
            guard, error, [submit, value] { return submit(value); }, QDialog::Accepted));
        return false;
      });
  // Return in the title acts as a press of Save; click() does nothing while the button is
  // disabled, so it starts no second write then.
  QObject::connect(title, &QLineEdit::returnPressed, save, &QPushButton::click);
  title->setFocus();
  const int result = co_await DialogFrame::run(dialog);
  // A failed write followed by Cancel leaves `submitted` filled, so the result code decides, not
  // the presence of an answer.
  if (result != QDialog::Accepted) co_return std::nullopt;
  co_return *submitted;
}

QCoro::Task<std::optional<EditAnswer>> askEditBlock(QWidget* parent, PlannerTimeBlock block,
                                                    int visibleStart, int visibleEnd,
                                                    Submit<EditAnswer> submit) {
  auto* dialog = new DialogFrame(parent, QStringLiteral("Edit Time Block"));
  dialog->setObjectName(QStringLiteral("daily.editDialog"));
  BlockTitleField* title =
      titleField(dialog, QStringLiteral("daily.editDialog.title"), block.title);
  QComboBox* category =
      categoryBox(dialog, QStringLiteral("daily.editDialog.category"), block.category);
  addField(dialog, QStringLiteral("Category"), category);
  const DateTime localStart = block.startAt.toLocal();
  auto* date = new QDateEdit(localStart.date(), dialog);
  date->setObjectName(QStringLiteral("daily.editDialog.date"));
  date->setCalendarPopup(true);
  date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  date->setDateRange(QDate(2020, 1, 1), QDate(2100, 1, 1));
  addField(dialog, QStringLiteral("Date"), date);
  const int b = slotOf(block.startAt);
  // The start list is widened so that the block's own slot is in it even when it lies outside the
  // visible range. With 12 to 40 visible, slot 6 gives 6 to 39 and slot 42 gives 12 to 42; without
  // this, slotBox would fall back to the first entry and an update would move the block.
  const int first = std::min(b, visibleStart);
  const int endBound = b >= visibleEnd ? b + 1 : visibleEnd;
  QComboBox* starts = slotBox(dialog, QStringLiteral("daily.editDialog.start"), first, endBound,
                              std::clamp(b, first, endBound - 1));
  addField(dialog, QStringLiteral("Start"), starts);
  // The option list is built from the stored length as it is, while the preselected length is held
  // to 1 to 96: a length of 0 selects 1.
  const int length = std::clamp(block.durationSlots(), 1, 96);
  QComboBox* duration = durationBox(dialog, QStringLiteral("daily.editDialog.duration"),
                                    timeBlockDurationOptions(block.durationSlots()), length);
  addField(dialog, QStringLiteral("Duration"), duration);
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("daily.editDialog.error"));
  QPointer<DialogFrame> guard(dialog);
  auto answer = [title, category, date, starts, duration] {
    const QDate d = date->date();
    // An untouched title is left to the block's own (the controller keeps it for an empty text).
    return EditAnswer{false,
                      title->changedByUser() ? title->text() : QString(),
                      category->currentData().toString(),
                      DateTime::local(d.year(), d.month(), d.day()),
                      starts->currentData().toInt(),
                      duration->currentData().toInt()};
  };
  auto submitted = std::make_shared<std::optional<EditAnswer>>();
  // The button that finishes with `result` after writing the answer `make` gives.
  auto finish = [guard, error, submit, submitted](std::function<EditAnswer()> make, int result) {
    return [guard, error, submit, submitted, make, result]() -> bool {
      *submitted = make();
      if (!submit) return true;
      const EditAnswer value = **submitted;
      spawn(submitAndClose(
          guard, error, [submit, value] { return submit(value); }, result));
      return false;
    };
  };
  QPushButton* remove =
      dialog->addButton(QStringLiteral("Delete"), DialogFrame::Role::custom, kDeleteResult,
                        finish([] { return EditAnswer{true, {}, {}, {}, 0, 1}; }, kDeleteResult));
  remove->setObjectName(QStringLiteral("daily.editDialog.delete"));
  paintDestructive(remove, parent);
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  dialog->addButton(QStringLiteral("Update"), DialogFrame::Role::accept, 0,
                    finish(answer, QDialog::Accepted));
  const int result = co_await DialogFrame::run(dialog);
  // Delete counts as an answer as well as Update; another code drops `submitted`, even when a
  // failed attempt has filled it.
  if (result != QDialog::Accepted && result != kDeleteResult) co_return std::nullopt;
  co_return *submitted;
}

// Works on a slider in quarter hours. Without a move of the slider, Save returns `hours` exactly
// as given, because `chosen` starts from it and not from the slider.
QCoro::Task<std::optional<SleepAnswer>> askSleepHours(QWidget* parent, double hours, bool korean,
                                                      Submit<SleepAnswer> submit) {
  auto* dialog = new DialogFrame(
      parent, korean ? QStringLiteral("수면 시간 설정") : QStringLiteral("Sleep Hours"));
  dialog->setObjectName(QStringLiteral("daily.sleepDialog"));
  const AppSemanticColors& colours = semanticColors(parent);
  auto* value = new QLabel(formatSleepHours(hours), dialog);
  value->setObjectName(QStringLiteral("daily.sleepDialog.value"));
  QFont big = value->font();
  big.setPixelSize(26);
  big.setBold(true);
  value->setFont(big);
  QPalette valuePalette = value->palette();
  valuePalette.setColor(QPalette::WindowText, colours.sleepText);
  value->setPalette(valuePalette);
  value->setAlignment(Qt::AlignCenter);
  dialog->contentLayout()->addWidget(value);
  auto* slider = new QSlider(Qt::Horizontal, dialog);
  slider->setObjectName(QStringLiteral("daily.sleepDialog.slider"));
  slider->setRange(0, 56);
  // One step is a quarter hour, so 0 to 56 covers 0 to 14 hours. The value is held to that range
  // and rounded: 7.3 hours give 29.2, so the handle stands at 29, which is 7.25.
  slider->setValue(static_cast<int>(std::lround(std::clamp(hours, 0.0, 14.0) * 4)));
  slider->setMinimumWidth(300);
  QPalette sliderPalette = slider->palette();
  sliderPalette.setColor(QPalette::Highlight, colours.sleepText);
  slider->setPalette(sliderPalette);
  dialog->contentLayout()->addWidget(slider);
  auto chosen = std::make_shared<double>(hours);
  // Connected after setValue, so placing the handle does not overwrite `chosen` with the rounded
  // value. A move to 30 stores 7.5 and shows it in the label and the tooltip.
  QObject::connect(slider, &QSlider::valueChanged, dialog, [chosen, value, slider](int v) {
    *chosen = v / 4.0;
    value->setText(formatSleepHours(*chosen));
    slider->setToolTip(formatSleepHours(*chosen));
  });
  QLabel* error = addWriteErrorLine(dialog, QStringLiteral("daily.sleepDialog.error"));
  QPointer<DialogFrame> guard(dialog);
  auto submitted = std::make_shared<std::optional<SleepAnswer>>();
  // The button that finishes with `result` after writing the answer `make` gives.
  auto finish = [guard, error, submit, submitted](std::function<SleepAnswer()> make, int result) {
    return [guard, error, submit, submitted, make, result]() -> bool {
      *submitted = make();
      if (!submit) return true;
      const SleepAnswer answer = **submitted;
      spawn(submitAndClose(
          guard, error, [submit, answer] { return submit(answer); }, result));
      return false;
    };
  };
  QPushButton* remove =
      dialog->addButton(korean ? QStringLiteral("삭제") : QStringLiteral("Delete"),
                        DialogFrame::Role::custom, kDeleteResult,
                        finish(
                            [] {
                              return SleepAnswer{true, 0};
                            },
                            kDeleteResult));
  remove->setObjectName(QStringLiteral("daily.sleepDialog.delete"));
  paintDestructive(remove, parent);
  dialog->addButton(QStringLiteral("Cancel"), DialogFrame::Role::cancel);
  dialog->addButton(QStringLiteral("Save"), DialogFrame::Role::accept, 0,
                    finish(
                        [chosen] {
                          return SleepAnswer{false, *chosen};
                        },
                        QDialog::Accepted));
  const int result = co_await DialogFrame::run(dialog);
  if (result != QDialog::Accepted && result != kDeleteResult) co_return std::nullopt;
  co_return *submitted;
}

QCoro::Task<std::optional<QString>> askTime(QWidget* parent, QString title, QString initial,
                                            bool korean) {
  auto* dialog = new DialogFrame(parent, title);
  dialog->setObjectName(QStringLiteral("daily.timePicker"));
  // Text that cannot be parsed starts the picker at 07:00. Parsed parts are held to a valid clock
  // time, since QTime is invalid for parts out of range: an hour of 24 becomes 23.
  const auto parsed = parseTimeText(initial);
  auto* edit = new QTimeEdit(
      parsed ? QTime(std::clamp(parsed->first, 0, 23), std::clamp(parsed->second, 0, 59))
             : QTime(7, 0),
      dialog);
  edit->setObjectName(QStringLiteral("daily.timePicker.time"));
  edit->setDisplayFormat(QStringLiteral("HH:mm"));
  dialog->contentLayout()->addWidget(edit);
  dialog->addButton(korean ? QStringLiteral("취소") : QStringLiteral("Cancel"),
                    DialogFrame::Role::cancel);
  dialog->addButton(korean ? QStringLiteral("확인") : QStringLiteral("OK"),
                    DialogFrame::Role::accept);
  QPointer<QTimeEdit> guard(edit);
  QString picked;
  // The time is taken at acceptance, so the edit need not exist after the await. Capturing by
  // reference works because `picked` and `guard` live in this coroutine's frame, which is
  // suspended in run at that moment.
  QObject::connect(dialog, &QDialog::accepted, dialog, [&] {
    if (guard) picked = timeText(guard->time().hour(), guard->time().minute());
  });
  const int result = co_await DialogFrame::run(dialog);
  if (result != QDialog::Accepted || picked.isEmpty()) co_return std::nullopt;
  co_return picked;
}

}  // namespace vt::daily
