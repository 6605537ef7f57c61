#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_time_block.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace vt::daily {

// The daily page's dialogs, each opened window-modal with open() and awaited. Texts of the block
// dialogs are English in both languages. UI thread.
//
// With a `submit`, the block and sleep dialogs hand their answer to it while they stay open with
// their buttons disabled: when it gives back an error text, the dialog shows it under its fields
// (".error") and stays open with what was typed, so the button can be pressed again; otherwise it
// closes with that answer. Without one they close at once with the answer.
template <typename Answer>
using Submit = std::function<QCoro::Task<std::optional<QString>>(Answer)>;

// "New Time Block". Object names "daily.createDialog" and its fields ".title", ".category",
// ".start", ".duration", ".error".
struct CreateAnswer {
  QString title;  // as typed
  QString category;
  int startSlot = 0;
  int slotCount = 1;
};
// None for Cancel or dismissal. The start choices run from `visibleStart` to `visibleEnd` - 1.
[[nodiscard]] QCoro::Task<std::optional<CreateAnswer>> askCreateBlock(
    QWidget* parent, int slot, int visibleStart, int visibleEnd, Submit<CreateAnswer> submit = {});

// "Edit Time Block". Object names "daily.editDialog" with ".title", ".category", ".date",
// ".start", ".duration", ".delete", ".error". Update and Delete both go through `submit`.
struct EditAnswer {
  bool remove = false;  // "Delete"; otherwise "Update" with the values below
  QString title;        // empty while the user has not changed the stored title
  QString category;
  DateTime date;
  int startSlot = 0;
  int slotCount = 1;
};
[[nodiscard]] QCoro::Task<std::optional<EditAnswer>> askEditBlock(QWidget* parent,
                                                                  PlannerTimeBlock block,
                                                                  int visibleStart, int visibleEnd,
                                                                  Submit<EditAnswer> submit = {});

// The sleep-hours dialog: a value from 0 to 14 hours in quarter hours. Object names
// "daily.sleepDialog", ".slider", ".value", ".delete", ".error". Save and Delete both go through
// `submit`.
struct SleepAnswer {
  bool remove = false;
  double hours = 0;
};
[[nodiscard]] QCoro::Task<std::optional<SleepAnswer>> askSleepHours(
    QWidget* parent, double hours, bool korean, Submit<SleepAnswer> submit = {});

// A time picker with `initial` ("HH:mm"); the picked time as "HH:mm". Object name
// "daily.timePicker" with ".time".
[[nodiscard]] QCoro::Task<std::optional<QString>> askTime(QWidget* parent, QString title,
                                                          QString initial, bool korean);

}  // namespace vt::daily
