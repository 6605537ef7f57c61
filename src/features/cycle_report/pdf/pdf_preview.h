#pragma once

#include <QByteArray>
#include <QWidget>

namespace vt {

// A widget that shows a PDF document's pages one under the other, fitted to its width, over its
// palette's Dark colour. The implementation is in the preview module (PdfPreviewLoader loads it
// when a page first shows a document), so that the PDF renderer's libraries are loaded only by
// the pages that show one. UI thread only.
class PdfPreview : public QWidget {
 public:
  explicit PdfPreview(QWidget* parent = nullptr) : QWidget(parent) {}

  // Shows `pdf` (the bytes of a whole document) in place of the document shown before; a
  // document that cannot be read shows no page.
  virtual void showDocument(const QByteArray& pdf) = 0;
};

// The preview module's entry: a new preview, a child of `parent`.
using PdfPreviewFactory = PdfPreview*(QWidget* parent);

inline constexpr const char* kPdfPreviewModule = "libvt_pdf_preview.so";
inline constexpr const char* kPdfPreviewFactorySymbol = "vt_create_pdf_preview";

}  // namespace vt
