/*
 * Creates labels and buttons with their font, colour and object name already set, for the page's
 * build steps to put into layouts. Labels take their colour from the palette and buttons from a
 * style sheet. Colours are fixed at creation, so a theme change needs new widgets.
 */
#include "features/landing/presentation/landing_controls.h"

#include "core/theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt::landing {

QColor faded(QColor color, double factor) {
  // Multiplies instead of replacing, so a half transparent colour stays lighter than an opaque
  // one: alpha 0.5 with factor 0.1 gives 0.05. A factor within 0..1 keeps the alpha valid.
  color.setAlphaF(color.alphaF() * factor);
  return color;
}

QString pick(bool korean, const QString& ko, const QString& en) { return korean ? ko : en; }

QLabel* textLabel(QWidget* parent, const QString& text, int pixelSize, QFont::Weight weight,
                  const QColor& color, Qt::Alignment alignment, const char* name) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label->setFont(font);
  label->setWordWrap(true);
  // Markup in the text shows as typed instead of being interpreted.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

QPushButton* flatButton(QWidget* parent, const QString& text, const char* name,
                        const QColor& color) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  // HexArgb keeps the alpha in the style sheet; the default colour name would drop it and turn the
  // 10% hover tint into a solid fill.
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: none; padding: 6px 10px; "
                     "background: transparent; font-weight: 600; }"
                     "QPushButton:hover { background: %2; border-radius: 8px; }")
          .arg(color.name(QColor::HexArgb), faded(color, 0.1).name(QColor::HexArgb)));
  return button;
}

QPushButton* filledButton(QWidget* parent, const QString& text, const char* name,
                          const ThemeData& theme, bool compact) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  // The first arg call fills %1 and %2, and the later ones fill %3, %4 and %5 in turn, so the
  // order of the calls must follow the markers.
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                     "border-radius: %3px; padding: %4; font-weight: 600; }"
                     "QPushButton:hover { background: %5; }")
          .arg(theme.onPrimary.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb))
          .arg(compact ? 16 : 20)
          .arg(compact ? QStringLiteral("6px 12px") : QStringLiteral("9px 18px"))
          .arg(lerpColor(theme.primary, QColor(Qt::white), 0.12).name(QColor::HexArgb)));
  return button;
}

QLabel* sectionLabel(QWidget* parent, const QString& text, const QColor& color,
                     Qt::Alignment alignment) {
  QLabel* label = textLabel(parent, text, 13, QFont::Bold, color, alignment);
  // Starts from the label's own font, so the size and weight set by textLabel stay when the
  // spacing is added.
  QFont font = label->font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  label->setFont(font);
  return label;
}

void addCentredHeading(QVBoxLayout* layout, QWidget* parent, const ThemeData& theme, bool compact,
                       const QString& label, const QString& headline, const char* headlineName) {
  // Both labels are appended, so the heading lands wherever the layout currently ends.
  layout->addWidget(sectionLabel(parent, label, theme.primary, Qt::AlignHCenter));
  layout->addWidget(textLabel(parent, headline, compact ? 24 : 32, QFont::Bold,
                              theme.colors().textPrimary, Qt::AlignHCenter, headlineName));
}

}  // namespace vt::landing
