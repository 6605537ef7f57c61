#pragma once

#include "engine/api/channels/printing_api.h"
#include "engine/plugin_registrar.h"
#include "host/plugins/printing_module.h"

#include <QString>

namespace vt::host {

// Prints PDF documents through Qt's print dialog. The printing itself is in the printing module
// (printing_module.h), loaded at the first print from `moduleFolder` when one is given, else from
// beside the executable or the build's program folder; a module that cannot be loaded prints
// nothing (done(false), and a warning saying why; the next print tries again). UI thread only.
class PrintingPlugin final : public engine::PrintingApi {
 public:
  explicit PrintingPlugin(QString moduleFolder = {}) : moduleFolder_(std::move(moduleFolder)) {}

  bool canPrint() override;
  void printPdf(const QByteArray& pdf, const QString& jobName,
                std::function<void(bool printed)> done) override;

 private:
  QString moduleFolder_;
  PrintPdfEntry* entry_ = nullptr;
};

}  // namespace vt::host

// Registers the printing channel.
void PrintingPluginRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
