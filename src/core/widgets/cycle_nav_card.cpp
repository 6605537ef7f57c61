/*
 * Places a chevron button on each side of a stacked title, range and week line inside a sheet
 * card, and recolours them when the palette changes. The card keeps no cycle of its own: a press
 * only emits a step of -1 or +1, and the texts change when the owner calls setTexts. The
 * constructor applies colours but no texts or tooltips, so the owner has to call setTexts and
 * retranslate as well.
 */
#include "core/widgets/cycle_nav_card.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

constexpr QRgb kAccent = 0xFF4F46E5u;
constexpr int kChevronSize = 28;

QToolButton* chevronButton(QWidget* parent, const QString& name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setFixedSize(40, 40);
  b->setIconSize(QSize(kChevronSize, kChevronSize));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QLabel* centredLabel(QWidget* parent, const QString& name, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

void setTextColour(QLabel* label, const QColor& colour) {
  // Starts from the label's own palette so that only the text colour changes.
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

}  // namespace

CycleNavCard::CycleNavCard(const QString& prefix, int titlePixelSize, int verticalPadding,
                           QWidget* parent)
    : SheetCard(parent, 12, false) {
  const QString inter = QStringLiteral("Inter");
  // Every object name is built on this one: the prefix "plan" gives "plan.nav" for the card and
  // "plan.nav.title" for the title.
  const QString nav = prefix + QStringLiteral(".nav");
  setObjectName(nav);
  previous_ = chevronButton(this, nav + QStringLiteral(".previous"));
  next_ = chevronButton(this, nav + QStringLiteral(".next"));
  title_ =
      centredLabel(this, nav + QStringLiteral(".title"), sheetFont(titlePixelSize, 700, inter));
  range_ = centredLabel(this, nav + QStringLiteral(".range"), sheetFont(12, 400, inter));
  week_ = centredLabel(this, nav + QStringLiteral(".week"), sheetFont(11, 600, inter));
  auto* middle = new QVBoxLayout();
  middle->setSpacing(2);
  for (QLabel* l : {title_, range_, week_}) middle->addWidget(l);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(8, verticalPadding, 8, verticalPadding);
  row->addWidget(previous_);
  // The stretch of 1 gives the middle column all the spare width. The buttons have the same fixed
  // width, so the texts stay centred in the card.
  row->addLayout(middle, 1);
  row->addWidget(next_);
  body()->addLayout(row);
  connect(previous_, &QToolButton::clicked, this, [this] { emit moveRequested(-1); });
  connect(next_, &QToolButton::clicked, this, [this] { emit moveRequested(+1); });
  applyTheme();
}

void CycleNavCard::setTexts(const QString& title, const QString& range, const QString& week) {
  title_->setText(title);
  range_->setText(range);
  week_->setText(week);
  // A hidden label drops out of the layout together with its spacing, so the column gets shorter
  // instead of keeping a blank line.
  week_->setVisible(!week.isEmpty());
}

void CycleNavCard::retranslate(bool korean) {
  previous_->setToolTip(korean ? QStringLiteral("이전 사이클") : QStringLiteral("Previous cycle"));
  next_->setToolTip(korean ? QStringLiteral("다음 사이클") : QStringLiteral("Next cycle"));
}

void CycleNavCard::changeEvent(QEvent* event) {
  SheetCard::changeEvent(event);
  // applyTheme sets palettes on the labels only, so it does not trigger this event on the card
  // again.
  if (event->type() == QEvent::PaletteChange) applyTheme();
}

void CycleNavCard::applyTheme() {
  const AppSemanticColors& colors = semanticColors(this);
  const QColor navColor = sheetIsDark(this) ? colors.textPrimary : QColor(0xFF1B3D5Cu);
  // The colour is handed over when the icon is made, so a theme change needs new icons, not just a
  // new palette.
  previous_->setIcon(AppIcons::icon(QStringLiteral("chevron_left"), navColor, kChevronSize));
  next_->setIcon(AppIcons::icon(QStringLiteral("chevron_right"), navColor, kChevronSize));
  setTextColour(title_, navColor);
  setTextColour(range_, colors.textSecondary);
  setTextColour(week_, QColor(kAccent));
}

}  // namespace vt
