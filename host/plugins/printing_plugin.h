#pragma once

#include "engine/api/channels/printing_api.h"
#include "engine/plugin_registrar.h"

namespace vt::host {

// Prints PDF documents through Qt's print dialog: each page is rendered at the printer's
// resolution and drawn full-page. UI thread only.
class PrintingPlugin final : public engine::PrintingApi {
 public:
  bool canPrint() override;
  void printPdf(const QByteArray& pdf, const QString& jobName,
                std::function<void(bool printed)> done) override;
};

}  // namespace vt::host

// Registers the printing channel.
void PrintingPluginRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
