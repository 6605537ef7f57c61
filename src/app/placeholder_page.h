#pragma once

#include <QWidget>

namespace vt::app {

// The plain page of a route whose screen is not built yet: the route's name, centred.
// Object name "router.page.<name>".
class PlaceholderPage : public QWidget {
  Q_OBJECT

 public:
  explicit PlaceholderPage(const QString& routeName, QWidget* parent = nullptr);
};

}  // namespace vt::app
