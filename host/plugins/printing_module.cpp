// The printing module: the only code of the host that links Qt's print support and Qt PDF, so
// that they are loaded with the first print.

#include "host/plugins/printing_module.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

// Draws every page of `document` on `printer`; false when nothing could be drawn.
bool printPages(QPdfDocument& document, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect target = painter.viewport();
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) printer.newPage();
    const QSizeF points = document.pagePointSize(i);
    const double scale =
        std::min(target.width() / points.width(), target.height() / points.height());
    const QSize pixels = (points * scale).toSize();
    const QImage image = document.render(i, pixels);
    painter.drawImage(QRect(target.topLeft(), pixels), image);
  }
  return painter.end();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void vt_print_pdf(
    const QByteArray& pdf, const QString& jobName, std::function<void(bool printed)> done) {
  auto buffer = std::make_shared<QBuffer>();
  buffer->setData(pdf);
  buffer->open(QIODevice::ReadOnly);
  auto document = std::make_shared<QPdfDocument>();
  document->load(buffer.get());
  if (document->status() != QPdfDocument::Status::Ready || document->pageCount() == 0) {
    done(false);
    return;
  }
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(jobName);
  printer->setFullPage(true);
  auto* dialog = new QPrintDialog(printer.get(), QApplication::activeWindow());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [buffer, document, printer, done = std::move(done)](int result) {
                     done(result == QDialog::Accepted && printPages(*document, *printer));
                   });
  dialog->open();
}
