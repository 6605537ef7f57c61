#pragma once

#include <QString>

namespace vt {

// The editing state of a text field: the text, the selection (base and extent; -1 when there is
// no valid selection) and the composing range of an input method (-1 when none).
struct TextEditingValue {
  QString text;
  int selectionBase = -1;
  int selectionExtent = -1;
  int composingStart = -1;
  int composingEnd = -1;

  [[nodiscard]] int selectionStart() const { return qMin(selectionBase, selectionExtent); }
  [[nodiscard]] int selectionEnd() const { return qMax(selectionBase, selectionExtent); }
  [[nodiscard]] bool composingValid() const { return composingStart >= 0 && composingEnd >= 0; }
  [[nodiscard]] bool composing() const {
    return composingValid() && composingStart != composingEnd;
  }

  bool operator==(const TextEditingValue&) const = default;
};

// The editing state of an inline text field with one guard for composing input methods (Korean
// among them): a value whose selection is a range that reaches outside a non-empty composing
// range is stored with the composing range emptied, so that the input method does not commit
// over the selected text. Every other value is stored as given. UI thread only.
class ImeSafeTextEditingController {
 public:
  ImeSafeTextEditingController() = default;
  explicit ImeSafeTextEditingController(QString text) { value_.text = std::move(text); }

  [[nodiscard]] const TextEditingValue& value() const { return value_; }
  void setValue(const TextEditingValue& value);

  [[nodiscard]] const QString& text() const { return value_.text; }

 private:
  TextEditingValue value_;
};

}  // namespace vt
