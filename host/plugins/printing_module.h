#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace vt::host {

// The printing module's entry (libvt_printing.so, symbol kPrintingModuleSymbol): shows Qt's print
// dialog for `pdf` and, when the user accepts, renders each page at the printer's resolution and
// draws it full-page. `done` as engine::PrintingApi::printPdf says. UI thread only.
using PrintPdfEntry = void(const QByteArray& pdf, const QString& jobName,
                           std::function<void(bool printed)> done);

inline constexpr const char* kPrintingModule = "libvt_printing.so";
inline constexpr const char* kPrintingModuleSymbol = "vt_print_pdf";

}  // namespace vt::host
