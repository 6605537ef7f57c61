#pragma once

#include "core/backend/cloud_backend.h"
#include "features/cycle_report/domain/cycle_ai_narrative.h"
#include "features/cycle_report/domain/cycle_report_digest.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

// Every failure of the narrative call; its text is "CycleSummaryUnavailable: " + the message.
class CycleSummaryUnavailable : public Error {
 public:
  explicit CycleSummaryUnavailable(const QString& message)
      : Error(QStringLiteral("CycleSummaryUnavailable: ") + message, "cycle_summary_unavailable") {}
};

// Asks the backend's "generateCycleSummary" for a cycle's narrative.
class CycleSummaryApiClient {
 public:
  explicit CycleSummaryApiClient(std::shared_ptr<CloudBackend> backend)
      : backend_(std::move(backend)) {}

  // Fails only with CycleSummaryUnavailable.
  [[nodiscard]] QCoro::Task<CycleAiNarrative> generate(Json categoryLabels,
                                                       CycleReportDigest digest, bool korean);

 private:
  std::shared_ptr<CloudBackend> backend_;
};

}  // namespace vt
