#include "core/widgets/block_title_field.h"

#include <QSignalBlocker>

#include <algorithm>

namespace vt {

BlockTitleField::BlockTitleField(const QString& stored, QWidget* parent)
    : QLineEdit(parent), stored_(stored) {
  // No maxLength: QLineEdit would cut the stored text on setText.
  setText(stored);
  setCursorPosition(0);
  current_ = stored;
  before_ = stored;
  // textChanged comes before textEdited for the same change, so before_ is the text the edit
  // started from.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    before_ = current_;
    current_ = text;
  });
  connect(this, &QLineEdit::textEdited, this, &BlockTitleField::onEdited);
}

QString BlockTitleField::value() const { return changedByUser() ? text() : stored_; }

void BlockTitleField::onEdited(const QString& text) {
  const QString shown = before_;
  if (text.size() > kMaxLength && text.size() > shown.size()) {
    // Typing or pasting beyond the limit: keep what fits (nothing when the text is already at or
    // over it), at the place where it was typed.
    const int room = std::max<int>(0, kMaxLength - static_cast<int>(shown.size()));
    const int cursor = cursorPosition();
    const int added = static_cast<int>(text.size() - shown.size());
    const int at = cursor - added;
    QString kept = text;
    kept.remove(at + room, added - room);
    const QSignalBlocker block(this);
    setText(kept);
    setCursorPosition(at + room);
    before_ = current_;
    current_ = kept;
  }
}

}  // namespace vt
