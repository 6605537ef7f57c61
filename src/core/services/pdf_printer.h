#pragma once

#include "platform/state/provider.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt::engine {
class PluginChannels;
}

namespace vt {

// Prints finished PDF documents through the host's printing plug-in. UI thread only.
class PdfPrinter {
 public:
  virtual ~PdfPrinter() = default;
  // Whether printing is possible here (the plug-in is present).
  [[nodiscard]] virtual bool available() const = 0;
  // Shows the system's print dialog for `pdf`; true once the pages went to the printer, false
  // when the user cancelled. Fails with engine::MissingPluginException without the plug-in.
  [[nodiscard]] virtual QCoro::Task<bool> print(QByteArray pdf, QString jobName) = 0;

  // The printer of the host's plug-in, looked up in `plugins` at each call. `plugins` must
  // outlive it.
  [[nodiscard]] static std::shared_ptr<PdfPrinter> fromPlugins(
      const engine::PluginChannels& plugins);
  // A printer that is never available.
  [[nodiscard]] static std::shared_ptr<PdfPrinter> none();
};

// The app's printer; start-up overrides it with fromPlugins. Without an override, none().
extern const Provider<std::shared_ptr<PdfPrinter>> pdfPrinterProvider;

}  // namespace vt
