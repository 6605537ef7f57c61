#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace vt {

class DialogFrame;

// A dialog that stays open while its answer is written, so that a failed write leaves it open with
// what the user typed. UI thread only.

// The write of a dialog's answer: the text to show when it failed, none when it succeeded or was
// stopped before writing (a read-only account, a blank title).
using DialogWrite = std::function<QCoro::Task<std::optional<QString>>()>;

// Adds the line that tells why the last write failed to the end of `dialog`'s content area,
// hidden until a write fails, in the theme's error colour, with `objectName`.
QLabel* addWriteErrorLine(DialogFrame* dialog, const QString& objectName);

// Runs `write` with the dialog's buttons disabled. When it gives back a text (or throws), the
// dialog shows the text in `error` and stays open with its buttons enabled, so the user can press
// the button again; otherwise it closes with `result`. Nothing happens once the dialog is gone.
QCoro::Task<> submitAndClose(QPointer<DialogFrame> dialog, QPointer<QLabel> error,
                             DialogWrite write, int result);

}  // namespace vt
