#pragma once

#include "features/cycle_report/pdf/pdf_preview.h"

#include <QString>

namespace vt {

// Loads the preview module (kPdfPreviewModule) on the first create and makes its previews. The
// module is looked for in the folder set with setModuleFolder only, when one is set, else beside
// the executable, then in the build's program folder (tests); once loaded it stays loaded.
class PdfPreviewLoader {
 public:
  PdfPreviewLoader() = delete;

  // A new preview, a child of `parent`. Throws Error ("cannot load the PDF preview module
  // libvt_pdf_preview.so: <reason>") when the module cannot be loaded; a later call tries again.
  // UI thread only.
  [[nodiscard]] static PdfPreview* create(QWidget* parent);

  // The one folder to look in; empty for the default places. The next create loads the module
  // from there. UI thread only.
  static void setModuleFolder(const QString& folder);

  // While no preview exists: gives back the resident pages of the read-only mappings of the
  // files the module's load brought into the process (the module and the PDF renderer's
  // libraries), the way a closed page frees its heap. Only mappings without a written page are
  // given back, so nothing is lost: the pages stay in the system's file cache and the next
  // preview reads them again. Any thread. Nothing outside Linux.
  static void releaseUnusedPages();
};

}  // namespace vt
