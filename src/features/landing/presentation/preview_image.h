#pragma once

#include "features/landing/presentation/preview_pictures.h"

#include <QWidget>

namespace vt::landing {

// A preview card's picture `name` in the theme, 220 high, covering its width with rounded
// corners. `background`: it decodes on the thread pool (see PreviewPicture). UI thread only.
class PreviewImage : public QWidget {
 public:
  PreviewImage(const QString& name, bool dark, bool background, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PictureRef ref_;
};

}  // namespace vt::landing
