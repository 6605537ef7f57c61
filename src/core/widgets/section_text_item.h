#pragma once

#include "core/widgets/ime_safe_text_editing_controller.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace vt {

// The inline text field of the weekly and daily pages' section rows. It has no save button: it
// hands its trimmed text to `onSaved` only when it differs from the text last saved (or taken
// over from outside), and only when an edit is finished: on focus loss (after the current turn
// of the event loop), on submit (Return in a single-line field) and when the field is destroyed.
//
// The owner rebuilds it from live data with setText(). A new outside text replaces the field's
// text at once only while the field has no focus and no input method is composing; otherwise it
// waits and is applied at the next focus loss, after the user's edit has been saved, and only
// when no unsaved edit remains. Replacing keeps the caret at its offset (clamped), or puts it at
// the end when the field never had a caret.
//
// `onSaved` may run from the destructor: it must not delete the field's parents. Object name
// of the editor: objectName() + ".editor". UI thread only.
class SectionTextItem : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    int maxLines = 1;
    std::optional<int> minLines;
    // Merged over the base style (Noto Sans KR, 12 px): the owner's family, size and weight.
    std::optional<QFont> style;
  };

  SectionTextItem(QString text, std::function<void(const QString&)> onSaved, Options options,
                  QWidget* parent = nullptr);
  ~SectionTextItem() override;

  // The owner's stored value changed (the owner rebuilt the row).
  void setText(const QString& text);
  // Hands an unfinished edit over now, as a focus loss would (saved only when it differs from
  // the text last saved). Owners call it before the row comes to stand for other data.
  void commitEdit();
  // The row now stands for other data (another day or week): the field shows `text` at once,
  // also while it has the focus or an input method is composing, with the caret at the end.
  // A waiting outside text and an edit not yet handed over are dropped (commitEdit() first).
  void resetText(const QString& text);
  // A read-only field keeps its focus and caret but takes no typing.
  void setReadOnly(bool readOnly);
  // The owner's style changed: the merged style is built again.
  void setStyle(std::optional<QFont> style);

  // The text in the field now.
  [[nodiscard]] QString currentText() const;
  [[nodiscard]] bool edited() const { return edited_; }
  [[nodiscard]] const std::optional<QString>& pendingExternalText() const {
    return pendingExternalText_;
  }
  // Whether an input method is composing in the field.
  [[nodiscard]] bool composing() const;
  // The caret offset in the field.
  [[nodiscard]] int caretPosition() const;
  // The editor widget (a QLineEdit for one line, a QPlainTextEdit otherwise).
  [[nodiscard]] QWidget* editor() const;

  // The merged text style: base (Noto Sans KR, 12 px) with the owner's style over it.
  [[nodiscard]] static QFont mergedStyle(const std::optional<QFont>& style);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Private;
  void trySave(const QString& text);
  void onFocusChange(bool focused);
  void applyExternalText(const QString& text, std::optional<int> caret = std::nullopt);
  void onUserEdit();

  std::unique_ptr<Private> d_;
  std::function<void(const QString&)> onSaved_;
  Options options_;
  QString text_;
  QString lastSaved_;
  bool edited_ = false;
  std::optional<QString> pendingExternalText_;
};

// Draws the field's underline, a line of `lineWidth` along the bottom edge of `size`, with the
// pixels of an antialiased stroke of it (square caps). `painter` paints the field's editor.
void paintFieldUnderline(QPainter& painter, const QSize& size, const QColor& color,
                         qreal lineWidth);

}  // namespace vt
