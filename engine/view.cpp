#include "engine/view.h"

#include "engine/engine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

namespace vt::engine {
namespace {

class RootWidget final : public QWidget {
 public:
  explicit RootWidget(Engine& engine) : engine_(&engine) {}

  // The window system may delete the widget later than the view goes.
  void detach() { engine_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (engine_) engine_->frameRendered();
  }

 private:
  Engine* engine_;
};

// A frame of the view: painted on screen when the view is visible, into an image otherwise.
void renderFrame(QWidget* widget) {
  if (widget->isVisible()) {
    widget->update();
    return;
  }
  const qreal ratio = widget->devicePixelRatioF();
  QImage frame(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  frame.setDevicePixelRatio(ratio);
  frame.fill(Qt::transparent);
  widget->render(&frame);
}

}  // namespace

View::View(windowing::WindowSystem& windows, Engine& engine, int width, int height)
    : windows_(windows) {
  auto* root = new RootWidget(engine);
  root->setObjectName(QStringLiteral("vt_root_view"));
  root_ = root;
  window_ = windows_.adoptWidget(root);
  windows_.moveWindow(window_, {0, 0, width, height}, false);
}

View::~View() {
  if (auto* root = static_cast<RootWidget*>(root_.data())) root->detach();
  // The window system owns the widget; an unknown handle (already destroyed) is fine.
  windows_.destroyWindow(window_);
}

void View::forceRedraw() {
  QWidget* root = root_.data();
  if (!root) return;
  QMetaObject::invokeMethod(
      root, [root] { renderFrame(root); }, Qt::QueuedConnection);
}

void View::relayoutText() {
  QWidget* root = root_.data();
  if (!root) return;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    QEvent change(QEvent::FontChange);
    QCoreApplication::sendEvent(widget, &change);
    widget->updateGeometry();
  }
  root->update();
}

}  // namespace vt::engine
