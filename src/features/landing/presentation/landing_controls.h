#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vt {

struct ThemeData;

namespace landing {

// The small builders of the landing page's texts and buttons. UI thread only.

// `color` with its alpha multiplied by `factor`.
[[nodiscard]] QColor faded(QColor color, double factor);

// `ko` in Korean, else `en`.
[[nodiscard]] QString pick(bool korean, const QString& ko, const QString& en);

// A word-wrapped plain-text label in `color` at `pixelSize` and `weight`, named `name` when given.
QLabel* textLabel(QWidget* parent, const QString& text, int pixelSize, QFont::Weight weight,
                  const QColor& color, Qt::Alignment alignment = Qt::AlignLeft,
                  const char* name = nullptr);

// A text button of the top bar and the footer in `color`, named `name`.
QPushButton* flatButton(QWidget* parent, const QString& text, const char* name,
                        const QColor& color);

// The filled primary pill button ("Get Started"), smaller when `compact`.
QPushButton* filledButton(QWidget* parent, const QString& text, const char* name,
                          const ThemeData& theme, bool compact);

// The small label above a headline.
QLabel* sectionLabel(QWidget* parent, const QString& text, const QColor& color,
                     Qt::Alignment alignment);

// A centred heading in `layout`: the section's small label in the primary colour above its
// headline (named `headlineName` when given).
void addCentredHeading(QVBoxLayout* layout, QWidget* parent, const ThemeData& theme, bool compact,
                       const QString& label, const QString& headline,
                       const char* headlineName = nullptr);

}  // namespace landing
}  // namespace vt
