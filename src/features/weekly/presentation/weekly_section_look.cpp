/*
 * Holds the helpers that the section widgets share: reading a row's fields, making fonts, looking
 * up how a status is drawn, painting the box and ending edits. One status table serves both the
 * full list and the lookup by key, so an entry added there appears in both.
 */
#include "features/weekly/presentation/weekly_section_look.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/card_widgets.h"
#include "core/widgets/section_text_item.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace vt::weekly {

QString rowString(const Json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_string()) return QString();
  return QString::fromStdString(it->get<std::string>());
}

QFont pxFont(int px, QFont::Weight weight) {
  QFont f(QString::fromLatin1(AppTheme::kFontFamily));
  f.setPixelSize(px);
  f.setWeight(weight);
  return f;
}

const std::vector<RowStatusLook>& rowStatusLooks() {
  // Built once and kept, so references into it stay valid. "none" must stay first, as
  // rowStatusLook falls back to the front entry; an empty status lands there too.
  static const std::vector<RowStatusLook> table = {
      {"none", "", 1.0, "기본", "Default"},
      {"important", "", 2.2, "중요(두께)", "Important"},
      {"important_done", "x", 2.2, "중요완료(두꺼운X)", "Done (Important)"},
      {"done", "x", 1.0, "완료", "Done"},
      {"in_progress", "/", 1.0, "진행중", "In Progress"},
      {"canceled", "←", 1.0, "취소", "Cancelled"},
      {"deferred", "→", 1.0, "미룸", "Deferred"},
  };
  return table;
}

const RowStatusLook& rowStatusLook(const QString& status) {
  for (const auto& s : rowStatusLooks()) {
    if (status == QLatin1String(s.key)) return s;
  }
  return rowStatusLooks().front();
}

void paintSectionBox(QWidget* w, qreal radius) {
  QPainter p(w);
  const auto& c = semanticColors(w);
  // Stroking a tall box's outline at once hands its rows to the GUI thread pool at every paint;
  // the kept pictures give the same pixels. The pixel ratio is the painted device's.
  cards::paintRoundedBox(p, w->size(), radius > 0 ? c.cardSurface : QColor(Qt::transparent),
                         c.borderSubtle, 1, radius,
                         p.paintEngine()->paintDevice()->devicePixelRatio());
}

void commitEditsAndReleaseFocus(const std::vector<SectionTextItem*>& fields) {
  for (SectionTextItem* field : fields) {
    // The commit comes first, so the text is handed over before the field loses the focus. With no
    // focus widget, isAncestorOf gets null and returns false.
    field->commitEdit();
    if (field->isAncestorOf(QApplication::focusWidget())) QApplication::focusWidget()->clearFocus();
  }
}

}  // namespace vt::weekly
