/*
 * Shows one template section of a week as a column of rows and routes what the user does in them
 * to the page's controller. Text edits go from a field's save handler to editRowTextInWeek, status
 * choices from a circle through the picker to setRowStatus. New contents come in through setRows.
 * To move the box to another week, call setWeekStart first and setRows after it, because the first
 * arms the full reset that the second carries out.
 */
#include "features/weekly/presentation/weekly_section_box.h"

#include "core/widgets/section_text_item.h"
#include "core/widgets/status_picker_menu.h"
#include "features/weekly/presentation/status_circle.h"
#include "features/weekly/presentation/weekly_page.h"
#include "features/weekly/presentation/weekly_section_look.h"
#include "platform/async/task.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace vt::weekly {

void openStatusPicker(WeeklyPage* owner, QWidget* box, QWidget* from, const QString& key, int count,
                      int row) {
  QPointer<WeeklyPage> page(owner);
  auto& c = owner->controller();
  // The status is read from the controller at the moment of opening, not from the circle, and a
  // row past the end of the data counts as having none.
  const SectionRows rows = c.latestSectionItems(key, count);
  const QString current = row < static_cast<int>(rows.size())
                              ? rowString(rows[static_cast<size_t>(row)], "status")
                              : QString();
  const bool ko = c.korean();
  std::vector<StatusPickerMenu::Entry> entries;
  for (const auto& st : rowStatusLooks()) {
    entries.push_back({QString::fromLatin1(st.key), QString::fromUtf8(ko ? st.ko : st.en),
                       QString::fromUtf8(st.symbol), st.border});
  }
  auto* menu = new StatusPickerMenu(QStringLiteral("weekly.statusMenu"), std::move(entries),
                                    current.isEmpty() ? QStringLiteral("none") : current, box);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(menu, &StatusPickerMenu::picked, menu,
                   [page, key, count, row](const QString& status) {
                     if (page) page->controller().setRowStatus(key, count, row, status);
                   });
  c.setModalOpen(true);
  // aboutToHide is emitted while the menu is still closing, so the flag is dropped on a later turn
  // of the event loop. popup() returns at once, which is why a signal clears the flag and not a
  // line after the call.
  QObject::connect(menu, &QMenu::aboutToHide, menu, [page] {
    QTimer::singleShot(0, page, [page] {
      if (page) page->controller().setModalOpen(false);
    });
  });
  menu->popup(from->mapToGlobal(QPoint(0, from->height())));
}

WeeklySectionBox::WeeklySectionBox(WeeklyPage* page, Kind kind, QString key, int count,
                                   QString title, DateTime weekStart, QWidget* parent)
    : QFrame(parent),
      page_(page),
      kind_(kind),
      key_(std::move(key)),
      count_(count),
      weekStart_(std::make_shared<DateTime>(weekStart)) {
  setObjectName(QStringLiteral("weekly.section.") + key_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kind == Kind::focus ? QMargins(4, 2, 4, 2) : QMargins(8, 8, 8, 8));
  layout->setSpacing(kind == Kind::focus ? 2 : 4);
  title_ = new QLabel(title, this);
  title_->setFont(pxFont(kind == Kind::focus ? 10 : 11, QFont::Bold));
  layout->addWidget(title_);
  QPointer<WeeklyPage> guard(page);
  for (int i = 0; i < count_; ++i) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    if (kind == Kind::rows) {
      auto* circle =
          new StatusCircle([this, i](StatusCircle* from) { openStatusMenu(i, from); }, this);
      circle->setObjectName(QStringLiteral("weekly.status.%1.%2").arg(key_).arg(i));
      circles_.push_back(circle);
      line->addWidget(circle, 0, Qt::AlignVCenter);
    }
    SectionTextItem::Options options;
    if (kind == Kind::oneThing) {
      options.maxLines = 4;
      options.style = pxFont(16, QFont::Bold);
    } else if (kind == Kind::focus) {
      options.maxLines = 2;
      options.minLines = 1;
    }
    const QString sectionKey = key_;
    const int rowCount = count_;
    // The handler captures copies and the shared week, not the box, and reads the week when a text
    // is saved. It does nothing once the page is gone.
    auto* field = new SectionTextItem(
        QString(),
        [guard, week = weekStart_, sectionKey, rowCount, i](const QString& text) {
          if (!guard) return;
          spawn(guard->controller().editRowTextInWeek(*week, sectionKey, rowCount, i, text));
        },
        options, this);
    field->setObjectName(QStringLiteral("weekly.section.%1.%2").arg(key_).arg(i));
    fields_.push_back(field);
    line->addWidget(field, 1);
    layout->addLayout(line);
  }
  if (kind != Kind::focus) layout->addStretch(1);
}

// A normal update stops at the first row without data: with count_ 5 and 3 rows given, fields 3
// and 4 keep their text. After a week change the same input empties both and sets their circles to
// "none". The flag is taken and cleared in one step, so the reset happens once.
void WeeklySectionBox::setRows(const SectionRows& rows) {
  const bool reset = std::exchange(resetOnRows_, false);
  for (int i = 0; i < count_; ++i) {
    const auto row = static_cast<size_t>(i);
    const bool given = row < rows.size();
    if (!given && !reset) break;
    const QString text = given ? rowString(rows[row], "text") : QString();
    if (reset) {
      fields_[row]->resetText(text);
    } else {
      fields_[row]->setText(text);
    }
    // Only Kind::rows creates circles, one per row, so the vector is either empty or as long as
    // fields_.
    if (!circles_.empty()) {
      circles_[row]->setStatus(
          given ? WeeklyTemplateRecord::effectiveRowStatus(rowString(rows[row], "status"))
                : QStringLiteral("none"));
    }
  }
}

void WeeklySectionBox::setWeekStart(DateTime weekStart) {
  if (*weekStart_ == weekStart) return;
  // This must come before the new date is stored: the save handlers read the shared week, so a
  // later commit would write the old week's text into the new one.
  commitEditsAndReleaseFocus(fields_);
  *weekStart_ = weekStart;
  resetOnRows_ = true;
}

void WeeklySectionBox::paintEvent(QPaintEvent*) { paintSectionBox(this, 8); }

void WeeklySectionBox::openStatusMenu(int row, StatusCircle* from) {
  openStatusPicker(page_, this, from, key_, count_, row);
}

}  // namespace vt::weekly
