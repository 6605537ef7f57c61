#pragma once

#include "features/landing/presentation/preview_pictures.h"

#include <QWidget>

#include <functional>

namespace vt::landing {

// The hero's picture: the desktop window with the weekly preview and, over its lower left
// corner, the phone frame with the plan preview, at a fixed aspect ratio and at most 620 wide.
// Object name "landing.devicePicture". UI thread only.
class DevicePicture : public QWidget {
 public:
  // `background`: the pictures decode on the thread pool (see PreviewPicture).
  DevicePicture(bool korean, bool dark, bool background, QWidget* parent);

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override { return {520, heightForWidth(520)}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

  // Begins the background decode of the pictures of the theme (`dark`) ahead of the widget.
  static void startLoading(bool dark);

  // Whether both pictures have arrived (or failed to load): it paints them, not their frames.
  [[nodiscard]] bool ready() const;
  // Runs `then` once both pictures have arrived: at once when they have, else later on the UI
  // thread while this widget lives.
  void whenReady(std::function<void()> then);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString caption_;
  PictureRef weekly_;
  PictureRef plan_;
};

}  // namespace vt::landing
