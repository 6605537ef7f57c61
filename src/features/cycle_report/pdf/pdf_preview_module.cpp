// The preview module (libvt_pdf_preview.so): the PdfPreview of Qt PDF's view. Only this module
// links Qt PDF, so the renderer is loaded with the first preview.

#include "features/cycle_report/pdf/pdf_preview.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

namespace vt {
namespace {

class PdfViewPreview final : public PdfPreview {
 public:
  explicit PdfViewPreview(QWidget* parent)
      : PdfPreview(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setDocument(document_);
    view_->setBackgroundRole(QPalette::Dark);
    layout->addWidget(view_);
  }

  void showDocument(const QByteArray& pdf) override {
    document_->close();
    delete bytes_;
    bytes_ = new QBuffer(this);
    bytes_->setData(pdf);
    bytes_->open(QIODevice::ReadOnly);
    document_->load(bytes_);
  }

 private:
  QPdfDocument* document_;
  QPdfView* view_;
  QBuffer* bytes_ = nullptr;
};

}  // namespace
}  // namespace vt

extern "C" __attribute__((visibility("default"))) vt::PdfPreview* vt_create_pdf_preview(
    QWidget* parent) {
  return new vt::PdfViewPreview(parent);
}
