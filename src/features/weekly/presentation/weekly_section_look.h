#pragma once

#include "platform/json/json.h"

#include <QFont>
#include <QString>

#include <vector>

class QWidget;

namespace vt {
class SectionTextItem;
}

namespace vt::weekly {

// The shared look of the weekly page's section widgets. UI thread only.

// The app font at `px` pixels and `weight`.
[[nodiscard]] QFont pxFont(int px, QFont::Weight weight = QFont::Normal);

// The string field `key` of a section row, empty when it is missing or not a string.
[[nodiscard]] QString rowString(const Json& row, const char* key);

// A row status as the status circle and its picker show it: the key, the circle's symbol and
// border width, and the Korean and English names.
struct RowStatusLook {
  const char* key;
  const char* symbol;
  qreal border;
  const char* ko;
  const char* en;
};

// Every row status in the picker's order, "none" first.
[[nodiscard]] const std::vector<RowStatusLook>& rowStatusLooks();
// The look of `status`; "none"'s for an unknown status.
[[nodiscard]] const RowStatusLook& rowStatusLook(const QString& status);

// Paints the card look of the section boxes on `w`: a cardSurface fill (none when `radius` is
// 0) and a borderSubtle hairline with corners of `radius`.
void paintSectionBox(QWidget* w, qreal radius);

// Before a section box shows another week: each field's edit in progress is saved to the week it
// was made in, and a field holding the focus gives it up.
void commitEditsAndReleaseFocus(const std::vector<SectionTextItem*>& fields);

}  // namespace vt::weekly
