#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>

namespace vt::engine {

// The printing channel: prints a finished PDF document on a printer the user picks in the
// system's print dialog. UI thread only.
class PrintingApi {
 public:
  static constexpr std::string_view kChannel = "vantrel.printing";

  virtual ~PrintingApi() = default;

  // Whether this system can print at all (a print dialog and at least the PDF printer).
  [[nodiscard]] virtual bool canPrint() = 0;
  // Shows the print dialog for `pdf` under the job name `jobName` and prints every page when the
  // user accepts. `done` gets true once the pages went to the printer, false when the user
  // cancelled or the document could not be read; it is called exactly once, on the UI thread.
  virtual void printPdf(const QByteArray& pdf, const QString& jobName,
                        std::function<void(bool printed)> done) = 0;
};

}  // namespace vt::engine
