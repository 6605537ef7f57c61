#pragma once

#include "core/utils/date_time.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace vt {

class CycleReportPageController;
class ProviderContainer;

// The cycle report screen: builds the report of the cycle starting at `cycleStart` as soon as it
// opens (asking once per account whether reflections may be sent for the AI summary), showing the
// step under way meanwhile, then shows the PDF with print and save actions. The review-week page
// pushes it; back pops it.
//
// Reads plannerRepositoryProvider, sharedPrefsProvider, firebaseAuthProvider (the account of the
// consent), localeProvider, cloudBackendProvider and pdfPrinterProvider. Object names:
// "cycleReport.back", "cycleReport.title", "cycleReport.share", "cycleReport.regenerate",
// "cycleReport.progress", "cycleReport.progressText", "cycleReport.error", "cycleReport.errorText",
// "cycleReport.retry", "cycleReport.create", "cycleReport.preview", "cycleReport.print",
// "cycleReport.save", "cycleReport.consent". UI thread only.
class CycleReportPage : public QWidget {
  Q_OBJECT

 public:
  CycleReportPage(ProviderContainer& container, DateTime cycleStart, QWidget* parent = nullptr);
  ~CycleReportPage() override;

  [[nodiscard]] CycleReportPageController& controller() const { return *controller_; }

  // The save dialog for the document under the report's file name; writes it when the user picks
  // a file, then shows "Opened the share/save sheet." / "공유/저장 시트를 열었습니다.".
  QCoro::Task<> sharePdf();
  // The host's print dialog for the document.
  QCoro::Task<> printPdf();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QCoro::Task<bool> askForConsent();
  void render();
  // Makes the preview on first use; false (and the reason in the page's state) when the preview
  // module cannot be loaded.
  bool ensurePreview();
  void retranslate();
  void applyTheme();
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  CycleReportPageController* controller_ = nullptr;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
