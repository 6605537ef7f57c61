#pragma once

#include "platform/router/router.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>

class QStackedLayout;

namespace vt::router {

// Shows a Router's page stack: the top page fills the view, the pages below stay built (their
// screens keep their state) but hidden. Pages are built when they enter the stack and deleted
// (deleteLater) when they leave it. A page that stays at its place with the same key keeps its
// screen: a RoutedPage gets the new location, any other screen is built again when the location
// changed.
//
// The error page is an empty box; after its first frame, if it is still the top page, the view
// navigates (go) to "/".
//
// Object names: "router.page.<route name>" on each built page, "router.error" on the error page.
// Lifetime: the router must outlive the view. UI thread only.
class RouterView : public QWidget {
  Q_OBJECT

 public:
  explicit RouterView(Router& router, QWidget* parent = nullptr);
  ~RouterView() override;

  [[nodiscard]] Router* router() const { return router_; }
  // The widget of the top page.
  [[nodiscard]] QWidget* currentPage() const;

 private:
  void sync();
  QWidget* build(const PageEntry& entry);

  QPointer<Router> router_;
  QStackedLayout* layout_;
  struct Built {
    QPointer<QWidget> widget;
    RouteState state;
  };
  std::map<std::uint64_t, Built> pages_;
};

}  // namespace vt::router
