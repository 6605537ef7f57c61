/*
 * Filters editing values on their way into the controller: selection 2–6 with composing 3–5 loses
 * its composing range, while selection 3–5 or a bare caret keeps it.
 */
#include "core/widgets/ime_safe_text_editing_controller.h"

namespace vt {

void ImeSafeTextEditingController::setValue(const TextEditingValue& value) {
  TextEditingValue next = value;
  const bool selectionIsRange = next.selectionBase != next.selectionExtent;
  if (selectionIsRange && next.composing() &&
      (next.selectionStart() < next.composingStart || next.composingEnd < next.selectionEnd())) {
    next.composingStart = -1;
    next.composingEnd = -1;
  }
  value_ = std::move(next);
}

}  // namespace vt
