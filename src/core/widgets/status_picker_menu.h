#pragma once

#include <QMenu>
#include <QString>

#include <vector>

class QPainter;
class QRectF;
class QColor;

namespace vt {

// A section row's status circle: a ring `border` px wide with `symbol` ("x", "/", "←", "→" or
// none) in its middle, in `colour`, inside `box`.
void paintStatusCircle(QPainter& painter, const QRectF& box, const QString& symbol, qreal border,
                       const QColor& colour);

// The status picker of a section row, in the theme of its parent: one 32 px entry per status
// with the status circle, 8 px, the status name (12 px) and, 4 px after the name of the current
// status, a 14 px check mark. A click on an entry emits picked() with its key and closes the menu.
// Entries have the object names "<menu's object name>.<key>". UI thread.
class StatusPickerMenu : public QMenu {
  Q_OBJECT

 public:
  struct Entry {
    QString key;
    QString label;
    QString symbol;
    qreal border = 1.0;
  };

  static constexpr int kEntryHeight = 32;

  StatusPickerMenu(const QString& objectName, std::vector<Entry> entries, const QString& current,
                   QWidget* parent);

  [[nodiscard]] const QString& current() const { return current_; }

 signals:
  void picked(const QString& key);

 private:
  QString current_;
};

}  // namespace vt
