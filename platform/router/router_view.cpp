/*
 * Keeps one widget for each entry of the router's page stack. The constructor runs sync() once and
 * then again on each stackChanged. sync() walks the stack from bottom to top, takes over the pages
 * whose serial it already holds, builds the others, and deletes what is then left in pages_. The
 * last widget of the walk becomes the visible one. An error page starts its own way back to "/"
 * from its first paint.
 */
#include "platform/router/router_view.h"

#include <QPaintEvent>
#include <QStackedLayout>

namespace vt::router {
namespace {

// The error page: an empty box that leads back to "/" once it has been drawn.
class ErrorPage final : public QWidget {
 public:
  ErrorPage(Router& router, std::uint64_t serial) : router_(&router), serial_(serial) {
    setObjectName(QStringLiteral("router.error"));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    // A page may be painted many times, but the jump is queued once.
    if (scheduled_) return;
    scheduled_ = true;
    // Queued, so the navigation starts after the paint has returned. With this page as context,
    // the call is dropped if the page is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!router_ || router_->stack().empty()) return;
          // Another page may have come on top since the paint; the serial tells them apart.
          if (router_->stack().back().serial != serial_) return;
          router_->go(QStringLiteral("/"));
        },
        Qt::QueuedConnection);
  }

 private:
  QPointer<Router> router_;
  std::uint64_t serial_;
  bool scheduled_ = false;
};

}  // namespace

RouterView::RouterView(Router& router, QWidget* parent)
    : QWidget(parent), router_(&router), layout_(new QStackedLayout(this)) {
  setObjectName(QStringLiteral("router.view"));
  layout_->setContentsMargins(0, 0, 0, 0);
  connect(&router, &Router::stackChanged, this, &RouterView::sync);
  sync();
}

RouterView::~RouterView() = default;

QWidget* RouterView::currentPage() const { return layout_->currentWidget(); }

QWidget* RouterView::build(const PageEntry& entry) {
  QWidget* page = nullptr;
  if (entry.isError) {
    page = new ErrorPage(*router_, entry.serial);
  } else if (entry.widgetBuilder) {
    page = entry.widgetBuilder();
  } else if (const RouteDef* route = router_->routeNamed(entry.state.name); route && route->build) {
    page = route->build(entry.state);
  }
  if (!page) page = new QWidget();
  if (page->objectName().isEmpty() && !entry.isError) {
    page->setObjectName(QStringLiteral("router.page.") + entry.state.name);
  }
  return page;
}

void RouterView::sync() {
  if (!router_) return;
  const std::vector<PageEntry>& stack = router_->stack();
  std::map<std::uint64_t, Built> kept;
  QWidget* top = nullptr;
  for (const PageEntry& entry : stack) {
    auto found = pages_.find(entry.serial);
    Built built;
    // An entry whose widget was deleted elsewhere has a null pointer and is built anew.
    if (found != pages_.end() && found->second.widget) {
      built = found->second;
      // What stays in pages_ after the walk has left the stack.
      pages_.erase(found);
      if (built.state != entry.state) {
        if (auto* routed = dynamic_cast<RoutedPage*>(built.widget.data())) {
          routed->routeChanged(entry.state);
        } else {
          layout_->removeWidget(built.widget);
          built.widget->deleteLater();
          built.widget = build(entry);
          layout_->addWidget(built.widget);
        }
        built.state = entry.state;
      }
    } else {
      built.widget = build(entry);
      built.state = entry.state;
      layout_->addWidget(built.widget);
    }
    top = built.widget;
    kept.emplace(entry.serial, std::move(built));
  }
  for (auto& [serial, gone] : pages_) {
    if (!gone.widget) continue;
    layout_->removeWidget(gone.widget);
    gone.widget->hide();
    gone.widget->deleteLater();
  }
  pages_ = std::move(kept);
  if (top) layout_->setCurrentWidget(top);
}

}  // namespace vt::router
