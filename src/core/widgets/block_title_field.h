#pragma once

#include <QLineEdit>

namespace vt {

// The title field of the block dialogs. Typing cannot make the text longer than kMaxLength
// characters, but a stored title that is already longer (written by another device or an older
// version) is shown whole, and value() gives it back exactly as stored until the user changes the
// text. UI thread.
class BlockTitleField : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 200;

  explicit BlockTitleField(const QString& stored, QWidget* parent = nullptr);

  // The stored title while the field holds it unchanged, else the text as typed.
  [[nodiscard]] QString value() const;
  // True when the field no longer holds the stored title.
  [[nodiscard]] bool changedByUser() const { return text() != stored_; }

 private:
  void onEdited(const QString& text);

  QString stored_;
  QString current_;  // the text now
  QString before_;   // the text before the last change
};

}  // namespace vt
