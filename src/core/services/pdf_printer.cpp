/*
 * Bridges the plug-in's callback-style print call to an awaitable result. The plug-in is looked up
 * at the time of use, so one that is registered later is still found. A print job ends when the
 * callback reports its outcome, either directly or through the local signal object.
 */
#include "core/services/pdf_printer.h"

#include "engine/api/channels/printing_api.h"
#include "engine/api/plugin_channels.h"

#include <QCoro/QCoroSignal>
#include <QObject>

namespace vt {
namespace {

// Carries the plug-in's completion callback into a signal a coroutine can await.
class PrintCompletion : public QObject {
  Q_OBJECT

 signals:
  void done(bool printed);
};

class PluginPdfPrinter final : public PdfPrinter {
 public:
  explicit PluginPdfPrinter(const engine::PluginChannels& plugins) : plugins_(plugins) {}

  bool available() const override { return plugins_.find<engine::PrintingApi>() != nullptr; }

  QCoro::Task<bool> print(QByteArray pdf, QString jobName) override {
    // require runs inside the coroutine, so a missing plug-in fails the returned task rather than
    // the call itself.
    const std::shared_ptr<engine::PrintingApi> api =
        plugins_.require<engine::PrintingApi>("printPdf");
    auto completion = std::make_shared<PrintCompletion>();
    std::optional<bool> result;
    api->printPdf(pdf, jobName, [completion, &result](bool printed) {
      result = printed;
      emit completion->done(printed);
    });
    // A callback that ran during printPdf has already emitted, and a wait begun now would miss
    // that signal; result then holds the answer and the wait is skipped.
    if (!result) result = co_await qCoro(completion.get(), &PrintCompletion::done);
    co_return *result;
  }

 private:
  const engine::PluginChannels& plugins_;
};

class NoPdfPrinter final : public PdfPrinter {
 public:
  bool available() const override { return false; }
  QCoro::Task<bool> print(QByteArray, QString) override { co_return false; }
};

}  // namespace

std::shared_ptr<PdfPrinter> PdfPrinter::fromPlugins(const engine::PluginChannels& plugins) {
  return std::make_shared<PluginPdfPrinter>(plugins);
}

std::shared_ptr<PdfPrinter> PdfPrinter::none() { return std::make_shared<NoPdfPrinter>(); }

const Provider<std::shared_ptr<PdfPrinter>> pdfPrinterProvider("pdfPrinterProvider", [](Ref&) {
  return PdfPrinter::none();
});

}  // namespace vt

#include "pdf_printer.moc"
