/*
 * Builds a page that shows just its route's name in 20-pixel text; the route "daily" gives the
 * object names "router.page.daily" for the page and "router.page.daily.name" for the label.
 */
#include "app/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vt::app {

PlaceholderPage::PlaceholderPage(const QString& routeName, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("router.page.") + routeName);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(routeName, this);
  label->setObjectName(QStringLiteral("router.page.") + routeName + QStringLiteral(".name"));
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPixelSize(20);
  label->setFont(font);
  layout->addWidget(label);
}

}  // namespace vt::app
